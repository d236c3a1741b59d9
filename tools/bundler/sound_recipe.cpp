/*
 * Synthesises a short sound from a JSON recipe and writes it out as WAV bytes. Parse checks the
 * text and fills a Recipe, throwing RecipeError at the first bad field it finds; MakeWavFromRecipe
 * turns that into its error text and leaves `wav` untouched. Otherwise it computes the samples one
 * by one, adding tones and noise, shaping the sum with the envelope and clipping it, and then puts
 * a 44-byte header and the samples into `wav`. The ranges enforced while parsing are what keep the
 * later arithmetic within bounds.
 */
#include "tools/bundler/sound_recipe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>

namespace vantle::bundler {
namespace {

using nlohmann::json;

struct Tone {
    std::string wave;
    double from = 440;
    double to = 440;
    double gain = 1;
};

// The defaults hold for members the recipe leaves out. Parse repeats some of them as fallbacks, so
// a change has to be made in both places.
struct Recipe {
    double duration = 0;
    int sampleRate = 22050;
    double volume = 0.8;
    std::vector<Tone> tones;
    double noise = 0;
    double attack = 0.005;
    double release = 0.05;
};

// Thrown with the field's name; turned into the error text.
struct RecipeError {
    std::string message;
};

// `at` is the path of the object being checked, empty for the recipe itself. A stray "pitch" in
// the first tone is reported as 'tones[0].pitch'.
void OnlyMembers(const json& node, const std::set<std::string>& allowed, const std::string& at) {
    if (!node.is_object()) {
        throw RecipeError{(at.empty() ? std::string("the recipe") : "field '" + at + "'") +
                          " must be an object"};
    }
    for (const auto& [key, value] : node.items()) {
        if (!allowed.contains(key)) {
            throw RecipeError{fmt::format("unknown field '{}{}'", at.empty() ? "" : at + ".", key)};
        }
    }
}

double Number(const json& node, const char* key, double fallback, double low, double high,
              const std::string& at = {}) {
    auto it = node.find(key);
    if (it == node.end()) {
        return fallback;
    }
    std::string name = at.empty() ? key : at + "." + key;
    if (!it->is_number()) {
        throw RecipeError{"field '" + name + "' must be a number"};
    }
    double value = it->get<double>();
    // Both bounds are allowed. Written as a negated test so that NaN, which fails every
    // comparison, is turned down too.
    if (!(value >= low && value <= high)) {
        throw RecipeError{fmt::format("field '{}' must be from {} to {}", name, low, high)};
    }
    return value;
}

Recipe Parse(std::string_view text) {
    // With exceptions switched off, bad JSON comes back as a discarded value rather than a throw.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        throw RecipeError{"malformed JSON"};
    }
    OnlyMembers(doc, {"duration", "sampleRate", "volume", "tones", "noise", "envelope"}, "");
    Recipe r;
    if (!doc.contains("duration")) {
        throw RecipeError{"field 'duration' is required"};
    }
    r.duration = Number(doc, "duration", 0, 0.001, 10);
    // A fractional rate is cut to a whole number after the range check.
    r.sampleRate = static_cast<int>(Number(doc, "sampleRate", 22050, 8000, 48000));
    r.volume = Number(doc, "volume", 0.8, 0, 1);
    r.noise = Number(doc, "noise", 0, 0, 1);
    if (auto env = doc.find("envelope"); env != doc.end()) {
        OnlyMembers(*env, {"attack", "release"}, "envelope");
        r.attack = Number(*env, "attack", r.attack, 0, 10, "envelope");
        r.release = Number(*env, "release", r.release, 0, 10, "envelope");
    }
    if (auto tones = doc.find("tones"); tones != doc.end()) {
        if (!tones->is_array()) {
            throw RecipeError{"field 'tones' must be a list"};
        }
        for (std::size_t i = 0; i < tones->size(); ++i) {
            std::string at = fmt::format("tones[{}]", i);
            const json& t = (*tones)[i];
            OnlyMembers(t, {"wave", "from", "to", "gain"}, at);
            Tone tone;
            tone.wave = t.value("wave", std::string("sine"));
            static const std::set<std::string> kWaves{"sine", "square", "triangle", "saw"};
            if (!kWaves.contains(tone.wave)) {
                throw RecipeError{"field '" + at + ".wave' must be sine, square, triangle or saw"};
            }
            tone.from = Number(t, "from", 440, 20, 20000, at);
            // Falls back to this tone's own "from", so a tone without "to" keeps a steady pitch.
            tone.to = Number(t, "to", tone.from, 20, 20000, at);
            tone.gain = Number(t, "gain", 1, 0, 1, at);
            r.tones.push_back(tone);
        }
    }
    return r;
}

// `phase` counts whole cycles and only its fraction matters. The triangle starts at 1, reaches -1
// at half a cycle and climbs back; the saw rises from -1 towards 1.
double Wave(const std::string& wave, double phase) {
    double p = phase - std::floor(phase);
    if (wave == "square") {
        return p < 0.5 ? 1.0 : -1.0;
    }
    if (wave == "triangle") {
        return 4.0 * std::fabs(p - 0.5) - 1.0;
    }
    if (wave == "saw") {
        return 2.0 * p - 1.0;
    }
    return std::sin(2.0 * std::numbers::pi * p);
}

// Lowest byte first, as WAV wants: 22050 is 0x5622, so four bytes come out as 22 56 00 00.
void PutLe(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xffu));
    }
}

