#pragma once
// What the render system collects from the scene each frame. Components that draw implement
// Drawable (world renderers, interface canvases); the render system sorts them and calls Draw.

#include <cstdint>

namespace engine {

class DrawContext;

enum class DrawPass {
    World,          // sorted by sorting layer, then order, then creation
    ScreenOverlay,  // after the world, sorted by order, then creation
};

struct DrawKey {
    DrawPass pass = DrawPass::World;
    int layer = 0;  // SortingLayer rank
    int order = 0;
    std::uint64_t serial = 0;  // creation order
};

class Drawable {
  public:
    virtual ~Drawable() = default;
    // False when it has nothing to draw this frame; otherwise fills `key`.
    virtual bool GetDrawKey(DrawKey& key) const = 0;
    virtual void Draw(DrawContext& context) = 0;

    // A number that grows with every drawable made, for stable sorting.
    static std::uint64_t NextSerial();
};

}  // namespace engine
