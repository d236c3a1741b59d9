#pragma once
// Inside the physics module only (includes Box2D). Filters new contacts by the layer matrix and
// gathers the contacts that begin during a step, so they can be delivered after it: nothing of
// the game runs while Box2D is stepping.
//
// Contacts are counted per collider pair (a compound shape touches through many pieces): an
// enter is recorded only when a pair goes from no touching piece to one. When a collider's
// pieces are rebuilt (moved by code, reshaped), its pairs that stop touching are given until the
// end of the next step to touch again, so a rebuild does not fake a new enter.

#include "engine/core/object.h"
#include "engine/physics/collision2d.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Collider2D;
class PhysicsWorld;

struct ContactEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
    std::vector<ContactPoint2D> points;  // normals point from a towards b
};

// The collider a fixture belongs to (its id is the fixture's user data), or nullptr.
Collider2D* ColliderOf(const b2Fixture& fixture);
std::uintptr_t FixtureTag(const Collider2D& collider);

class ContactGatherer final : public b2ContactListener, public b2ContactFilter {
  public:
    explicit ContactGatherer(const PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While set, pairs that stop touching get the grace described above.
    void SetRebuilding(bool rebuilding) { rebuilding_ = rebuilding; }
    // After each step: the enters of that step; the grace of earlier rebuilds ends.
    std::vector<ContactEvent> TakeEvents();

  private:
    struct PairKey {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const noexcept {
            return std::hash<std::uint64_t>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
        }
    };
    static PairKey KeyOf(const b2Contact& contact);

    const PhysicsWorld& world_;
    std::unordered_map<PairKey, int, PairHash> touching_;
    std::unordered_set<PairKey, PairHash> grace_;
    std::vector<ContactEvent> events_;
    bool rebuilding_ = false;
};

}  // namespace engine
