/*
 * Collects the faults of a layout as sentences and goes on after most of them, so one run can
 * report several. Checker first lists the active objects of the tree; Parts then picks out the
 * nests and character points and measures the solution path, Shapes turns colliders into world
 * pieces and tests them and the sprites against the walls, and Starts measures the picked points
 * against those pieces. Starts has to come last because it reads the lists the other two fill. The
 * check of asset names stands apart and works on the path strings alone.
 */
#include "tests/levels/layout_check.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/level_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace levels {
namespace {

constexpr std::string_view kPrefix = "Assets/LevelEditor/Layout/";
constexpr std::string_view kSuffix = ".prefab";

// A solid piece of a collider in world coordinates.
struct WorldPiece {
    const engine::GameObject* owner = nullptr;
    bool circle = false;
    std::vector<engine::Vec2> points;  // convex polygon, or the centre of a circle
    float radius = 0.0f;
};

// Climbs the parents and stops below the root, so the text is relative to the layout, such as
// "Group/Saw".
std::string PathOf(const engine::GameObject& object, const engine::GameObject& root) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent();
         t != nullptr && &t->gameObject() != &root; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    // For the root itself the loop never meets its stop and climbs to the top of the tree; that
    // text is dropped here.
    return &object == &root ? "(root)" : path;
}

// Compares the reported type name exactly, so the component classes need not be included here, and
// a test can supply its own classes under the same names.
bool HasComponentNamed(const engine::GameObject& object, std::string_view type) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [&](const auto& c) { return c->TypeName() == type; });
}

engine::Vec2 World(const engine::GameObject& object, engine::Vec2 local) {
    return object.transform().TransformPoint({local.x, local.y, 0}).xy();
}

// Active objects of the tree, root first, depth first.
void Walk(const engine::GameObject& object, std::vector<const engine::GameObject*>& out) {
    // Returning before the children are visited drops the whole subtree of an inactive object, so
    // nests, colliders and sprites below it do not count either.
    if (!object.activeSelf())
        return;
    out.push_back(&object);
    for (const engine::Transform* child : object.transform().children())
        Walk(child->gameObject(), out);
}

// The climb starts at the object itself, so an object counts as under itself. Starts relies on
// this to pass over a collider that sits on the nest.
bool IsUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == &ancestor)
            return true;
    return false;
}

// Distance from p to the piece; 0 inside.
float Distance(const WorldPiece& piece, engine::Vec2 p) {
    if (piece.circle) {
        float d = std::hypot(p.x - piece.points[0].x, p.y - piece.points[0].y) - piece.radius;
        return std::max(d, 0.0f);
    }
    const auto& q = piece.points;
    bool inside = true;
    float best = INFINITY;
    // The first non-zero cross product, kept for its sign. A point is inside when no later edge
    // has the opposite sign, so the corners may run either way round. A zero, for a point on the
    // line of an edge, decides nothing.
    float turn = 0.0f;
    for (std::size_t i = 0; i < q.size(); ++i) {
        engine::Vec2 a = q[i];
        engine::Vec2 b = q[(i + 1) % q.size()];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (turn == 0.0f)
            turn = cross;
        else if (cross * turn < 0.0f)
            inside = false;
        float ex = b.x - a.x, ey = b.y - a.y;
        float len2 = ex * ex + ey * ey;
        // How far along the edge the nearest point lies, held to 0..1 so that it stays between the
        // two corners. Two equal corners give a zero length; t is then 0, which avoids dividing by
        // zero.
        float t =
            len2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, std::hypot(p.x - (a.x + t * ex), p.y - (a.y + t * ey)));
    }
    return inside ? 0.0f : best;
}

// Starts inside out, so the first point added sets all four sides. With no point added, Inside is
// true for any finite area.
struct Extent {
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    void Add(engine::Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    bool Inside(const PlayArea& a) const {
        // Leaves room for rounding in the world transforms, so a shape flush with a wall passes:
        // with a wall at 5.4, a right side of 5.4005 is accepted and 5.402 is not.
        constexpr float kSlack = 1e-3f;
        return left >= a.left - kSlack && right <= a.right + kSlack &&
               bottom >= a.bottom - kSlack && top <= a.top + kSlack;
    }
    std::string Text() const {
        return fmt::format("x {:.2f}..{:.2f}, y {:.2f}..{:.2f}", left, right, bottom, top);
    }
};

class Checker {
  public:
    Checker(const engine::GameObject& root, const LayoutRules& rules) : root_(root), rules_(rules) {
        Walk(root, objects_);
    }

