#pragma once
// A stroke through a list of points, in world space or in the object's local space. Width is in
// world units and runs from startWidth to endWidth along the line's length, as does the colour.
// With an outline, the outer outlineWidth on each side of the stroke is drawn in outlineColor
// (the stroke keeps its width; a width of at most twice the outline is all outline).

#include "engine/render/renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
  public:
    LineRenderer();

    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float outlineWidth = 0.0f;  // world units on each side; 0 draws none
    Color outlineColor = Color::black();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);            // new points start at the origin
    void SetPosition(int index, Vec3 position);  // ArgumentOutOfRangeException "index"
    Vec3 GetPosition(int index) const;           // ArgumentOutOfRangeException "index"
    void SetPositions(const std::vector<Vec3>& positions);
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

    bool GetDrawKey(DrawKey& key) const override;
    void Draw(DrawContext& context) override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
