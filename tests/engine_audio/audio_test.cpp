// Audio sources over the silent (headless) backend, clip decoding, and the mixer fallback.
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// A mono 16-bit PCM WAV of `seconds` at 8 kHz.
std::vector<std::uint8_t> Wav(double seconds) {
    // The cast drops any fraction of a sample. Half a second gives 4000 samples, and at two bytes
    // each that is 8000 bytes of data.
    auto samples = static_cast<std::uint32_t>(seconds * 8000);
    std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> out;
    // WAV numbers are stored low byte first: 8000 is 0x1F40, so put(8000, 4) appends 40 1F 00 00.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
        }
    };
    // Copies exactly four characters without the terminator, which is why "fmt " needs its
    // trailing space.
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file. The header is 44 bytes, so 36 remain
    // plus the data: 8036 for half a second.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(8000, 4);  // rate
    // Bytes per second: 8000 samples of 2 bytes. The next two values are the bytes per sample
    // frame and the bits per sample, and must agree with it.
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    // Zero is silence in signed 16-bit samples.
    out.resize(out.size() + dataBytes, 0);
    return out;
}

// The pages an Ogg Vorbis file starts and ends with: enough for its length.
std::vector<std::uint8_t> OggHeaderAndLastPage(std::uint32_t rate, std::uint64_t samples) {
    std::vector<std::uint8_t> out;
    // Builds one page: a 27-byte header, a one-entry segment table and the packet. A single entry
    // can describe a packet of at most 254 bytes, since 255 means that the packet goes on; the
    // packets here have 30 and 20.
    auto page = [&](std::uint64_t granule, std::vector<std::uint8_t> packet) {
        out.insert(out.end(), {'O', 'g', 'g', 'S', 0, 2});
        // The granule position, low byte first. On the last page it is the total number of
        // samples, from which the length follows.
        for (int i = 0; i < 8; ++i) {
            out.push_back(static_cast<std::uint8_t>((granule >> (8 * i)) & 0xff));
        }
        out.resize(out.size() + 12, 0);  // serial, sequence, checksum
        out.push_back(1);
        out.push_back(static_cast<std::uint8_t>(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    // Start of the Vorbis identification header: packet type, "vorbis", a four-byte version and
    // two channels. That is 12 bytes, so the sample rate appended next lands at its proper offset.
    std::vector<std::uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    for (int i = 0; i < 4; ++i) {
        id.push_back(static_cast<std::uint8_t>((rate >> (8 * i)) & 0xff));
    }
    // The identification header is 30 bytes long; the fields after the rate are left zero.
    id.resize(30, 0);
    page(0, id);
    page(samples, std::vector<std::uint8_t>(20, 0));
    return out;
}

class AudioTest : public ::testing::Test {
  protected:
    AudioTest() {
        // Keeps only events of type "sound"; the default passed to value() covers events that have
        // no type. The callback holds a pointer to this fixture, so the destructor has to remove
        // it.
        traceListener_ = Trace::AddListener([this](const TraceFields& e) {
            if (e.value("type", "") == "sound") {
                sounds_.push_back(e);
            }
        });
    }
    ~AudioTest() override { Trace::RemoveListener(traceListener_); }

    void RunSeconds(double seconds) {
        // Advances in steps of 0.02 s. Rounding in the running sum can add a frame, so tests
        // should leave a margin around a clip's end.
        for (double t = 0; t < seconds; t += 0.02) {
            engine_.Frame(0.02);
        }
    }
    const std::vector<AudioRecord>& records() { return engine_.Service<AudioSystem>().records(); }

    Engine engine_;
    int traceListener_ = 0;
    std::vector<TraceFields> sounds_;
};

TEST_F(AudioTest, PlayRecordsTracesAndEndsWithTheClip) {
    auto clip = AudioClip::FromMemory(Wav(0.5), "Win");
    ASSERT_NE(clip, nullptr);
    // 4000 samples at 8000 per second.
    EXPECT_NEAR(clip->length(), 0.5, 1e-6);
    GameObject& go = GameObject::Create("SoundManager");
    auto& source = go.AddComponent<AudioSource>();
    source.clip = clip;
    source.SetVolume(0.7f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // One Play leaves one record in the backend and one trace event, and the two must agree.
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].kind, AudioRecord::Kind::Play);
    EXPECT_EQ(records()[0].clip, "Win");
    EXPECT_EQ(records()[0].source, "SoundManager");
    EXPECT_FLOAT_EQ(records()[0].volume, 0.7f);
    ASSERT_EQ(sounds_.size(), 1u);
    EXPECT_EQ(sounds_[0]["clip"], "Win");
    EXPECT_EQ(sounds_[0]["source"], "SoundManager");
    EXPECT_NEAR(sounds_[0]["volume"].get<double>(), 0.7, 1e-6);
    RunSeconds(0.4);
    EXPECT_TRUE(source.isPlaying());
    // About 0.6 s have now passed, beyond the 0.5 s clip.
    RunSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndPlayRestarts) {
    GameObject& go = GameObject::Create("Music");
    auto& music = go.AddComponent<AudioSource>();
    music.clip = AudioClip::FromMemory(Wav(0.2), "Music");
    music.loop = true;
    music.Play();
    // Five times the clip's length, so it must have wrapped around.
    RunSeconds(1.0);
    EXPECT_TRUE(music.isPlaying());
    music.Play();  // from the start again: the old voice stops first
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    std::vector<AudioRecord::Kind> kinds;
    for (const auto& r : records()) {
        kinds.push_back(r.kind);
    }
    using K = AudioRecord::Kind;
    // Wrapping around adds no records. The second Play accounts for the middle Stop and Play.
    EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Stop, K::Play, K::Stop}));
    EXPECT_TRUE(records()[0].loop);

    music.Play();
    go.SetActive(false);  // disabling silences the source
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(records().back().kind, K::Stop);
}

