/*
 * Turns encoded images, image files or raw RGBA bytes into ARGB8888 surfaces owned by a Texture2D,
 * and wraps textures as sprites. FromFile reads the bytes and hands them to FromEncoded, which
 * checks the size in the header before it decodes; FromEncoded and FromPixels both end in the
 * constructor, which takes over the surface and settles the pixel format. The Sprite factories
 * follow the same path and finish in Whole. Unreadable image data is logged and answered with
 * nullptr, while wrong arguments and failed conversions throw.
 */
#include "engine/render/texture.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/render/image_size.h"
#include "engine/render/surface_pixel.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {
// Counts up from 1, so 0, the field's default, is never the uid of a constructed texture.
std::uint64_t NextUid() {
    static std::uint64_t next = 1;
    return next++;
}

// Converts a surface of four bytes a pixel to ARGB8888 over its own pixels, each row through a
// one-row scratch buffer, and gives a surface of that format showing them (the caller keeps
// `surface` alive while it is used). Null, with nothing changed, for another kind of surface (a
// palette or a colour key: SDL's own conversion handles those). On a failure after the first row
// `surface` is freed and Exception raised.
SDL_Surface* ConvertInPlace(SDL_Surface* surface, const std::string& name) {
    const SDL_PixelFormat& format = *surface->format;
    // Working in place needs source pixels as wide as the target's and memory that can be touched
    // without SDL_LockSurface, which an RLE surface for instance does not allow.
    if (format.BytesPerPixel != 4 || format.palette != nullptr || SDL_HasColorKey(surface) ||
        SDL_MUSTLOCK(surface)) {
        return nullptr;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
    // The scratch row keeps the source and the destination of each conversion apart. For an image
    // 1000 pixels wide it takes 4000 bytes, not a second whole image.
    std::vector<std::uint8_t> row(rowBytes);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    // An exception that leaves the Texture2D constructor skips the destructor, so the surface has
    // to be freed here.
    auto fail = [&](const char* what) {
        SDL_FreeSurface(surface);
        throw Exception(fmt::format("Could not {} the image '{}': {}", what, name, SDL_GetError()));
    };
    for (int y = 0; y < surface->h; ++y) {
        std::uint8_t* line =
            pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch);
        if (SDL_ConvertPixels(surface->w, 1, format.format, line, surface->pitch,
                              SDL_PIXELFORMAT_ARGB8888, row.data(),
                              static_cast<int>(rowBytes)) != 0) {
            // When the first row fails the pixels are still as decoded, and the caller can fall
            // back to SDL's whole-surface conversion. Later on the rows above are already ARGB8888
            // and the rest are not, so no single format describes the buffer.
            if (y == 0) {
                return nullptr;
            }
            fail("convert");
        }
        std::memcpy(line, row.data(), rowBytes);
    }
    // The view keeps the old pitch because the rows were rewritten where they stood. SDL does not
    // free the pixels of a surface made this way; they still belong to `surface`.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        surface->pixels, surface->w, surface->h, 32, surface->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (view == nullptr) {
        fail("wrap");
    }
    return view;
}

}  // namespace

// The caller hands the surface over for good: when a conversion fails it is freed before the
// exception leaves, so the caller must not free it again.
Texture2D::Texture2D(SDL_Surface* surface, std::string name)
    : name_(std::move(name)), uid_(NextUid()) {
    if (surface == nullptr) {
        throw ArgumentException("Texture2D needs a surface.");
    }
    // Kept as ARGB8888, the format of the software targets, so their blits take SDL's fast path.
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        surface_ = surface;
    } else if (SDL_Surface* view = ConvertInPlace(surface, name_)) {
        // The converted pixels stay in the decoder's buffer: a big image is never held twice.
        surface_ = view;
        pixelOwner_ = surface;
    } else {
        // The result has its own pixels, so the original can go at once, before the check, and is
        // freed on success and failure alike.
        surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (surface_ == nullptr) {
            throw Exception(std::string("Could not convert the image '") + name_ +
                            "' to RGBA: " + SDL_GetError());
        }
    }
}

// The view goes before the buffer it shows. SDL ignores a null surface, which covers textures
// without a pixelOwner_.
Texture2D::~Texture2D() {
    SDL_FreeSurface(surface_);
    SDL_FreeSurface(pixelOwner_);
}

