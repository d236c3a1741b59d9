/*
 * Fills a triangle row by row using three edge functions, whose values double as the weights for
 * mixing the corner colours. FillTriangle clips the bounding box to the target, sets up one Edge
 * per side, then narrows each row's column span against all three before writing pixels. Coverage
 * is decided in exact integers, so triangles sharing an edge agree on who owns each pixel.
 */
#include "engine/render/raster_triangle.h"

#include <algorithm>

namespace engine::raster {
namespace {

// Points are kept at twice their pixel coordinates so pixel centres are whole numbers.
struct Point {
    long long x, y;
};

// Twice the signed area of the triangle, positive when it runs clockwise on screen with y down:
// (0,0), (2,0), (0,2) gives 4.
long long Cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Going clockwise, a top edge runs to the right and a left edge runs upwards; the other winding
// reverses both.
bool IsTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

long long FloorDiv(long long n, long long d) {  // d > 0
    long long q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// One edge function along a row: inside where value + step * x + bias >= 0.
struct Edge {
    long long row;      // value at the first column of the current row
    long long step;     // per column
    long long rowStep;  // per row
    long long bias;

    // Narrows [lo, hi) to the columns inside this edge.
    void Confine(long long& lo, long long& hi) const {
        long long need = -bias - row;  // step * x >= need
        if (step > 0) {
            // With step 4 and need 6, the first column inside is 2.
            lo = std::max(lo, -FloorDiv(-need, step));  // ceil(need / step)
        } else if (step < 0) {
            // With step -4 and need -6, columns 0 and 1 are inside, so hi becomes 2.
            hi = std::min(hi, FloorDiv(-need, -step) + 1);  // x <= floor(-need / -step)
        } else if (need > 0) {
            hi = lo;
        }
    }
};

std::uint32_t Interpolate(long long w0, long long w1, long long w2, long long area, Rgba8 c0,
                          Rgba8 c1, Rgba8 c2) {
    auto mix = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        // Inside the span the weights aren't negative and sum to the area, so the result stays
        // between the corner values. Straight colours are mixed first and premultiplied
        // afterwards.
        return static_cast<std::uint8_t>((w0 * a + w1 * b + w2 * c) / area);
    };
    return Premultiplied({mix(c0.r, c1.r, c2.r), mix(c0.g, c1.g, c2.g), mix(c0.b, c1.b, c2.b),
                          mix(c0.a, c1.a, c2.a)});
}

void Put(std::uint32_t& dst, std::uint32_t src) {
    std::uint32_t a = src >> 24;
    if (a == 255u) {
        dst = src;
    } else if (a != 0u) {
        dst = Over(src, dst);
    }
}

}  // namespace

void FillTriangle(const PixelBuffer& target, const TriangleVertex& v0, const TriangleVertex& v1,
                  const TriangleVertex& v2) {
    Point p0{2LL * v0.x, 2LL * v0.y};
    Point p1{2LL * v1.x, 2LL * v1.y};
    Point p2{2LL * v2.x, 2LL * v2.y};
    long long area = Cross(p0, p1, p2);
    // A triangle without area covers nothing and would make Interpolate divide by zero.
    if (area == 0) {
        return;
    }
    long long x0 = std::max<long long>(std::min({v0.x, v1.x, v2.x}), 0);
    long long x1 = std::min<long long>(std::max({v0.x, v1.x, v2.x}), target.width);
    long long y0 = std::max<long long>(std::min({v0.y, v1.y, v2.y}), 0);
    long long y1 = std::min<long long>(std::max({v0.y, v1.y, v2.y}), target.height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    bool clockwise = area > 0;
    long long sign = clockwise ? 1 : -1;
    Point first{2 * x0 + 1, 2 * y0 + 1};  // centre of the first pixel
    // Multiplying by sign makes the inside positive for either winding. Neighbouring columns or
    // rows are 2 apart in doubled coordinates, hence the factor 2. Values are whole numbers, so
    // bias -1 excludes centres lying exactly on an edge that is neither top nor left.
    auto edge = [&](Point a, Point b) {
        return Edge{sign * Cross(a, b, first), sign * 2 * (a.y - b.y), sign * 2 * (b.x - a.x),
                    IsTopLeft(a, b, clockwise) ? 0 : -1};
    };
    // Each weight comes from the edge opposite its vertex: zero on that edge and the full area at
    // the vertex.
    Edge e0 = edge(p1, p2);  // weight of v0
    Edge e1 = edge(p2, p0);
    Edge e2 = edge(p0, p1);
    area *= sign;
    bool uniform = v0.color == v1.color && v1.color == v2.color;
    std::uint32_t solid = Premultiplied(v0.color);
    for (long long y = y0; y < y1; ++y) {
        long long lo = 0;
        long long hi = x1 - x0;
        e0.Confine(lo, hi);
        e1.Confine(lo, hi);
        e2.Confine(lo, hi);
        std::uint32_t* row = target.Row(static_cast<int>(y)) + x0;
        if (uniform && lo < hi) {
            if ((solid >> 24) == 255u) {
                std::fill(row + lo, row + hi, solid);
            } else {
                for (long long x = lo; x < hi; ++x) {
                    Put(row[x], solid);
                }
            }
        } else {
            for (long long x = lo; x < hi; ++x) {
                Put(row[x], Interpolate(e0.row + e0.step * x, e1.row + e1.step * x,
                                        e2.row + e2.step * x, area, v0.color, v1.color, v2.color));
            }
        }
        // The edges advance even when a row's span was empty, since later rows build on these
        // values.
        e0.row += e0.rowStep;
        e1.row += e1.rowStep;
        e2.row += e2.rowStep;
    }
}

}  // namespace engine::raster