TEST_F(AudioTest, OneShotsOverlapAndScaleTheVolume) {
    GameObject& go = GameObject::Create("Effects");
    auto& fx = go.AddComponent<AudioSource>();
    fx.SetVolume(0.5f);
    auto click = AudioClip::FromMemory(Wav(0.3), "Button");
    fx.PlayOneShot(click, 1.0f);
    fx.PlayOneShot(click, 0.5f);
    fx.PlayOneShot(nullptr, 1.0f);
    ASSERT_EQ(records().size(), 2u);
    EXPECT_FLOAT_EQ(records()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(records()[1].volume, 0.25f);
    EXPECT_TRUE(records()[1].oneShot);
    EXPECT_FALSE(fx.isPlaying()) << "one-shots are not the source's own clip";
    fx.Play();  // no clip: nothing plays
    EXPECT_EQ(records().size(), 2u);
    // A muted source still records the shot, at volume 0.
    fx.SetMute(true);
    fx.PlayOneShot(click, 1.0f);
    EXPECT_FLOAT_EQ(records().back().volume, 0.0f);
}

TEST_F(AudioTest, StoppingASourceAfterItsOneShotEndedIsSafe) {
    GameObject& go = GameObject::Create("Effects");
    auto& fx = go.AddComponent<AudioSource>();
    fx.PlayOneShot(AudioClip::FromMemory(Wav(0.1), "Button"), 1.0f);
    // 20 frames of 0.02 s make 0.4 s, well past the 0.1 s clip.
    for (int i = 0; i < 20; ++i) {
        engine_.Frame(0.02);
    }
    std::size_t before = records().size();
    fx.Stop();  // the finished one-shot is forgotten, not stopped twice
    EXPECT_EQ(records().size(), before);
}

// A long run keeps only the latest records of what played.
TEST_F(AudioTest, TheSilentRecordIsBounded) {
    GameObject& go = GameObject::Create("Effects");
    auto& fx = go.AddComponent<AudioSource>();
    auto click = AudioClip::FromMemory(Wav(0.01), "Button");
    const std::size_t cap = SilentBackend::kMaxRecords;
    // Makes three times as many plays as the cap. The 0.01 s clip is shorter than a frame, and the
    // rising volume marks each play so that the last one can be recognised.
    for (std::size_t i = 0; i < cap * 3; ++i) {
        fx.PlayOneShot(click, static_cast<float>(i) / static_cast<float>(cap * 3));
        engine_.Frame(0.02);
    }
    EXPECT_LE(records().size(), cap);
    // The lower bound leaves room for a backend that drops old records in blocks, as long as at
    // least half the cap remains.
    EXPECT_GE(records().size(), cap / 2);
    EXPECT_FLOAT_EQ(records().back().volume, static_cast<float>(cap * 3 - 1) / (cap * 3))
        << "the latest play is kept";
}

TEST_F(AudioTest, ClipsDecodeWavAndOggAndRejectJunk) {
    auto ogg = AudioClip::FromMemory(OggHeaderAndLastPage(22050, 44100), "Tooth");
    ASSERT_NE(ogg, nullptr);
    // 44100 samples at 22050 per second last 2 seconds.
    EXPECT_NEAR(ogg->length(), 2.0, 1e-9);
    // A run of equal bytes starts with neither "RIFF" nor "OggS". Bad data and a missing file both
    // give null.
    std::vector<std::uint8_t> junk(100, 7);
    EXPECT_EQ(AudioClip::FromMemory(junk, "junk"), nullptr);
    EXPECT_EQ(AudioClip::FromFile("/no/such/sound.wav"), nullptr);
}

TEST_F(AudioTest, ClonedSourcesKeepTheirClipAndSettings) {
    GameObject& go = GameObject::Create("Nest");
    auto& source = go.AddComponent<AudioSource>();
    source.clip = AudioClip::FromMemory(Wav(0.1), "Tooth");
    source.priority = 127;
    source.SetVolume(0.3f);
    // Cloning a component returns the matching component of the copy. The clip is shared, not
    // duplicated, while the settings are carried over.
    auto& copy = Instantiate(source);
    EXPECT_EQ(copy.clip.get(), source.clip.get());
    EXPECT_EQ(copy.priority, 127);
    EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
}

TEST(AudioDeviceTest, WindowedRunsPlayThroughTheMixerOrFallBackToSilence) {
    AppEnvironment env;
    // The environment is handed to the engine when it is built, so this test makes its own instead
    // of using the fixture.
    env.headless = false;
    Engine engine(env);
    AudioSystem& audio = engine.Service<AudioSystem>();
    GameObject& go = GameObject::Create("Music");
    auto& source = go.AddComponent<AudioSource>();
    source.clip = AudioClip::FromMemory(Wav(1.0), "Music");
    source.Play();
    // A machine may have no usable audio device, so playing is checked only when the mixer is in
    // use. After Stop the source must be quiet in both cases.
    if (!audio.silent()) {
        EXPECT_TRUE(source.isPlaying());
    }
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
