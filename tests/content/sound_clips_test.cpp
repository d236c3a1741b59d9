// Every sound of the game scene: short, and never driven into the clamp (no clipping).
#include <gtest/gtest.h>

#include "engine/core/whole_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct Clip {
    double seconds = 0;
    int peak = 0;  // largest sample magnitude, of 32767
};

// 16-bit mono PCM as the sound recipes make it.
Clip Measure(const std::vector<std::byte>& wav) {
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | std::to_integer<std::uint32_t>(wav.at(at + static_cast<std::size_t>(i)));
        return v;
    };
    Clip clip;
    std::uint32_t rate = u32(24);
    std::size_t data = 44;
    std::size_t count = u32(40) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        auto lo = std::to_integer<unsigned>(wav.at(data + 2 * i));
        auto hi = std::to_integer<unsigned>(wav.at(data + 2 * i + 1));
        auto sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo));
        clip.peak = std::max(clip.peak, std::abs(static_cast<int>(sample)));
    }
    clip.seconds = static_cast<double>(count) / rate;
    return clip;
}

TEST(SoundClips, AreShortAndNeverClip) {
    const std::filesystem::path build = VANTLE_BUILD_DIR;
    std::map<std::string, std::vector<std::byte>> clips;
    std::string error;
    for (const auto& entry :
         std::filesystem::directory_iterator(build / "data/Assets/GameMain/Sounds"))
        if (entry.path().extension() == ".wav")
            clips[entry.path().filename().string()] =
                engine::ReadWholeFile(entry.path(), 1 << 24, error)
                    .value_or(std::vector<std::byte>{});
    ASSERT_GE(clips.size(), 5u);
    for (const auto& [name, bytes] : clips) {
        SCOPED_TRACE(name);
        Clip clip = Measure(bytes);
        EXPECT_LT(clip.peak, 32000) << "a sample at the clamp is a click";
        EXPECT_GT(clip.peak, 3000) << "too quiet to hear";
        // The music loop may run a few seconds; effects stay short.
        EXPECT_LE(clip.seconds, name.starts_with("music") ? 6.0 : 1.0);
    }
}

}  // namespace
