#include "engine/audio/alsa_messages.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The shape of ALSA's error handler (snd_lib_error_handler_t); the messages go nowhere.
extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void QuietAlsaMessages() {
    // Loaded here and kept: SDL opens the same library for its ALSA driver, and the handler is
    // that library's. Without ALSA there is nothing to quiet.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return;
    }
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsaMessage);
    }
}

}  // namespace engine
