#pragma once
// Sound clips from recipes, so that no recorded audio is kept in the source tree. A recipe
// (".sound.json") is a sum of tones and noise under an attack/release envelope:
//   {"duration": 0.12, "sampleRate": 22050, "volume": 0.6,
//    "tones": [{"wave": "sine", "from": 880, "to": 660, "gain": 1}],
//    "noise": 0.1, "envelope": {"attack": 0.005, "release": 0.08}}
// waves: sine, square, triangle, saw; "from"/"to" sweep the frequency (Hz) over the clip.
// The result is a 16-bit mono PCM WAV file.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantle::bundler {

// Returns false with `error` naming the field at fault.
bool MakeWavFromRecipe(std::string_view recipe, std::vector<std::byte>& wav, std::string& error);

}  // namespace vantle::bundler
