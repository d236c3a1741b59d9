/*
 * Draws rectangles, sprites, text and triangle meshes given in y-up pixels with the origin at the
 * bottom left, and flips y only when handing them to a backend. That backend is the target's
 * software rasterizer when it has one, otherwise SDL's renderer. Sprites, their slices and text
 * all become quads for DrawTextureQuad, which chooses the way to draw from the quad's shape. Both
 * backends may write to the same pixels, so Rasterizer() flushes SDL's queue before the rasterizer
 * is used, and a textured mesh calls FlushClear before SDL draws.
 */
#include "engine/render/draw_context.h"

#include "engine/core/camera.h"
#include "engine/render/font.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

Uint8 ToByte(float v) {
    // Clamped before scaling, since the cast would wrap instead of saturating: 1.2 gives 255, and
    // 0.5 gives 127.5, rounded to 128.
    return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
raster::Rgba8 ToRgba8(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Float to int the way SDL's software renderer takes rectangle edges (toward zero), so both
// paths put things on the same pixels; far-off values are pinned first, NaN counts as 0.
int Truncate(float v) {
    return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
}
int Round(float v) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The pin at 1e8 also leaves room in
    // an int for the difference of two results, which callers take as a width or height.
    return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -1.0e8f, 1.0e8f)));
}

raster::IntRect SourcePixels(const Rect& r) {
    return {Round(r.x), Round(r.y), Round(r.width), Round(r.height)};
}

bool IsAxisAligned(const DrawContext::Quad& q) {
    // The comparison is exact. A map without rotation or shear gives equal coordinates here,
    // mirrored or not; a quarter turn fails, because q[0] and q[1] then share x instead of y.
    return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x;
}

// A destination whose edges sit on the output's pixels. SDL's software renderer cuts a scaled
// position and a scaled size toward zero apart, which opened one-pixel seams between the pieces
// of a sliced sprite whenever the picture was scaled; a hundredth of a pixel away from zero keeps
// the cut on the rounded edge.
SDL_FRect SnappedToOutputPixels(SDL_Renderer* renderer, float x, float y, float w, float h) {
    float sx = 1.0f;
    float sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // A scale that is zero, negative or NaN cannot be divided by below, so the rectangle is passed
    // on as it is.
    if (!(sx > 0.0f) || !(sy > 0.0f)) {
        return {x, y, w, h};
    }
    constexpr float kNudge = 0.01f;
    // Both edges are rounded in output pixels and the size is taken between them. At scale 1.5, x
    // 3 and width 3 run from 4.5 to 9, so the piece covers 5 to 9 and its neighbour at x 6 starts
    // at 9. Cutting position and size apart would give 4 plus 4, ending at 8 and leaving a gap.
    float left = std::round(x * sx);
    float top = std::round(y * sy);
    float right = std::round((x + w) * sx);
    float bottom = std::round((y + h) * sy);
    auto away = [](float edge) { return edge < 0.0f ? edge - kNudge : edge + kNudge; };
    return {away(left) / sx, away(top) / sy, (right - left + kNudge) / sx,
            (bottom - top + kNudge) / sy};
}

// Source offsets of one slice axis: [0, border0, size - border1, size] scaled to fit `target`.
std::array<float, 4> SliceStops(float origin, float size, float border0, float border1) {
    float sum = border0 + border1;
    // Borders too big for the space shrink in proportion until they just meet. With size 10 and
    // borders 8 and 12, k is 0.5, the borders become 4 and 6, and the stops are 0, 4, 4, 10: the
    // middle slice is empty and the caller skips it.
    if (sum > size && sum > 0.0f) {
        float k = size / sum;
        border0 *= k;
        border1 *= k;
    }
    return {origin, origin + border0, origin + size - border1, origin + size};
}