    // Meant for one call per checker: the lists are not cleared between runs, and the problems are
    // moved out at the end.
    std::vector<std::string> Run() {
        Parts();
        Shapes();
        Starts();
        return std::move(problems_);
    }

  private:
    void Parts() {
        int points = 0;
        for (const auto* object : objects_) {
            // Two separate tests, so an object that carries both components goes into both lists.
            if (HasComponentNamed(*object, "RolePoint"))
                rolePoints_.push_back(object);
            if (HasComponentNamed(*object, "AttackerNest"))
                nests_.push_back(object);
        }
        if (rolePoints_.size() != 1)
            Problem("it has {} character points (RolePoint); it needs exactly one",
                    rolePoints_.size());
        int nests = static_cast<int>(nests_.size());
        if (nests < rules_.minNests || nests > rules_.maxNests)
            Problem("it has {} nests (AttackerNest); it needs {} to {}", nests, rules_.minNests,
                    rules_.maxNests);
        const engine::GameObject* line = nullptr;
        // Looks at direct children only, and reads them from the transform rather than from
        // objects_, so activeSelf plays no part. If several share the name, the last one is used.
        for (const engine::Transform* child : root_.transform().children())
            if (child->gameObject().name() == "Line")
                line = &child->gameObject();
        if (line == nullptr) {
            Problem("it has no child \"Line\" with the solution path");
            // Rules measures the path below this object, so without it neither the idea nor the
            // length is looked at.
            return;
        }
        for (const engine::Transform* point : line->transform().children()) {
            ++points;
            engine::Vec2 p = point->position().xy();
            // A one-point extent gives solution points the same slack as colliders and sprites.
            Extent e;
            e.Add(p);
            if (!e.Inside(rules_.area))
                Problem("solution point '{}' at ({:.2f}, {:.2f}) lies outside the walls",
                        PathOf(point->gameObject(), root_), p.x, p.y);
        }
        if (points < 2)
            Problem("its \"Line\" has {} points; the solution path needs at least two", points);
        Rules(*line);
    }

    void Rules(const engine::GameObject& line) {
        const auto* own = root_.GetComponent<MyGame::LevelLayout>();
        if (rules_.requireIdea && (own == nullptr || own->m_Idea.empty()))
            Problem(
                "it names no idea: its root needs a LevelLayout whose m_Idea says what the "
                "level turns on");
        // The level's own maximum wins when it is above zero; otherwise the budget from the rules
        // applies.
        float budget =
            own != nullptr && own->m_LineLengthMax > 0 ? own->m_LineLengthMax : rules_.lineBudget;
        if (budget <= 0)
            return;
        // Adds up the straight stretches between neighbours, so the order of the children is the
        // order of the path. Fewer than two points give 0.
        float length = 0;
        const auto& points = line.transform().children();
        for (std::size_t i = 1; i < points.size(); ++i) {
            engine::Vec2 a = points[i - 1]->position().xy(), b = points[i]->position().xy();
            length += std::hypot(b.x - a.x, b.y - a.y);
        }
        // A path of 4 with a budget of 4.5 and 0.3 to spare passes, as 4 is not above 4.2; with a
        // budget of 4 the limit is 3.7 and it is reported.
        if (length > budget - rules_.budgetSpare)
            Problem("its solution path is {:.2f} long; the budget {:.2f} needs {:.2f} to spare",
                    length, budget, rules_.budgetSpare);
    }

    void Shapes() {
        std::vector<engine::ShapePiece> local;
        for (const auto* object : objects_) {
            for (const auto& component : object->components()) {
                if (auto* collider = dynamic_cast<const engine::Collider2D*>(component.get())) {
                    if (!collider->enabled())
                        continue;
                    // The buffer is shared by the colliders, so it is emptied first; pieces left
                    // from the one before would be credited to this object.
                    local.clear();
                    collider->BuildPieces(local);
                    for (const auto& piece : local)
                        AddPiece(*object, piece, collider->isTrigger());
                } else if (auto* sprite =
                               dynamic_cast<const engine::SpriteRenderer*>(component.get())) {
                    engine::Rect r = sprite->localBounds();
                    if (r.width <= 0 || r.height <= 0)
                        continue;
                    Extent e;
                    // Four corners are needed, not two opposite ones, because after a turn any of
                    // them can be the outermost.
                    for (engine::Vec2 c : {engine::Vec2{r.x, r.y},
                                           {r.x + r.width, r.y},
                                           {r.x, r.y + r.height},
                                           {r.x + r.width, r.y + r.height}})
                        e.Add(World(*object, c));
                    if (!e.Inside(rules_.area))
                        Problem("the sprite of '{}' reaches outside the walls ({})",
                                PathOf(*object, root_), e.Text());
                }
            }
        }
    }

