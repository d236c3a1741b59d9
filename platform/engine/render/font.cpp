/*
 * Opens faces from font bytes held in memory and caches them by pixel size. Files are read whole
 * and then take the same path as memory data, and text measuring uses the same cache as callers
 * asking for a face. Open faces read from the object's own byte buffer, so it must not change
 * while they exist.
 */
#include "engine/render/font.h"

#include "engine/core/log.h"
#include "engine/core/whole_file.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {
bool EnsureTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Could not start the font library: ") + TTF_GetError());
        return false;
    }
    return true;
}
std::uint64_t NextUid() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Font::Font(std::vector<std::uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)), uid_(NextUid()) {}

// Runs before the members are destroyed, so the faces close while bytes_ still exists. Sizes that
// failed to open are stored as null.
Font::~Font() {
    for (auto& [size, face] : faces_) {
        if (face != nullptr) {
            TTF_CloseFont(face);
        }
    }
}

std::shared_ptr<Font> Font::FromMemory(std::span<const std::uint8_t> bytes, std::string name) {
    auto font = std::make_shared<Font>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                       std::move(name));
    // Opening one face proves the data usable, and it stays cached for size 16.
    if (font->Face(16) == nullptr) {
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
    std::string error;
    auto bytes = ReadWholeFile(path, kMaxFileBytes, error);
    if (!bytes) {
        Log::Error("Could not read the font file '" + path + "': " + error);
        return nullptr;
    }
    return FromMemory({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, path);
}

// A failed first load is kept too: later calls return null without retrying.
std::shared_ptr<Font> Font::Default() {
    // Kept for the whole run once loaded: every text without a font of its own shares it.
    static std::shared_ptr<Font> font = FromFile(kDefaultPath);
    return font;
}

_TTF_Font* Font::Face(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = faces_.find(pixelSize); it != faces_.end()) {
        return it->second;
    }
    TTF_Font* face = nullptr;
    if (EnsureTtf()) {
        // SDL does not copy these bytes. The 1 below makes SDL_ttf close the stream, even when
        // opening fails.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        face = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
        if (face == nullptr) {
            Log::Error("Could not open the font '" + name_ + "' at size " +
                       std::to_string(pixelSize) + ": " + TTF_GetError());
        }
    }
    // Null is cached as well, so a failed size is not tried again.
    faces_.emplace(pixelSize, face);
    return face;
}

int Font::TextWidth(int pixelSize, const std::string& text) {
    TTF_Font* face = text.empty() ? nullptr : Face(pixelSize);
    int width = 0;
    int height = 0;
    if (face == nullptr || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

}  // namespace engine
