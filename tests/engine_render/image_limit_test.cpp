// Images are measured from their header before they are decoded: one over the side limit is
// refused with its size named, whatever its file size, and never reaches the decoder.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/render/texture.h"

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds PNG files in memory, from chunk framing up to whole black images of a chosen size, and
// feeds them and malformed byte strings to Texture2D::FromEncoded. The fixture listens to engine
// trace events and keeps the text of log entries, so a test can check both the returned texture
// and the one message a refusal leaves. Each case clears the collected messages first, which keeps
// the expected count of one meaningful.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A chunk is the body's length, four type characters, the body and a CRC. The length counts the
// body alone, while the CRC covers type and body, hence the joined copy. type must point to at
// least four characters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& body) {
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(
        out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A valid black PNG of one bit a pixel: small on disk whatever its size in pixels.
std::vector<std::uint8_t> BlackPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0});  // 1 bit, grey, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);

    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    // One row is a filter byte plus the pixels packed eight to a byte and rounded up: a width of 3
    // takes 1 + 1 bytes, a width of 23171 takes 1 + 2897.
    std::vector<std::uint8_t> row(1 + (width + 7) / 8, 0);
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> buffer(1 << 16);
    for (std::uint32_t y = 0; y < height; ++y) {
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean that deflate has more to give, so it is called again until
        // it leaves room.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            data.insert(data.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    PutChunk(png, "IDAT", data);
    PutChunk(png, "IEND", {});
    return png;
}

class ImageLimitTest : public ::testing::Test {
  protected:
    ImageLimitTest() {
        listener_ = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            if (e["type"] == "log") {
                logs.push_back(e["message"].get<std::string>());
            }
        });
    }
    // The destructor body runs before any member is destroyed, so the listener, which captures
    // this, is removed while logs and engine still exist.
    ~ImageLimitTest() override { engine::Trace::RemoveListener(listener_); }

    engine::Engine engine;
    std::vector<std::string> logs;

  private:
    int listener_ = 0;
};

TEST_F(ImageLimitTest, ImagesOverTheSideLimitAreRefusedBeforeDecoding) {
    struct Case {
        std::uint32_t width, height;
        const char* message;  // empty: decodes
    } cases[] = {
        {23171, 23171, "it is 23171 x 23171 pixels; each side must be 1 to 8192"},
        {8193, 4, "it is 8193 x 4 pixels"},
        {4, 100000, "it is 4 x 100000 pixels"},
        {8192, 2, ""},
        {3, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        logs.clear();
        auto texture = engine::Texture2D::FromEncoded(BlackPng(c.width, c.height), "big.png");
        if (*c.message == '\0') {
            ASSERT_NE(texture, nullptr) << testing::PrintToString(logs);
            EXPECT_EQ(texture->width(), static_cast<int>(c.width));
            EXPECT_EQ(texture->height(), static_cast<int>(c.height));
            continue;
        }
        EXPECT_EQ(texture, nullptr);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("'big.png'"), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find(c.message), std::string::npos) << logs[0];
    }
}

TEST_F(ImageLimitTest, BytesThatAreNoPngOrJpegAreRefusedWithoutGuessing) {
    std::vector<std::uint8_t> cut = BlackPng(4, 4);
    // Twenty bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type and the 4 of the
    // width; the height is cut off.
    cut.resize(20);  // the header ends before the size
    const std::vector<std::uint8_t> inputs[] = {
        {}, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, cut, {0xff, 0xd8, 0xff, 0xd9}};
    for (const auto& bytes : inputs) {
        logs.clear();
        EXPECT_EQ(engine::Texture2D::FromEncoded(bytes, "odd.png"), nullptr);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("not a PNG or JPEG image"), std::string::npos) << logs[0];
    }
}

}  // namespace