    // Moves one piece into world coordinates and tests it against the walls. A trigger must stay
    // inside the walls too, but it is not kept as a solid.
    void AddPiece(const engine::GameObject& object, const engine::ShapePiece& piece, bool trigger) {
        WorldPiece world{&object, piece.kind == engine::ShapePiece::Kind::Circle, {}, 0.0f};
        Extent e;
        if (world.circle) {
            engine::Vec3 scale = object.transform().lossyScale();
            // The piece stays a circle under uneven scale by taking the larger axis: radius 0.5 at
            // scale (2, 1) becomes 1. The absolute values keep a mirrored object's radius
            // positive.
            world.radius = piece.radius * std::max(std::abs(scale.x), std::abs(scale.y));
            engine::Vec2 c = World(object, piece.center);
            world.points.push_back(c);
            e.Add({c.x - world.radius, c.y - world.radius});
            e.Add({c.x + world.radius, c.y + world.radius});
        } else {
            for (engine::Vec2 p : piece.points) {
                world.points.push_back(World(object, p));
                e.Add(world.points.back());
            }
        }
        if (!e.Inside(rules_.area))
            Problem("the collider of '{}' reaches outside the walls ({})", PathOf(object, root_),
                    e.Text());
        // A polygon without points must stay out of the list: Distance would find no edge against
        // it and return 0, which puts every start inside it.
        if (!trigger && !world.points.empty())
            solids_.push_back(std::move(world));
    }

    void Starts() {
        // Reports the first solid that is too close and stops there, so one start gives at most
        // one sentence.
        auto check = [&](const engine::GameObject& start, const char* what) {
            engine::Vec2 p = start.transform().position().xy();
            for (const auto& piece : solids_) {
                // Solids on the start or below it move with it and are no obstacle.
                if (IsUnder(*piece.owner, start))
                    continue;
                // A start exactly at the clearance passes. With 0.25, a block whose underside is
                // 0.1 above the nest is reported though the nest is outside it.
                if (Distance(piece, p) < rules_.spawnClearance) {
                    Problem(
                        "{} '{}' at ({:.2f}, {:.2f}) lies inside or against the collider of "
                        "'{}'",
                        what, PathOf(start, root_), p.x, p.y, PathOf(*piece.owner, root_));
                    return;
                }
            }
        };
        for (const auto* nest : nests_)
            check(*nest, "nest");
        for (const auto* point : rolePoints_)
            check(*point, "character point");
    }

    template <class... Args>
    void Problem(fmt::format_string<Args...> text, Args&&... args) {
        problems_.push_back(fmt::format(text, std::forward<Args>(args)...));
    }

    // Both are references, so the tree and the rules must outlive the checker; CheckLayout keeps
    // it for a single expression.
    const engine::GameObject& root_;
    const LayoutRules& rules_;
    std::vector<const engine::GameObject*> objects_;
    std::vector<const engine::GameObject*> rolePoints_;
    std::vector<const engine::GameObject*> nests_;
    std::vector<WorldPiece> solids_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckLayoutNames(const std::vector<std::string>& assetPaths) {
    std::vector<std::string> problems;
    std::set<int> numbers;
    for (const auto& path : assetPaths) {
        std::string_view name = path;
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
            problems.push_back(fmt::format("'{}' is not a layout prefab", path));
            continue;
        }
        // The prefix ends in a slash and the suffix has none, so the two cannot overlap and this
        // length cannot wrap below zero.
        name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        int number = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // Parsing stops at the first character that is no digit, so "1e1" reads as 1 with text
        // left over. An empty or too large number sets the error. Writing the number back catches
        // "02", which reads as 2.
        if (error != std::errc() || end != name.data() + name.size() || number < 1 ||
            std::to_string(number) != name) {
            problems.push_back(
                fmt::format("layout '{}' is not named by a plain number from 1", name));
            continue;
        }
        numbers.insert(number);
    }
    // Also reached when paths were given but none was valid. It must return here, since the loop
    // below reads the last element of the set.
    if (numbers.empty()) {
        problems.push_back("there is no layout");
        return problems;
    }
    // The set is sorted, so its last element is the highest number; a gap is reported for each
    // number missing below it.
    for (int n = 1; n <= *numbers.rbegin(); ++n)
        if (!numbers.contains(n))
            problems.push_back(
                fmt::format("layout {} is missing: the layouts run 1 to {}", n, *numbers.rbegin()));
    return problems;
}

std::vector<std::string> CheckLayout(const engine::GameObject& layout, const LayoutRules& rules) {
    return Checker(layout, rules).Run();
}

}  // namespace levels
