#pragma once
// Something to draw into: an SDL renderer and what it has uploaded. Textures belong to one SDL
// renderer, so each target keeps its own texture and text caches; they are freed with the target,
// before its renderer goes. Main thread only.

#include "engine/render/software_rasterizer.h"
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
    // The size drawing works in, in pixels: the output's, unless a drawing size is set (a window
    // showing the game's screen scaled into part of it).
    int width() const;
    int height() const;
    void SetDrawingSize(int width, int height);

    // The renderer's copy of `texture`, uploaded on first use; nullptr (logged once) on failure.
    SDL_Texture* TextureFor(const std::shared_ptr<Texture2D>& texture);

    // White text rendered once per (font, size, wrap width, alignment, string); nullptr for
    // an empty string or when it cannot be rendered (logged).
    std::shared_ptr<Texture2D> TextFor(Font& font, int pixelSize, const std::string& text,
                                       int wrapWidth, TextWrapAlign align);

    // Draws straight into the target's pixels where the target has them (software targets);
    // null when all drawing goes through SDL.
    virtual SoftwareRasterizer* rasterizer() { return nullptr; }

    // Called after each drawn frame: frees textures whose asset is gone and texts unused for a
    // while.
    virtual void EndFrame();
    std::size_t cachedTextureCount() const { return textures_.size(); }
    std::size_t cachedTextCount() const { return texts_.size(); }

  private:
    struct CachedTexture {
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
    };
    struct CachedText {
        std::shared_ptr<Texture2D> image;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_ = nullptr;
    bool owned_ = false;
    int drawingWidth_ = 0;
    int drawingHeight_ = 0;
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

// A target that draws into a surface of its own (screenshots, headless runs, benchmarks): with
// the engine's own rasteriser, and SDL's software renderer for what that does not cover
// (textured triangle meshes).
class SoftwareTarget final : private detail::OwnedSurface, public RenderTarget {
  public:
    SoftwareTarget(int width, int height);

    // The pixels, with any clear the rasteriser still holds back done.
    SDL_Surface* surface() const {
        rasterizer_.FlushClear();
        return surface_;
    }
    // The colour of one output pixel, x from the left and y from the BOTTOM (screen coordinates).
    Color ReadPixel(int x, int y) const;
    // Writes the surface as PNG; false with a reason.
    bool SavePng(const std::string& path, std::string& error) const;

    SoftwareRasterizer* rasterizer() override { return &rasterizer_; }
    void EndFrame() override;
    std::size_t cachedImageCount() const { return rasterizer_.cachedImageCount(); }

  private:
    explicit SoftwareTarget(SDL_Surface* surface);

    // Mutable: a read does the clear the rasteriser may still hold back.
    mutable SoftwareRasterizer rasterizer_;
};

}  // namespace engine