void PutTag(std::vector<std::byte>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::byte>(tag[i]));
    }
}

}  // namespace

bool MakeWavFromRecipe(std::string_view text, std::vector<std::byte>& wav, std::string& error) {
    Recipe r;
    try {
        r = Parse(text);
    } catch (const RecipeError& e) {
        error = e.message;
        return false;
    }
    // With at least 0.001 s at 8000 Hz there are 8 samples or more, so the division by `count`
    // below is never by zero. The most, 10 s at 48000 Hz, is 480000 samples.
    auto count = static_cast<std::size_t>(std::lround(r.duration * r.sampleRate));
    std::vector<std::int16_t> samples(count);
    std::vector<double> phases(r.tones.size(), 0.0);
    std::uint32_t seed = 0x9e3779b9u;  // fixed, so the same recipe gives the same file
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / r.sampleRate;
        double progress = static_cast<double>(i) / static_cast<double>(count);
        double value = 0;
        for (std::size_t k = 0; k < r.tones.size(); ++k) {
            const Tone& tone = r.tones[k];
            double frequency = tone.from + (tone.to - tone.from) * progress;
            // The phase is summed step by step because the frequency moves. Multiplying the
            // current frequency by the time instead would bend the sweep: one from 880 to 660 Hz
            // would end up sounding at 440.
            phases[k] += frequency / r.sampleRate;
            value += tone.gain * Wave(tone.wave, phases[k]);
        }
        // The unsigned product wraps at 32 bits by design. The noise takes the upper 24 bits, as
        // the low bits of such a generator repeat quickly, and maps them to -1 up to just under 1.
        seed = seed * 1664525u + 1013904223u;
        value +=
            r.noise * (static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0);
        double envelope = 1.0;
        if (r.attack > 0 && t < r.attack) {
            envelope = t / r.attack;
        }
        double left = r.duration - t;
        if (r.release > 0 && left < r.release) {
            // Taking the smaller value lets the two ramps overlap in a short clip. In a 0.12 s
            // clip with a release of 0.08 s the fade starts at 0.04 s.
            envelope = std::min(envelope, left / r.release);
        }
        // Several tones can add up to more than 1; clipping here keeps the result within 16 bits
        // instead of letting it overflow.
        double scaled = std::clamp(value * envelope * r.volume, -1.0, 1.0) * 32767.0;
        samples[i] = static_cast<std::int16_t>(std::lround(scaled));
    }
    auto dataBytes = static_cast<std::uint32_t>(count * 2);
    auto rate = static_cast<std::uint32_t>(r.sampleRate);
    wav.clear();
    PutTag(wav, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8 plus the
    // data. For 2646 samples that is 36 + 5292 = 5328.
    PutLe(wav, 36 + dataBytes, 4);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, 1, 2);  // mono
    PutLe(wav, rate, 4);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // 16-bit mono and have to change together.
    PutLe(wav, rate * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    PutTag(wav, "data");
    PutLe(wav, dataBytes, 4);
    for (std::int16_t s : samples) {
        // The cast keeps the two's complement bits, so -1 is written as ff ff.
        PutLe(wav, static_cast<std::uint16_t>(s), 2);
    }
    return true;
}

}  // namespace vantle::bundler