// Untextured triangles; ones that name a vertex out of range are skipped.
void FillTrianglesSoftware(SoftwareRasterizer& r, std::span<const DrawVertex> vertices,
                           std::span<const int> indices, float height) {
    // The sign is tested first, because a negative index cast to size_t would turn into a huge
    // one.
    auto valid = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertices.size(); };
    // An incomplete triple at the end is ignored: 7 indices make two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (!valid(indices[t]) || !valid(indices[t + 1]) || !valid(indices[t + 2])) {
            continue;
        }
        std::array<Vec2, 3> corners;
        std::array<raster::Rgba8, 3> colors;
        for (std::size_t k = 0; k < 3; ++k) {
            const DrawVertex& v = vertices[static_cast<std::size_t>(indices[t + k])];
            corners[k] = {v.position.x, height - v.position.y};
            colors[k] = ToRgba8(v.color);
        }
        r.FillTriangle(corners, colors);
    }
}

}  // namespace

// orthographicSize is half the visible height, so k is pixels per world unit: height 600 and size
// 5 give 600 / 10 = 60. The camera's position lands in the middle of the picture, and a wider
// picture shows more world instead of stretching it. A size of 0 or less falls back to k = 1
// instead of dividing by it. The result is still y-up.
Affine2D CameraWorldToScreen(const Camera* camera, int width, int height) {
    Vec2 center{0, 0};
    float size = 5.0f;
    if (camera != nullptr) {
        center = camera->transform().position().xy();
        size = camera->orthographicSize;
    }
    float k = size > 0.0f ? static_cast<float>(height) / (2.0f * size) : 1.0f;
    return {k,
            0,
            0,
            k,
            static_cast<float>(width) * 0.5f - center.x * k,
            static_cast<float>(height) * 0.5f - center.y * k};
}

DrawContext::DrawContext(RenderTarget& target, const Camera* camera) : target_(target) {
    width_ = target.width();
    height_ = target.height();
    worldToScreen_ = CameraWorldToScreen(camera, width_, height_);
}

// The corner order is bottom left, bottom right, top right, top left of the local rectangle, and
// the drawing code relies on it: q[0] to q[1] is the width axis, q[0] to q[3] the height axis.
DrawContext::Quad DrawContext::Corners(const Affine2D& m, const Rect& r) {
    return {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
            m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x, r.y + r.height})};
}

SoftwareRasterizer* DrawContext::Rasterizer() {
    SoftwareRasterizer* r = target_.rasterizer();
    if (r != nullptr) {
        // SDL queues its draw calls. Whatever is queued must reach the pixels before the
        // rasterizer writes, or it would come out later, on top of newer drawing.
        SDL_RenderFlush(target_.sdl());
    }
    return r;
}

