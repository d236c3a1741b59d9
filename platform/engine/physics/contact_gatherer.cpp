/*
 * Turns Box2D's per-fixture contact callbacks into one event per collider pair. Fixtures carry
 * packed collider ids rather than pointers, so a destroyed collider is looked up as nullptr.
 * BeginContact and EndContact keep the count of touching pieces, and TakeEvents empties the queue
 * once per step.
 */
#include "engine/physics/contact_gatherer.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {

static_assert(sizeof(std::uintptr_t) >= sizeof(std::uint64_t),
              "fixture user data carries a whole object id");

Collider2D* ColliderOf(const b2Fixture& fixture) {
    std::uint64_t packed = const_cast<b2Fixture&>(fixture).GetUserData().pointer;
    // Low half first: 0x0000000200000005 unpacks to {5, 2}. This must mirror the layout of
    // ObjectId::Packed.
    ObjectId id{static_cast<std::uint32_t>(packed & 0xFFFFFFFFu),
                static_cast<std::uint32_t>(packed >> 32)};
    // An id names exactly one object for its whole life, and fixtures only carry collider ids.
    return static_cast<Collider2D*>(Object::Find(id));
}

std::uintptr_t FixtureTag(const Collider2D& collider) {
    return collider.id().Packed();
}

bool ContactGatherer::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    Collider2D* a = ColliderOf(*fixtureA);
    Collider2D* b = ColliderOf(*fixtureB);
    if (a == nullptr || b == nullptr) {
        return false;
    }
    return world_.LayersCollide(a->gameObject().layer(), b->gameObject().layer());
}

ContactGatherer::PairKey ContactGatherer::KeyOf(const b2Contact& contact) {
    auto& c = const_cast<b2Contact&>(contact);
    std::uint64_t a = c.GetFixtureA()->GetUserData().pointer;
    std::uint64_t b = c.GetFixtureB()->GetUserData().pointer;
    // Sorting the ids gives a pair the same key whichever fixture Box2D lists first.
    return {std::min(a, b), std::max(a, b)};
}

void ContactGatherer::BeginContact(b2Contact* contact) {
    PairKey key = KeyOf(*contact);
    // Counted before any early return, so that each end finds its begin. A box resting on two
    // pieces of one floor counts 1, then 2, and only the first goes on.
    if (++touching_[key] != 1) {
        return;  // the pair already touches through another piece
    }
    if (grace_.erase(key) > 0) {
        return;  // touching again after a rebuild: not a new contact
    }
    Collider2D* a = ColliderOf(*contact->GetFixtureA());
    Collider2D* b = ColliderOf(*contact->GetFixtureB());
    if (a == nullptr || b == nullptr) {
        return;
    }
    ContactEvent event{
        a, b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), {}};
    if (!event.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Only the first pointCount entries of the world manifold are filled in.
        int count = contact->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i) {
            event.points.push_back({{manifold.points[i].x, manifold.points[i].y},
                                    {manifold.normal.x, manifold.normal.y},
                                    manifold.separations[i]});
        }
    }
    events_.push_back(std::move(event));
}

void ContactGatherer::EndContact(b2Contact* contact) {
    // Works from the ids alone, so the count stays right even if a collider is already destroyed.
    PairKey key = KeyOf(*contact);
    auto it = touching_.find(key);
    if (it == touching_.end()) {
        return;
    }
    if (--it->second > 0) {
        return;
    }
    touching_.erase(it);
    if (rebuilding_) {
        grace_.insert(key);
    }
}

std::vector<ContactEvent> ContactGatherer::TakeEvents() {
    // Pairs that have not touched again by now lose their grace, and their next touch is a new
    // enter.
    grace_.clear();
    std::vector<ContactEvent> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace engine
