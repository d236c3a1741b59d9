/*
 * Sums area, area-weighted position and second moment of polygons and circles about the body
 * origin, and derives centroid and central inertia from the sums on demand. Pieces may be added in
 * any order; overlapping ones count twice.
 */
#include "engine/physics/mass_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

void MassProperties::Add(double area, double cx, double cy, double inertiaAboutOwnCentroid) {
    area_ += area;
    firstX_ += area * cx;
    firstY_ += area * cy;
    // Parallel axis theorem: moves the piece's inertia from its own centroid to the origin, where
    // pieces can simply be added.
    second_ += inertiaAboutOwnCentroid + area * (cx * cx + cy * cy);
}

void MassProperties::AddPolygon(std::span<const Vec2> points) {
    const std::size_t n = points.size();
    if (n < 3 || n > 8) {
        return;
    }
    // Order the convex piece around its mean so any input order gives its outline.
    double mx = 0.0;
    double my = 0.0;
    for (Vec2 p : points) {
        mx += p.x;
        my += p.y;
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    std::array<std::pair<double, double>, 8> ring{};
    for (std::size_t i = 0; i < n; ++i) {
        ring[i] = {points[i].x - mx, points[i].y - my};
    }
    // Ascending angle gives a counter-clockwise ring, so the cross products below come out
    // positive.
    std::sort(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(n), [](auto& p, auto& q) {
        return std::atan2(p.second, p.first) < std::atan2(q.second, q.first);
    });
    double area = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    double inertia = 0.0;  // about the mean point
    for (std::size_t i = 0; i < n; ++i) {
        auto [x1, y1] = ring[i];
        auto [x2, y2] = ring[(i + 1) % n];
        double cross = x1 * y2 - x2 * y1;
        area += 0.5 * cross;
        cx += cross * (x1 + x2) / 6.0;
        cy += cross * (y1 + y2) / 6.0;
        // A unit square has four edges with cross 0.5 and bracket 1, giving 4 * 0.5 / 12 = 1/6.
        inertia += cross * (x1 * x1 + x1 * x2 + x2 * x2 + y1 * y1 + y1 * y2 + y2 * y2) / 12.0;
    }
    // Also drops a NaN area, before the division.
    if (!(area > 0.0)) {
        return;
    }
    cx /= area;
    cy /= area;
    double ownInertia = inertia - area * (cx * cx + cy * cy);
    Add(area, cx + mx, cy + my, ownInertia);
}

void MassProperties::AddCircle(Vec2 center, float radius) {
    double r = radius;
    double area = std::numbers::pi * r * r;
    Add(area, center.x, center.y, 0.5 * area * r * r);
}

Vec2 MassProperties::centroid() const {
    if (!(area_ > 0.0)) {
        return {};
    }
    return {static_cast<float>(firstX_ / area_), static_cast<float>(firstY_ / area_)};
}

double MassProperties::inertiaAboutCentroid() const {
    if (!(area_ > 0.0)) {
        return 0.0;
    }
    double cx = firstX_ / area_;
    double cy = firstY_ / area_;
    // Unit squares at x = 0 and x = 2 give 4.333 - 2 * 1 = 2.333; rounding below zero is cut off.
    return std::max(0.0, second_ - area_ * (cx * cx + cy * cy));
}

}  // namespace engine