void DrawContext::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    if (SoftwareRasterizer* r = Rasterizer()) {
        r->Clear({c.r, c.g, c.b, 255});
        return;
    }
    // Filled rather than cleared: a clear ignores the viewport and would paint over the bars
    // around a window's picture.
    SDL_SetRenderDrawColor(target_.sdl(), c.r, c.g, c.b, 255);
    // With blending off the fill replaces what was there. Blending is switched back on afterwards,
    // as FillQuad also does, so later SDL drawing finds it on.
    SDL_SetRenderDrawBlendMode(target_.sdl(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(target_.sdl(), nullptr);
    SDL_SetRenderDrawBlendMode(target_.sdl(), SDL_BLENDMODE_BLEND);
}

void DrawContext::FillQuad(const Quad& q, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    if (IsAxisAligned(q)) {
        // A mirrored map hands over the corners in reverse order, so the smaller and larger edges
        // are picked out first.
        float x0 = std::min(q[0].x, q[1].x);
        float x1 = std::max(q[0].x, q[1].x);
        float y0 = std::min(q[0].y, q[3].y);
        float y1 = std::max(q[0].y, q[3].y);
        SDL_Color c = ToSdl(color);
        // The upper edge in y-up becomes the top row: with height 600, a quad from y 100 to 150
        // starts at row 450.
        float top = static_cast<float>(height_) - y1;
        if (SoftwareRasterizer* r = Rasterizer()) {
            // Opaque fills cut their edges toward zero as SDL does; blended ones round them,
            // as they always have on this path.
            float bottom = static_cast<float>(height_) - y0;
            // The two cuts can differ by a pixel: from x 2.4 to 5.6 the opaque fill takes 2 and a
            // width of 3 (from 3.2), while the blended one runs from 2 to 6 and is 4 wide.
            raster::IntRect area =
                c.a == 255 ? raster::IntRect{Truncate(x0), Truncate(top), Truncate(x1 - x0),
                                             Truncate(y1 - y0)}
                           : raster::IntRect{Round(x0), Round(top), Round(x1) - Round(x0),
                                             Round(bottom) - Round(top)};
            r->Fill(area, {c.r, c.g, c.b, c.a});
            return;
        }
        SDL_SetRenderDrawColor(target_.sdl(), c.r, c.g, c.b, c.a);
        // Opaque fills are plain writes, much cheaper than blending in software.
        SDL_SetRenderDrawBlendMode(target_.sdl(),
                                   c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_FRect dst{x0, top, x1 - x0, y1 - y0};
        SDL_RenderFillRectF(target_.sdl(), &dst);
        SDL_SetRenderDrawBlendMode(target_.sdl(), SDL_BLENDMODE_BLEND);
        return;
    }
    // A turned or sheared quad goes out as two triangles that share the diagonal from q[0] to
    // q[2].
    std::array<DrawVertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        v[i] = {q[i], color, {}};
    }
    const std::array<int, 6> idx{0, 1, 2, 0, 2, 3};
    DrawTriangles(v, idx);
}

void DrawContext::FillRect(const Rect& r, Color color) {
    FillQuad(Corners(Affine2D{}, r), color);
}

void DrawContext::DrawTextureQuad(const std::shared_ptr<Texture2D>& texture, const Rect& src,
                                  const Quad& q, Color tint) {
    if (texture == nullptr || tint.a <= 0.0f) {
        return;
    }
    // Fetched only after the early return, so an invisible quad does not cost a flush.
    SoftwareRasterizer* r = Rasterizer();
    if (r == nullptr) {
        DrawTextureQuadSdl(texture, src, q, tint);
        return;
    }
    float h = static_cast<float>(height_);
    if (IsAxisAligned(q)) {
        float x0 = std::min(q[0].x, q[1].x);
        float x1 = std::max(q[0].x, q[1].x);
        float y0 = std::min(q[0].y, q[3].y);
        float y1 = std::max(q[0].y, q[3].y);
        // Each edge is rounded once, so quads that share an edge share its pixels: rounding a
        // position and a size apart left one-pixel gaps between the pieces of a sliced sprite.
        int left = Round(x0);
        int top = Round(h - y1);
        raster::IntRect dest{left, top, Round(x1) - left, Round(h - y0) - top};
        // The destination rectangle no longer knows the corner order, so mirroring is passed
        // separately: q[1] left of q[0] is a horizontal flip, q[3] below q[0] a vertical one.
        r->DrawImage(texture, SourcePixels(src), dest, q[1].x < q[0].x, q[3].y < q[0].y,
                     ToRgba8(tint));
        return;
    }
    // The source's top left lands on q[3], its top right on q[2], its bottom left on q[0].
    auto down = [h](Vec2 p) { return Vec2{p.x, h - p.y}; };
    r->DrawImageQuad(texture, SourcePixels(src), down(q[3]), down(q[2]), down(q[0]), ToRgba8(tint));
}

void DrawContext::DrawTextureQuadSdl(const std::shared_ptr<Texture2D>& image, const Rect& src,
                                     const Quad& q, Color tint) {
    SDL_Texture* texture = target_.TextureFor(image);
    // `image` must not be null here; DrawTextureQuad has already returned for that case.
    int texW = image->width();
    int texH = image->height();
    if (texture == nullptr) {
        return;
    }
    if (IsAxisAligned(q)) {
        SDL_Color c = ToSdl(tint);
        // Colour and alpha modulation stay on the SDL texture after a draw, so they are set anew
        // each time, even for a white tint.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        float x0 = std::min(q[0].x, q[1].x);
        float x1 = std::max(q[0].x, q[1].x);
        float y0 = std::min(q[0].y, q[3].y);
        float y1 = std::max(q[0].y, q[3].y);
        int flip = SDL_FLIP_NONE;
        if (q[1].x < q[0].x) {
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (q[3].y < q[0].y) {
            flip |= SDL_FLIP_VERTICAL;
        }
        SDL_Rect source{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                        static_cast<int>(std::lround(src.width)),
                        static_cast<int>(std::lround(src.height))};
        SDL_FRect dst = SnappedToOutputPixels(target_.sdl(), x0, static_cast<float>(height_) - y1,
                                              x1 - x0, y1 - y0);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(target_.sdl(), texture, &source, &dst);
        } else {
            SDL_RenderCopyExF(target_.sdl(), texture, &source, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    if (DrawRotatedRect(texture, src, q, tint)) {
        return;
    }
    // The tint travels in the vertex colours on this path. Modulation left over from an earlier
    // draw would multiply into it, so it is reset to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    float fw = static_cast<float>(texW);
    float fh = static_cast<float>(texH);
    // Texture rows run downwards, so the bottom corners q[0] and q[1] take v1. In a texture 100
    // high, a source at y 20 with height 30 gives v0 = 0.2 and v1 = 0.5.
    float u0 = src.x / fw;
    float u1 = (src.x + src.width) / fw;
    float v0 = src.y / fh;  // top
    float v1 = (src.y + src.height) / fh;
    SDL_Color c = ToSdl(tint);
    float h = static_cast<float>(height_);
    std::array<SDL_Vertex, 4> v{{{{q[0].x, h - q[0].y}, c, {u0, v1}},
                                 {{q[1].x, h - q[1].y}, c, {u1, v1}},
                                 {{q[2].x, h - q[2].y}, c, {u1, v0}},
                                 {{q[3].x, h - q[3].y}, c, {u0, v0}}}};
    const std::array<int, 6> idx{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target_.sdl(), texture, v.data(), 4, idx.data(), 6);
}

bool DrawContext::DrawRotatedRect(SDL_Texture* texture, const Rect& src, const Quad& q,
                                  Color tint) {
    // A rotated (possibly mirrored) rectangle: SDL's rotating copy is several times faster
    // than textured triangles in the software renderer.
    Vec2 ex = q[1] - q[0];
    Vec2 ey = q[3] - q[0];
    float w = ex.Magnitude();
    float h = ey.Magnitude();
    // The dot product is w * h * cos of the angle between the sides, so the sides may miss a right
    // angle by about 0.06 degrees. Sides of almost no length are turned down too, as they give no
    // dependable direction.
    if (w < 1e-3f || h < 1e-3f || std::fabs(Vec2::Dot(ex, ey)) > 1e-3f * w * h) {
        return false;  // sheared: only triangles can draw it
    }
    // A negative cross product means the corners run clockwise, so the quad is mirrored once.
    // Flips on both axes cancel out and are drawn as a half turn.
    bool mirrored = ex.x * ey.y - ex.y * ey.x < 0.0f;
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // SDL turns the copy about the middle of dst when given no pivot, so dst is the unturned
    // rectangle placed around the quad's centre.
    Vec2 center = (q[0] + q[2]) * 0.5f;
    SDL_FRect dst{center.x - w * 0.5f, static_cast<float>(height_) - center.y - h * 0.5f, w, h};
    // The angle comes from the width axis alone, which is why one kind of flip is enough: a
    // horizontal mirror turns ex round, and a half turn plus the vertical flip gives the same
    // picture.
    double degrees = std::atan2(ex.y, ex.x) * mathf::kRad2Deg;
    SDL_Rect source{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                    static_cast<int>(std::lround(src.width)),
                    static_cast<int>(std::lround(src.height))};
    // SDL turns clockwise on a y-down screen: the negated angle; a mirror flips vertically
    // before turning.
    SDL_RenderCopyExF(target_.sdl(), texture, &source, &dst, -degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return true;
}

void DrawContext::DrawSprite(const Sprite& sprite, const Affine2D& m, const Rect& local, Color tint,
                             bool flipX, bool flipY) {
    Quad q = Corners(m, local);
    // Flips swap corners and leave the source rectangle alone, so the sprite covers the same area
    // and the quad code sees the mirroring in the corner order.
    if (flipX) {
        std::swap(q[0], q[1]);
        std::swap(q[2], q[3]);
    }
    if (flipY) {
        std::swap(q[0], q[3]);
        std::swap(q[1], q[2]);
    }
    DrawTextureQuad(sprite.texture(), sprite.rect(), q, tint);
}

void DrawContext::DrawSlicedSprite(const Sprite& sprite, const Affine2D& m, const Rect& local,
                                   float borderScale, Color tint) {
    const SpriteBorder& b = sprite.border();
    if (b.IsZero()) {
        DrawSprite(sprite, m, local, tint);
        return;
    }
    const Rect& src = sprite.rect();
    // Source stops run from the top of the texture; local stops from the bottom.
    auto sx = SliceStops(src.x, src.width, b.left, b.right);
    auto sy = SliceStops(src.y, src.height, b.top, b.bottom);
    // borderScale sizes the borders on the destination side only. A source 30 wide with borders of
    // 10, drawn 100 wide at borderScale 2, has local stops 0, 20, 80, 100: the corners become 20
    // wide and the middle 10 texels stretch over 60.
    auto lx = SliceStops(local.x, local.width, b.left * borderScale, b.right * borderScale);
    auto ly = SliceStops(local.y, local.height, b.bottom * borderScale, b.top * borderScale);
    for (std::size_t row = 0; row < 3; ++row) {      // from the bottom
        for (std::size_t col = 0; col < 3; ++col) {  // from the left
            // The rows run opposite ways: row 0, the bottom one, takes the source between sy[2]
            // and sy[3], the last strip of the texture rectangle.
            Rect s{sx[col], sy[2 - row], sx[col + 1] - sx[col], sy[3 - row] - sy[2 - row]};
            Rect l{lx[col], ly[row], lx[col + 1] - lx[col], ly[row + 1] - ly[row]};
            // A border of zero, or borders that fill the whole axis, leave empty slices with
            // nothing to draw.
            if (s.width <= 0 || s.height <= 0 || l.width <= 0 || l.height <= 0) {
                continue;
            }
            DrawTextureQuad(sprite.texture(), s, Corners(m, l), tint);
        }
    }
}

void DrawContext::DrawTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                const Sprite* sprite) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    if (SoftwareRasterizer* r = Rasterizer()) {
        if (sprite == nullptr) {
            FillTrianglesSoftware(*r, vertices, indices, static_cast<float>(height_));
            return;
        }
        r->FlushClear();  // SDL's renderer draws the textured mesh into the same pixels
    }
    static std::vector<SDL_Vertex> converted;  // reused: drawing is main-thread only
    // The vector keeps its capacity between calls, so meshes no larger than earlier ones need no
    // allocation.
    converted.resize(vertices.size());
    float h = static_cast<float>(height_);
    SDL_Texture* tex = nullptr;
    // These defaults pass uv through unchanged. They remain when there is no sprite or TextureFor
    // gives null, and the mesh is then drawn in its vertex colours alone.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    if (sprite != nullptr) {
        tex = target_.TextureFor(sprite->texture());
        if (tex != nullptr) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            float tw = static_cast<float>(sprite->texture()->width());
            float th = static_cast<float>(sprite->texture()->height());
            // Vertex uv runs from 0 to 1 across the sprite's rectangle, not the whole texture. For
            // a rectangle at x 32 and 64 wide in a texture of 128, u0 is 0.25 and du 0.5, so uv.x
            // 0.5 lands at 0.5. uv.y 0 is the rectangle's top.
            u0 = sprite->rect().x / tw;
            v0 = sprite->rect().y / th;
            du = sprite->rect().width / tw;
            dv = sprite->rect().height / th;
        }
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& s = vertices[i];
        converted[i] = {
            {s.position.x, h - s.position.y}, ToSdl(s.color), {u0 + s.uv.x * du, v0 + s.uv.y * dv}};
    }
    SDL_RenderGeometry(target_.sdl(), tex, converted.data(), static_cast<int>(converted.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void DrawContext::DrawText(Font* font, const std::string& text, const TextStyle& style,
                           const Affine2D& m, const Rect& local, Color color) {
    if (text.empty() || color.a <= 0.0f) {
        return;
    }
    // Holds the default font alive until the end of the call, while `font` is only a plain pointer
    // to it.
    std::shared_ptr<Font> fallback;
    if (font == nullptr) {
        fallback = Font::Default();
        font = fallback.get();
        if (font == nullptr) {
            return;
        }
    }
    // Rasterise at the on-screen size so the glyphs stay sharp at any canvas scale.
    float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    // A collapsed map shows nothing, and the sizes below are divided by these scales.
    if (scaleX <= 0.0f || scaleY <= 0.0f) {
        return;
    }
    // A style size of 16 at scaleY 1.5 is rasterised at 24 pixels; tiny text is kept at 1 pixel or
    // more.
    int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * scaleY)));
    // Relies on the alignment values running row by row, three to a row: value 5 gives column 2
    // and row 1, which is middle right.
    int column = static_cast<int>(style.alignment) % 3;
    int row = static_cast<int>(style.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    TextWrapAlign wrapAlign = column == 0   ? TextWrapAlign::Left
                              : column == 1 ? TextWrapAlign::Center
                                            : TextWrapAlign::Right;
    // The wrap width is in screen pixels, like the glyphs. With wrapping on it is kept at 1 or
    // more, because 0 is what is passed for no wrapping.
    int wrapWidth = style.wrap ? std::max(1, static_cast<int>(local.width * scaleX)) : 0;
    std::shared_ptr<Texture2D> image =
        target_.TextFor(*font, pixelSize, text, wrapWidth, wrapAlign);
    if (image == nullptr) {
        return;
    }
    float imageW = static_cast<float>(image->width());
    float imageH = static_cast<float>(image->height());
    // Back to local units, so that applying m restores the image to its own pixel size: 120 pixels
    // at scale 1.5 are 80 units here, and 120 again on screen.
    float w = imageW / scaleX;
    float h = imageH / scaleY;
    // Text larger than the rectangle is not clipped or shrunk here: left-aligned it runs over on
    // the right, right-aligned on the left, and centred by the same amount on both sides.
    float x = column == 0   ? local.x
              : column == 1 ? local.x + (local.width - w) * 0.5f
                            : local.x + local.width - w;
    // Local y points up, so upper text hangs from the rectangle's top edge and lower text stands
    // on local.y.
    float y = row == 0   ? local.y + local.height - h
              : row == 1 ? local.y + (local.height - h) * 0.5f
                         : local.y;
    // The colour is applied as a tint here; TextFor is not told of it, so a change of colour asks
    // for the same image.
    DrawTextureQuad(image, Rect{0, 0, imageW, imageH}, Corners(m, Rect{x, y, w, h}), color);
}

}  // namespace engine
