#pragma once
// Something to draw into: an SDL renderer and what it has uploaded. Textures belong to one SDL
// renderer, so each target keeps its own texture and text caches; they are freed with the target,
// before its renderer goes. Main thread only.

#include "engine/render/texture.h"

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Font;

enum class TextWrapAlign { Left, Center, Right };

class RenderTarget {
  public:
    // Draws through `renderer`, which it owns when `owned` (destroyed after the caches).
    RenderTarget(SDL_Renderer* renderer, bool owned);
    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    // Output size in pixels.
    int width() const;
    int height() const;

    // The renderer's copy of `texture`, uploaded on first use; nullptr (logged once) on failure.
    SDL_Texture* TextureFor(const std::shared_ptr<Texture2D>& texture);

    struct TextImage {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // White text rendered once per (font, size, wrap width, alignment, string).
    TextImage TextFor(Font& font, int pixelSize, const std::string& text, int wrapWidth,
                      TextWrapAlign align);

    // Blends a colour over a pixel rectangle (SDL coordinates: y down) without going through
    // SDL, where the target can do it faster; false when it cannot.
    virtual bool BlendFill(int x0, int y0, int x1, int y1, std::uint32_t rgba) {
        (void)x0, (void)y0, (void)x1, (void)y1, (void)rgba;
        return false;
    }

    // Called after each drawn frame: frees textures whose asset is gone and texts unused for a
    // while.
    void EndFrame();
    std::size_t cachedTextureCount() const { return textures_.size(); }
    std::size_t cachedTextCount() const { return texts_.size(); }

  private:
    struct CachedTexture {
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
    };
    struct CachedText {
        TextImage image;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_ = nullptr;
    bool owned_ = false;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::unordered_map<std::string, CachedText> texts_;
};

namespace detail {
// Frees its surface last: a base listed before RenderTarget outlives the renderer drawing into it.
struct OwnedSurface {
    explicit OwnedSurface(SDL_Surface* s) : surface_(s) {}
    ~OwnedSurface();
    OwnedSurface(const OwnedSurface&) = delete;
    OwnedSurface& operator=(const OwnedSurface&) = delete;
    SDL_Surface* surface_ = nullptr;
};
}  // namespace detail

// A target that draws with SDL's software renderer into a surface of its own (screenshots,
// headless runs, benchmarks).
class SoftwareTarget final : private detail::OwnedSurface, public RenderTarget {
  public:
    SoftwareTarget(int width, int height);

    SDL_Surface* surface() const { return surface_; }
    // The colour of one output pixel, x from the left and y from the BOTTOM (screen coordinates).
    Color ReadPixel(int x, int y) const;
    // Writes the surface as PNG; false with a reason.
    bool SavePng(const std::string& path, std::string& error) const;

    bool BlendFill(int x0, int y0, int x1, int y1, std::uint32_t rgba) override;

  private:
    explicit SoftwareTarget(SDL_Surface* surface);
};

}  // namespace engine
