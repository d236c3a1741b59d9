#include "engine/physics/piece_merge.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr auto kMaxCorners = static_cast<std::size_t>(kPhysicsMaxPolygonVertices);

// Twice the signed area of the triangle o, a, b; positive when it turns left. In double, where
// the products of float differences are exact, so 0 means exactly straight.
double Turn(Vec2 o, Vec2 a, Vec2 b) {
    double ax = static_cast<double>(a.x) - o.x;
    double ay = static_cast<double>(a.y) - o.y;
    double bx = static_cast<double>(b.x) - o.x;
    double by = static_cast<double>(b.y) - o.y;
    return ax * by - ay * bx;
}

std::uint64_t Key(Vec2 p) {
    float x = p.x + 0.0f;  // -0 and +0 are one point
    float y = p.y + 0.0f;
    std::uint32_t bx = 0;
    std::uint32_t by = 0;
    std::memcpy(&bx, &x, sizeof(bx));
    std::memcpy(&by, &y, sizeof(by));
    return (std::uint64_t{bx} << 32) | by;
}

bool Same(Vec2 a, Vec2 b) {
    return Key(a) == Key(b);
}

// Every point strictly left of every edge: a convex outline, counter-clockwise, simple, with no
// repeated or straight-through corners.
bool StrictlyConvex(std::span<const Vec2> ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = ring[i];
        Vec2 b = ring[(i + 1) % n];
        for (std::size_t k = 0; k < n; ++k) {
            if (k != i && k != (i + 1) % n && !(Turn(a, b, ring[k]) > 0.0)) {
                return false;
            }
        }
    }
    return true;
}

bool NoneWeld(std::span<const Vec2> ring) {
    const float weld = 0.5f * kPhysicsLinearSlop;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        for (std::size_t k = i + 1; k < ring.size(); ++k) {
            if (!((ring[i] - ring[k]).SqrMagnitude() >= weld * weld)) {
                return false;
            }
        }
    }
    return true;
}

// The piece as a counter-clockwise convex outline, or count 0 when its points are not one.
ConvexPolygon Outline(const ConvexPolygon& piece) {
    if (piece.count < 3) {
        return {};
    }
    ConvexPolygon ring = piece;
    if (Turn(ring.points[0], ring.points[1], ring.points[2]) < 0.0) {
        std::reverse(ring.points.begin(), ring.points.begin() + ring.count);
    }
    return StrictlyConvex(ring.view()) ? ring : ConvexPolygon{};
}

// The union of the outline `group` and the outline `next` across group's edge k (which `next`
// runs the other way at its edge t), or count 0 when the union is no piece for Box2D.
ConvexPolygon Join(const ConvexPolygon& group, std::size_t k, const ConvexPolygon& next,
                   std::size_t t) {
    const std::size_t m = group.count;
    const std::size_t q = next.count;
    // From v round the group to u, then on round `next` back towards v.
    std::array<Vec2, 2 * kPhysicsMaxPolygonVertices> ring{};
    std::size_t n = 0;
    for (std::size_t s = 0; s < m; ++s) {
        ring[n++] = group.points[(k + 1 + s) % m];
    }
    for (std::size_t s = 2; s < q; ++s) {
        ring[n++] = next.points[(t + s) % q];
    }
    // Only the corners at the shared edge's ends are new: v at 0, u at m - 1.
    const std::size_t uAt = m - 1;
    double atV = Turn(ring[n - 1], ring[0], ring[1]);
    double atU = Turn(ring[uAt - 1], ring[uAt], ring[uAt + 1]);
    if (atV < 0.0 || atU < 0.0) {
        return {};
    }
    ConvexPolygon out;
    for (std::size_t i = 0; i < n; ++i) {
        bool straight = (i == 0 && atV == 0.0) || (i == uAt && atU == 0.0);
        if (straight) {
            continue;
        }
        if (out.count == kMaxCorners) {
            return {};
        }
        out.points[out.count++] = ring[i];
    }
    if (out.count < 3 || !StrictlyConvex(out.view()) || !NoneWeld(out.view()) ||
        CheckConvexPiece(out.view()) != PieceProblem::None) {
        return {};
    }
    return out;
}

struct DirectedEdge {
    std::uint64_t from;
    std::uint64_t to;
    std::size_t piece;

    bool operator<(const DirectedEdge& o) const {
        return std::tie(from, to, piece) < std::tie(o.from, o.to, o.piece);
    }
};

}  // namespace

std::vector<ConvexPolygon> MergeConvexPieces(std::span<const ConvexPolygon> pieces) {
    const std::size_t count = pieces.size();
    std::vector<ConvexPolygon> outlines(count);
    std::vector<DirectedEdge> edges;
    edges.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        outlines[i] = Outline(pieces[i]);
        const ConvexPolygon& ring = outlines[i];
        for (std::size_t e = 0; e < ring.count; ++e) {
            edges.push_back({Key(ring.points[e]), Key(ring.points[(e + 1) % ring.count]), i});
        }
    }
    std::sort(edges.begin(), edges.end());

    // An unused piece running from `from` to `to`, and the index of that edge in it.
    std::vector<bool> used(count, false);
    auto neighbour = [&](Vec2 from, Vec2 to, std::size_t& at) -> std::size_t {
        DirectedEdge probe{Key(from), Key(to), 0};
        for (auto it = std::lower_bound(edges.begin(), edges.end(), probe);
             it != edges.end() && it->from == probe.from && it->to == probe.to; ++it) {
            if (used[it->piece]) {
                continue;
            }
            const ConvexPolygon& ring = outlines[it->piece];
            for (std::size_t e = 0; e < ring.count; ++e) {
                if (Same(ring.points[e], from) && Same(ring.points[(e + 1) % ring.count], to)) {
                    at = e;
                    return it->piece;
                }
            }
        }
        return count;
    };

    std::vector<ConvexPolygon> out;
    for (std::size_t i = 0; i < count; ++i) {
        if (used[i]) {
            continue;
        }
        used[i] = true;
        if (outlines[i].count == 0) {
            out.push_back(pieces[i]);
            continue;
        }
        ConvexPolygon group = outlines[i];
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t k = 0; k < group.count && !grew; ++k) {
                Vec2 u = group.points[k];
                Vec2 v = group.points[(k + 1) % group.count];
                std::size_t t = 0;
                std::size_t j = neighbour(v, u, t);
                if (j == count) {
                    continue;
                }
                ConvexPolygon joined = Join(group, k, outlines[j], t);
                if (joined.count > 0) {
                    used[j] = true;
                    group = joined;
                    grew = true;
                }
            }
        }
        out.push_back(group);
    }
    return out;
}

}  // namespace engine
