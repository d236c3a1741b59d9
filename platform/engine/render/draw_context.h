#pragma once
// The drawing API every renderer uses (sprites, lines, particles, the interface layer, and later
// modules such as skeleton renderers and overlay panels). All positions are SCREEN pixels with
// the origin at the bottom left, like engine::Input; `worldToScreen()` maps world units through
// the main camera. Valid only during the draw it was made for.

#include "engine/core/affine2d.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

#include <array>
#include <span>
#include <string>

struct SDL_Texture;

namespace engine {

class Camera;
class Font;

struct DrawVertex {
    Vec2 position;  // screen pixels, bottom left origin
    Color color;
    Vec2 uv;  // 0..1 over the texture, v from the top
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float size = 32.0f;  // line height in local units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width
};

// World units to screen pixels through `camera` (null: a camera at the origin with size 5) on a
// screen of `width` x `height` pixels.
Affine2D CameraWorldToScreen(const Camera* camera, int width, int height);

class DrawContext {
  public:
    // `camera` may be null: the view is then a camera at the origin with size 5.
    DrawContext(RenderTarget& target, const Camera* camera);

    RenderTarget& target() { return target_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Affine2D& worldToScreen() const { return worldToScreen_; }
    float screenPixelsPerWorldUnit() const { return worldToScreen_.d; }

    // Corners in the order bottom left, bottom right, top right, top left.
    using Quad = std::array<Vec2, 4>;
    static Quad Corners(const Affine2D& localToScreen, const Rect& local);

    // Fills the whole target with `color` (opaque).
    void Clear(Color color);
    void FillQuad(const Quad& corners, Color color);
    void FillRect(const Rect& screenRect, Color color);
    // The sprite's whole image stretched over `local` (local units of `localToScreen`).
    void DrawSprite(const Sprite& sprite, const Affine2D& localToScreen, const Rect& local,
                    Color tint, bool flipX = false, bool flipY = false);
    // Nine-sliced: the sprite's borders keep `borderScale` local units per border pixel.
    void DrawSlicedSprite(const Sprite& sprite, const Affine2D& localToScreen, const Rect& local,
                          float borderScale, Color tint);
    // Triangles from `indices` into `vertices`; textured with `sprite`'s texture when given.
    void DrawTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                       const Sprite* sprite = nullptr);
    // `text` laid out in `local` per `style`; `font` null means the default font.
    void DrawText(Font* font, const std::string& text, const TextStyle& style,
                  const Affine2D& localToScreen, const Rect& local, Color color);
    // A sub-rectangle of a texture (pixels from its top left) over a quad.
    void DrawTextureQuad(const std::shared_ptr<Texture2D>& texture, const Rect& source,
                         const Quad& corners, Color tint);

  private:
    // The target's own rasteriser, once SDL has finished what it was given; null without one.
    SoftwareRasterizer* Rasterizer();
    void DrawTextureQuadSdl(const std::shared_ptr<Texture2D>& texture, const Rect& source,
                            const Quad& corners, Color tint);
    bool DrawRotatedRect(SDL_Texture* texture, const Rect& source, const Quad& corners, Color tint);

    RenderTarget& target_;
    int width_ = 0;
    int height_ = 0;
    Affine2D worldToScreen_;
};

}  // namespace engine
