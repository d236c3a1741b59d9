#pragma once
// The sound library's own diagnostics. On Linux the ALSA library prints its errors straight to the
// terminal (a machine without a sound card gets about ten lines while the device is looked for);
// the audio system says once, in its own words, that the game plays without sound instead.

namespace engine {

// Stops the ALSA library, when the system has one, from printing its errors. Safe to call more
// than once, and without ALSA.
void QuietAlsaMessages();

}  // namespace engine
