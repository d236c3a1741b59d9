/*
 * Opens the SDL_mixer shared object at run time and binds its C functions into one table of
 * pointers. Load does the work and Get keeps the outcome in a static, so a failure is remembered
 * too: later calls give the same reason and do not try again.
 */
#include "engine/audio/mixer_library.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

template <class Fn>
bool Bind(void* library, const char* name, Fn& fn, std::string& error) {
    // SDL_LoadFunction returns an untyped pointer; Fn is deduced from the table's field, so the
    // cast takes the signature declared in SDL's header.
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    if (fn == nullptr) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

struct Loaded {
    MixerLibrary library;
    std::string error;
    bool ok = false;
};

Loaded Load() {
    Loaded loaded;
    // The runtime's name first, then the development link a self-built SDL_mixer may only have.
    constexpr std::array<const char*, 2> kNames = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
    void* handle = nullptr;
    for (const char* name : kNames) {
        handle = SDL_LoadObject(name);
        if (handle != nullptr) {
            break;
        }
    }
    if (handle == nullptr) {
        // When both names fail, the reason kept is the one for the last name tried.
        loaded.error = std::string("SDL_mixer cannot be loaded: ") + SDL_GetError();
        return loaded;
    }
    MixerLibrary& m = loaded.library;
    std::string& e = loaded.error;
    // The chain stops at the first function not found: its error is kept, the later fields stay
    // null, and Get withholds the whole table.
    loaded.ok = Bind(handle, "Mix_OpenAudio", m.OpenAudio, e) &&
                Bind(handle, "Mix_CloseAudio", m.CloseAudio, e) &&
                Bind(handle, "Mix_AllocateChannels", m.AllocateChannels, e) &&
                Bind(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW, e) &&
                Bind(handle, "Mix_FreeChunk", m.FreeChunk, e) &&
                Bind(handle, "Mix_PlayChannel", m.PlayChannel, e) &&
                Bind(handle, "Mix_HaltChannel", m.HaltChannel, e) &&
                Bind(handle, "Mix_Playing", m.Playing, e) &&
                Bind(handle, "Mix_GetChunk", m.GetChunk, e) &&
                Bind(handle, "Mix_Volume", m.Volume, e) && Bind(handle, "Mix_Pause", m.Pause, e) &&
                Bind(handle, "Mix_Resume", m.Resume, e);
    // The library stays loaded for the run: chunks and callbacks may still point into it.
    return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

}  // namespace engine
