#pragma once
// Images in memory and the sprites cut from them. Both are shared assets (std::shared_ptr); a
// texture keeps its pixels on the CPU and each renderer uploads its own copy on first use (see
// texture_cache.h), so one asset serves the window and the screenshot renderer alike.

#include "engine/core/asset.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture2D {
  public:
    // Takes ownership of `surface` (converted to the engine's pixel format).
    Texture2D(SDL_Surface* surface, std::string name);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // The longest side an image may have: what a phone's graphics chip takes. A fuzzing build
    // decodes thousands of images a second, where a big one reaches no code a small one does
    // not: it takes a quarter of a megapixel at most.
    static constexpr std::uint32_t kMaxSide = 8192;
#if defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
    static constexpr std::uint64_t kMaxPixels = 512 * 512;
#else
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{kMaxSide} * kMaxSide;
#endif
    // The largest image file FromFile reads.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    // Decodes a PNG or JPEG of at most kMaxSide pixels a side, whose size is read from its header
    // before decoding; logs the reason and returns nullptr on bad data or a bigger image.
    static std::shared_ptr<Texture2D> FromEncoded(std::span<const std::uint8_t> bytes,
                                                  std::string name);
    static std::shared_ptr<Texture2D> FromFile(const std::string& path);
    // `rgba` holds width*height*4 bytes, rows from the top; ArgumentException otherwise.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height,
                                                 std::span<const std::uint8_t> rgba,
                                                 std::string name = "pixels");

    int width() const;
    int height() const;
    const std::string& name() const {
        return name_;
    }
    std::uint64_t uid() const {
        return uid_;
    }  // never reused within a run
    SDL_Surface* surface() const {
        return surface_;
    }
    // The colour of one pixel (x from the left, y from the top).
    Color GetPixel(int x, int y) const;

  private:
    SDL_Surface* surface_ = nullptr;
    // The decoder's surface whose pixels surface_ shows, when they were converted in place.
    SDL_Surface* pixelOwner_ = nullptr;
    std::string name_;
    std::uint64_t uid_ = 0;
};

// Pixel borders of a 9-sliced sprite: the parts that keep their size when it stretches.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite : public Asset {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // `rect` is in texture pixels from the top left; `pivot` is normalised (0,0 = bottom left).
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {});

    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> texture,
                                         Vec2 pivot = {0.5f, 0.5f},
                                         float pixelsPerUnit = kDefaultPixelsPerUnit,
                                         SpriteBorder border = {});
    // Decoded image as one sprite; nullptr (logged) on bad data or a missing file.
    static std::shared_ptr<Sprite> FromEncoded(std::span<const std::uint8_t> bytes,
                                               std::string name, Vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = kDefaultPixelsPerUnit);
    static std::shared_ptr<Sprite> FromFile(const std::string& path, Vec2 pivot = {0.5f, 0.5f},
                                            float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    const std::string& name() const { return texture_->name(); }
    // Size in world units at its pixels per unit.
    Vec2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
};

}  // namespace engine
