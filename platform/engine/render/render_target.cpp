/*
 * Two caches feed the drawing on one SDL renderer: text strings become white Texture2D images, and
 * textures of either kind are uploaded on request and found again by uid. EndFrame advances the
 * frame count that ages the texts, then releases uploads whose Texture2D has gone. The software
 * variant adds a surface that SDL's software renderer and the rasteriser both write to, so its
 * readers flush the rasteriser's held-back clear before they touch the pixels.
 */
#include "engine/render/render_target.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/render/font.h"
#include "engine/render/surface_pixel.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Texts not drawn for this many frames of their target are dropped.
constexpr std::uint64_t kTextKeepFrames = 120;

SDL_Surface* MakeSurface(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeException("width, height", fmt::format("{}x{}", width, height),
                                          "A render target needs a positive size.");
    }
    // ARGB8888: the layout SoftwareRasterizer draws (alpha in the top byte).
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) {
        throw Exception(std::string("Could not make a drawing surface: ") + SDL_GetError());
    }
    return s;
}
}  // namespace

RenderTarget::RenderTarget(SDL_Renderer* renderer, bool owned)
    : renderer_(renderer), owned_(owned) {
    if (renderer_ == nullptr) {
        throw ArgumentException("A render target needs an SDL renderer.");
    }
    // SDL renderers start with blending off, which would make translucent fills overwrite what
    // lies beneath them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Textures go before the renderer because SDL_DestroyRenderer frees its remaining textures itself,
// which would leave the cached pointers dangling. A renderer that is not owned must still be alive
// here.
RenderTarget::~RenderTarget() {
    for (auto& [uid, entry] : textures_) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    if (owned_) {
        SDL_DestroyRenderer(renderer_);
    }
}

void RenderTarget::SetDrawingSize(int width, int height) {
    drawingWidth_ = width;
    drawingHeight_ = height;
}

// A drawing size of zero or less means none is set, and the renderer is asked on every call, so a
// resized output is noticed at once. Width and height fall back independently.
int RenderTarget::width() const {
    if (drawingWidth_ > 0) {
        return drawingWidth_;
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderTarget::height() const {
    if (drawingHeight_ > 0) {
        return drawingHeight_;
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

SDL_Texture* RenderTarget::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (texture == nullptr) {
        return nullptr;
    }
    auto it = textures_.find(texture->uid());
    if (it != textures_.end()) {
        return it->second.texture;
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, texture->surface());
    if (made == nullptr) {
        Log::Error("Could not upload the texture '" + texture->name() + "': " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    }
    // A failed upload is stored as null too, so later calls return null from the cache without a
    // new attempt or another log line. The weak reference lets the asset die while its upload is
    // cached.
    textures_.emplace(texture->uid(), CachedTexture{texture, made});
    return made;
}

std::shared_ptr<Texture2D> RenderTarget::TextFor(Font& font, int pixelSize, const std::string& text,
                                                 int wrapWidth, TextWrapAlign align) {
    if (text.empty()) {
        return nullptr;
    }
    // The text comes last, so a '|' inside it cannot make two different requests share a key.
    // Colour is not part of the key because the image is white.
    std::string key = fmt::format("{}|{}|{}|{}|{}", font.uid(), pixelSize, wrapWidth,
                                  static_cast<int>(align), text);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    std::shared_ptr<Texture2D> image;
    if (TTF_Font* face = font.Face(pixelSize)) {
        // Alignment is state kept on the face, which may have served a differently aligned text
        // before, so it is set ahead of each rendering.
        TTF_SetFontWrappedAlign(face, align == TextWrapAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextWrapAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Color white{255, 255, 255, 255};
        // A wrap width of 0 breaks lines at newlines alone. Negative widths are raised to 0, since
        // the unsigned cast would turn them into huge ones.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            face, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
        if (surface != nullptr) {
            image = std::make_shared<Texture2D>(surface, "text");
        } else {
            Log::Warning("Could not render a text with '" + font.name() + "': " + TTF_GetError());
        }
    }
    // Null results are cached as well, so a text that fails is retried, and logged again, only
    // after its entry has aged out.
    texts_.emplace(std::move(key), CachedText{image, frame_});
    return image;
}

void RenderTarget::EndFrame() {
    ++frame_;
    // Texts first: the uploaded copy of a dropped text goes with the textures below.
    std::erase_if(texts_, [this](const auto& item) {
        // A text drawn in frame 5 has lastUsed 5 and survives while frame_ is at most 125; the
        // EndFrame that makes it 126 drops it. Drawing it again in between restarts the count.
        return frame_ - item.second.lastUsed > kTextKeepFrames;
    });
    std::erase_if(textures_, [](auto& item) {
        if (!item.second.source.expired()) {
            return false;
        }
        if (item.second.texture != nullptr) {
            SDL_DestroyTexture(item.second.texture);
        }
        return true;
    });
}

SoftwareTarget::SoftwareTarget(int width, int height)
    : SoftwareTarget(MakeSurface(width, height)) {}

namespace {
// SDL gives the pitch in bytes and the buffer wants it in 4-byte pixels: a pitch of 400 becomes
// 100. It can exceed the width when rows are padded.
raster::PixelBuffer PixelsOf(SDL_Surface* s) {
    return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}
}  // namespace

// The surface base is built first, so if SDL makes no renderer and RenderTarget throws, the
// surface is still freed.
SoftwareTarget::SoftwareTarget(SDL_Surface* surface)
    : detail::OwnedSurface(surface),
      RenderTarget(SDL_CreateSoftwareRenderer(surface), true),
      rasterizer_(PixelsOf(surface)) {}

void SoftwareTarget::EndFrame() {
    // The base goes first: dropping an old text may release its last Texture2D, whose rasteriser
    // copy can then go in the same frame.
    RenderTarget::EndFrame();
    rasterizer_.EndFrame();
}

detail::OwnedSurface::~OwnedSurface() {
    SDL_FreeSurface(surface_);
}

Color SoftwareTarget::ReadPixel(int x, int y) const {
    rasterizer_.FlushClear();
    // Turns the bottom-up y into SDL's top-down row: with a height of 100, y 0 reads row 99 and y
    // 99 reads row 0.
    int sdlY = surface_->h - 1 - y;
    if (x < 0 || sdlY < 0 || x >= surface_->w || sdlY >= surface_->h) {
        throw ArgumentOutOfRangeException("x, y", fmt::format("{}, {}", x, y),
                                          "The pixel lies outside the target.");
    }
    return ReadSurfacePixel(*surface_, x, sdlY);
}

bool SoftwareTarget::SavePng(const std::string& path, std::string& error) const {
    rasterizer_.FlushClear();
    // Encoded in memory first, so the file is written and checked in one go.
    std::vector<std::byte> png;
    SDL_RWops* sink = SDL_AllocRW();
    if (sink == nullptr) {
        error = std::string("Could not write '") + path + "': " + SDL_GetError();
        return false;
    }
    // The sink appends to png through this pointer, so png must outlive it. It can neither seek
    // nor read, and reports its size as unknown.
    sink->hidden.unknown.data1 = &png;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<std::byte>*>(rw->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::byte*>(data);
        out->insert(out->end(), bytes, bytes + size * count);
        return count;
    };
    sink->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The 1 makes SDL_image close the sink, which runs the close function above and frees it, so
    // it must not be used afterwards.
    if (IMG_SavePNG_RW(surface_, sink, 1) != 0) {
        error = std::string("Could not write '") + path + "': " + IMG_GetError();
        return false;
    }
    std::string reason;
    if (!WriteWholeFile(path, png, reason)) {
        error = std::string("Could not write '") + path + "': " + reason;
        return false;
    }
    return true;
}

}  // namespace engine
