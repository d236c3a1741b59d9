#pragma once
// Area, centroid and rotational inertia of a body's pieces (in the body frame), summed in double
// precision, so a body's explicit mass can be spread over its shape.

#include "engine/core/math.h"

#include <span>

namespace engine {

class MassProperties {
  public:
    // A convex piece; its points may come in any winding or order.
    void AddPolygon(std::span<const Vec2> points);
    void AddCircle(Vec2 center, float radius);

    double area() const { return area_; }
    // The area-weighted centre; the origin when there is no area.
    Vec2 centroid() const;
    // Second moment of area about the centroid (inertia per unit density).
    double inertiaAboutCentroid() const;

  private:
    void Add(double area, double cx, double cy, double inertiaAboutOwnCentroid);

    double area_ = 0.0;
    double firstX_ = 0.0;  // sum of area * x
    double firstY_ = 0.0;  // sum of area * y
    double second_ = 0.0;  // sum of (own inertia + area * |c|^2), about the origin
};

}  // namespace engine