std::shared_ptr<Texture2D> Texture2D::FromEncoded(std::span<const std::uint8_t> bytes,
                                                  std::string name) {
    // The size is read from the header first: the decoder would allocate whatever it declares.
    std::optional<EncodedImageHeader> header = ReadImageHeader(bytes);
    if (!header) {
        Log::Error("Could not decode the image '" + name + "': it is not a PNG or JPEG image");
        return nullptr;
    }
    if (header->width == 0 || header->height == 0 || header->width > kMaxSide ||
        header->height > kMaxSide) {
        Log::Error(fmt::format(
            "Could not decode the image '{}': it is {} x {} pixels; each side must be 1 to {}",
            name, header->width, header->height, kMaxSide));
        return nullptr;
    }
    // With both sides at most 8192 the product is at most 67,108,864, the normal kMaxPixels, so
    // this check matters only in a build with the smaller cap: there 512 x 513 = 262,656 is over
    // 262,144. The 64-bit operand keeps the product from wrapping.
    if (std::uint64_t{header->width} * header->height > kMaxPixels) {
        Log::Error(fmt::format("Could not decode the image '{}': it is {} x {} pixels, over {}",
                               name, header->width, header->height, kMaxPixels));
        return nullptr;
    }
    // SDL_RWFromConstMem takes the length as an int, so a longer span has to be turned away before
    // the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("Could not decode the image '" + name + "': the file is over 2 GB");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const char* type = header->format == EncodedImageHeader::Format::Png ? "PNG" : "JPG";
    // The 1 makes SDL_image close `rw` whether decoding succeeds or fails, so no path here closes
    // it.
    SDL_Surface* surface = rw != nullptr ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    if (surface == nullptr) {
        Log::Error("Could not decode the image '" + name + "': " + IMG_GetError());
        return nullptr;
    }
    return std::make_shared<Texture2D>(surface, std::move(name));
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    std::string error;
    auto bytes = ReadWholeFile(path, kMaxFileBytes, error);
    if (!bytes) {
        Log::Error("Could not load the image '" + path + "': " + error);
        return nullptr;
    }
    // The path doubles as the texture's name, so decoding errors name the file.
    return FromEncoded({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, path);
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height,
                                                 std::span<const std::uint8_t> rgba,
                                                 std::string name) {
    // The signs are tested first, so a negative side never reaches the unsigned product. A 2 x 3
    // image needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw ArgumentException(
            "Texture2D::FromPixels needs width*height*4 bytes of RGBA for a "
            "positive size.");
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, so the rows can be copied
    // unchanged; the constructor converts them afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw Exception(std::string("Could not make a surface: ") + SDL_GetError());
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    // Copied row by row because the surface's pitch may be larger than the tightly packed rows of
    // `rgba`.
    for (int y = 0; y < height; ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                    rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    return std::make_shared<Texture2D>(surface, std::move(name));
}

int Texture2D::width() const {
    return surface_->w;
}
int Texture2D::height() const {
    return surface_->h;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        throw ArgumentOutOfRangeException("x, y", std::to_string(x) + ", " + std::to_string(y),
                                          "The pixel lies outside the texture.");
    }
    return ReadSurfacePixel(*surface_, x, y);
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
    if (texture_ == nullptr) {
        throw ArgumentException("A sprite needs a texture.");
    }
    // The negated comparison also rejects NaN. worldSize divides by this value.
    if (!(pixelsPerUnit_ > 0.0f)) {
        throw ArgumentOutOfRangeException("pixelsPerUnit", std::to_string(pixelsPerUnit_),
                                          "Pixels per unit must be positive.");
    }
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture2D> texture, Vec2 pivot,
                                      float pixelsPerUnit, SpriteBorder border) {
    // A failed load arrives here as null and is passed on as null, so it does not reach the
    // exception in Sprite's constructor.
    if (texture == nullptr) {
        return nullptr;
    }
    // Measured before `texture` is moved from.
    Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::FromEncoded(std::span<const std::uint8_t> bytes, std::string name,
                                            Vec2 pivot, float pixelsPerUnit) {
    return Whole(Texture2D::FromEncoded(bytes, std::move(name)), pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path, Vec2 pivot, float pixelsPerUnit) {
    return Whole(Texture2D::FromFile(path), pivot, pixelsPerUnit);
}

}  // namespace engine
