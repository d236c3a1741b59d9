/*
 * Keeps a Box2D world in line with the scene's bodies and colliders, steps it and reports contacts
 * to scripts. Collider changes are queued by MarkDirty and carried out by Sync, which runs before
 * each step and each query. After a step, positions go back to the transforms, and then the
 * gathered contacts are delivered. Transform.hasChanged links the two directions: Sync reads and
 * clears it, and the write-back clears it so that the simulation's own moves are not read as moves
 * by code. Mass is set explicitly, with fixtures at density 0, so changes to fixtures or body type
 * must be followed by UpdateMass.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_gatherer.h"
#include "engine/physics/convex_piece.h"
#include "engine/physics/mass_properties.h"
#include "engine/physics/piece_merge.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_placement.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace engine {

static_assert(kPhysicsMaxPolygonVertices == b2_maxPolygonVertices);
static_assert(kPhysicsLinearSlop == b2_linearSlop);
// Six floats without padding, so comparing and copying placements as bytes touches nothing but
// their values.
static_assert(sizeof(Placement2D) == 6 * sizeof(float));

namespace {

constexpr float kGravityY = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kLongestRay = 1.0e5f;  // an "infinite" ray, far beyond any level

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

template <class T>
void Erase(std::vector<T*>& list, const T& item) {
    std::erase(list, &item);
}

// The climb starts at the collider's own object, so a body there wins over one on a parent. Null
// means the collider is static.
Rigidbody2D* NearestBody(const Collider2D& collider) {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody2D>()) {
            return body;
        }
    }
    return nullptr;
}

bool InMask(const Collider2D& collider, std::int32_t mask) {
    // Unsigned, so the shift brings in zeros. With mask ~4, layer 2 gives 0 and layer 3 gives 1.
    // The layer must be 0..31.
    auto bits = static_cast<std::uint32_t>(mask);
    return ((bits >> static_cast<unsigned>(collider.gameObject().layer())) & 1u) != 0;
}

// A fixture a query may report: on an enabled collider of an active object, in the mask.
Collider2D* Queryable(b2Fixture& fixture, std::int32_t mask) {
    Collider2D* c = ColliderOf(fixture);
    if (c == nullptr || !fixture.GetBody()->IsEnabled() || !c->isActiveAndEnabled() ||
        !InMask(*c, mask)) {
        return nullptr;
    }
    return c;
}

class PointQuery final : public b2QueryCallback {
  public:
    PointQuery(b2Vec2 point, std::int32_t mask) : point_(point), mask_(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = Queryable(*fixture, mask_);
        // Box2D reports fixtures whose enlarged bounding box meets the query box, so the exact
        // shape still has to be tested. The first match ends the query; among overlapping
        // colliders the tree order decides.
        if (c != nullptr && fixture->TestPoint(point_)) {
            found = c;
            return false;
        }
        return true;
    }
    Collider2D* found = nullptr;

  private:
    b2Vec2 point_;
    std::int32_t mask_;
};

class ClosestRay final : public b2RayCastCallback {
  public:
    explicit ClosestRay(std::int32_t mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = Queryable(*fixture, mask_);
        if (c == nullptr) {
            return -1.0f;  // ignore this fixture and go on
        }
        hit = c;
        hitPoint = FromB2(point);
        hitNormal = FromB2(normal);
        hitFraction = fraction;
        // Cuts the ray at this hit, so later reports can only be nearer and the last one stored is
        // the closest. Box2D does not report fixtures in order of distance.
        return fraction;
    }
    Collider2D* hit = nullptr;
    Vec2 hitPoint;
    Vec2 hitNormal;
    float hitFraction = 0.0f;

  private:
    std::int32_t mask_;
};

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner) : world(b2Vec2(0.0f, kGravityY)), gatherer(owner) {
        world.SetContactListener(&gatherer);
        world.SetContactFilter(&gatherer);
        // The default definition is a static body at the origin without rotation, so its local
        // space is world space and PlacementInWorld can be used for its fixtures as it is.
        b2BodyDef def;
        staticBody = world.CreateBody(&def);
    }
    b2World world;
    ContactGatherer gatherer;
    b2Body* staticBody = nullptr;  // carries every collider that has no Rigidbody2D
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(*this)) {
    hook_ = engine_.AddStageHook(
        Stage::FixedStep, [this] { Step(static_cast<float>(engine_.time().fixedDeltaTime)); });
}

// The hook captures this, so it must be gone before the object is.
PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveStageHook(hook_);
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::Step(float dt) {
    // The order matters: changes made by code go in before the solver runs, and transforms are
    // written before callbacks read them. Callbacks run after the Box2D step has returned, when
    // the world is no longer locked and bodies and fixtures may be changed.
    Sync();
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    ++stepCount_;
    WriteBack();
    Deliver();
}

void PhysicsWorld::Sync() {
    // Which body a collider sits on changes with the hierarchy, or when a body comes or goes
    // (AddBody and DestroyBody mark the colliders concerned).
    const bool reparented = Transform::parentChanges() != parentChangesSeen_;
    parentChangesSeen_ = Transform::parentChanges();
    // Both passes only mark colliders; the rebuild follows once the body and static lists have
    // been walked, because it changes those lists. The flags are cleared last, since both passes
    // read them.
    SyncBodies(reparented);
    SyncStaticColliders(reparented);
    RebuildDirty();
    ClearChangedFlags();
}

void PhysicsWorld::SyncBodies(bool reparented) {
    for (Rigidbody2D* rb : bodies_) {
        Transform& t = rb->transform();
        // A changed transform places the body directly and leaves its velocity alone.
        bool moved = t.hasChanged;
        if (moved && rb->body_ != nullptr) {
            Vec3 p = t.position();
            if (!PlaceWithinBound(*rb, {p.x, p.y})) {
                continue;
            }
            rb->body_->SetTransform({p.x, p.y}, t.rotationZ() * mathf::kDeg2Rad);
            // A sleeping body is not simulated, so without this one moved into the air would hang
            // there.
            if (rb->bodyType_ != RigidbodyType2D::Static) {
                rb->body_->SetAwake(true);
            }
        }
        for (Collider2D* c : rb->colliders_) {
            // The placement depends on both transforms, so a change to either calls for a check. A
            // child carried along by its body normally keeps its placement and its fixtures.
            if (!(moved || c->transform().hasChanged)) {
                continue;
            }
            // The climb through the parents is needed only when some parent link has changed since
            // the last Sync.
            if (reparented && NearestBody(*c) != rb) {
                MarkDirty(*c);  // moved under another body
                continue;
            }
            if (!KeepsPlacement(*c, PlacementInBody(c->transform(), t))) {
                MarkDirty(*c);
            }
        }
    }
}

void PhysicsWorld::SyncStaticColliders(bool reparented) {
    for (Collider2D* c : staticColliders_) {
        if (!c->transform().hasChanged) {
            continue;
        }
        // Static fixtures are stored in world space, so a move of the collider means a rebuild, as
        // does a body that now stands above it.
        if ((reparented && NearestBody(*c) != nullptr) ||
            !KeepsPlacement(*c, PlacementInWorld(c->transform()))) {
            MarkDirty(*c);
        }
    }
}

bool PhysicsWorld::KeepsPlacement(const Collider2D& c, const Placement2D& now) {
    // An exact comparison by bytes: the smallest difference counts, and so does 0.0 against -0.0,
    // at the cost of one extra rebuild. A NaN equals itself here, unlike with ==.
    return std::memcmp(&now, c.placement_, sizeof(c.placement_)) == 0;
}

void PhysicsWorld::ClearChangedFlags() {
    for (Rigidbody2D* rb : bodies_) {
        rb->transform().hasChanged = false;
        for (Collider2D* c : rb->colliders_) {
            c->transform().hasChanged = false;
        }
    }
    for (Collider2D* c : staticColliders_) {
        c->transform().hasChanged = false;
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        // Static bodies are not moved by the step, and disabled ones are not simulated, so their
        // transforms stay the authority.
        if (rb->body_ == nullptr || rb->bodyType_ == RigidbodyType2D::Static ||
            !rb->body_->IsEnabled()) {
            continue;
        }
        Transform& t = rb->transform();
        b2Vec2 p = rb->body_->GetPosition();
        if (!PlaceWithinBound(*rb, {p.x, p.y})) {
            continue;  // the transform keeps the last place inside
        }
        // The simulation has no depth, so z is kept from the transform.
        t.SetPositionAndRotation({p.x, p.y, t.position().z},
                                 rb->body_->GetAngle() * mathf::kRad2Deg);
        // Left set, the flag would make the next Sync place and wake the body again, and it could
        // not stay asleep.
        t.hasChanged = false;
        for (Collider2D* c : rb->colliders_) {
            c->transform().hasChanged = false;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Contact delivery

namespace {

void CollectReceivers(GameObject& go, std::vector<Ref<ScriptBehaviour>>& out) {
    for (const auto& c : go.components()) {
        if (auto* mono = dynamic_cast<ScriptBehaviour*>(c.get())) {
            // Held as references rather than pointers, because a callback may destroy a behaviour
            // later in the list.
            out.emplace_back(*mono);
        }
    }
}

// Behaviours on the object carrying `own`'s body, then on `own`'s object when that differs.
std::vector<Ref<ScriptBehaviour>> ReceiversOf(Collider2D& own) {
    std::vector<Ref<ScriptBehaviour>> out;
    GameObject* bodyObject =
        own.attachedRigidbody() != nullptr ? &own.attachedRigidbody()->gameObject() : nullptr;
    if (bodyObject != nullptr) {
        CollectReceivers(*bodyObject, out);
    }
    // Without this test, scripts on an object with both body and collider would be called twice. A
    // static collider has no body object, so its own object is used.
    if (bodyObject != &own.gameObject()) {
        CollectReceivers(own.gameObject(), out);
    }
    return out;
}

}  // namespace

void PhysicsWorld::Deliver() {
    // The events are taken out first, so the loop works on its own list whatever the callbacks do
    // to the world.
    std::vector<ContactEvent> events = impl_->gatherer.TakeEvents();
    auto deliverSide = [this](const Ref<Collider2D>& ownRef, const Ref<Collider2D>& otherRef,
                              const ContactEvent& event, float normalSign) {
        Collider2D* own = ownRef.Get();
        Collider2D* other = otherRef.Get();
        // Either collider may have been destroyed by a callback for an earlier event; this side is
        // then skipped altogether.
        if (own == nullptr || other == nullptr) {
            return;
        }
        std::vector<Ref<ScriptBehaviour>> receivers = ReceiversOf(*own);
        // A copy, because the same event is used again for the other side with the opposite sign.
        std::vector<ContactPoint2D> points = event.points;
        for (auto& p : points) {
            // With b above a, the event's normal (0, 1) reaches a as (0, -1) and b as (0, 1).
            p.normal = p.normal * normalSign;
        }
        Collision2D collision(*other, *own, std::move(points));
        for (const auto& receiverRef : receivers) {
            ScriptBehaviour* receiver = receiverRef.Get();
            // An earlier callback may have destroyed or switched off any party.
            if (receiver == nullptr || !ownRef || !otherRef ||
                !receiver->gameObject().activeInHierarchy()) {
                continue;
            }
            if (event.trigger) {
                engine_.SendTriggerEnter(*receiver, *otherRef.Get());
            } else {
                engine_.SendCollisionEnter(*receiver, collision);
            }
        }
    };
    for (const ContactEvent& event : events) {
        // Box2D's normal runs from a to b; each side gets the one pointing towards itself.
        deliverSide(event.a, event.b, event, -1.0f);
        deliverSide(event.b, event.a, event, 1.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Bodies

b2Body& PhysicsWorld::EnsureBody(Rigidbody2D& rb) {
    // Can be reached from AddBody or, when a collider is rebuilt first, from Rebuild. In the
    // second case registered_ is still false, so the body stays disabled until AddBody.
    if (rb.body_ != nullptr) {
        return *rb.body_;
    }
    Transform& t = rb.transform();
    Vec3 p = t.position();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = {p.x, p.y};
    def.angle = t.rotationZ() * mathf::kDeg2Rad;
    // Velocity set while there was no Box2D body is carried over here, as is the pending force
    // below.
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * mathf::kDeg2Rad;
    def.enabled = false;  // AddBody switches it on with the object
    def.userData.pointer = rb.id().Packed();
    rb.body_ = impl_->world.CreateBody(&def);
    ApplySettings(rb);
    UpdateMass(rb);
    if (rb.pendingForce_ != Vec2{}) {
        rb.body_->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
        // Cleared so that the force is applied once only, even if the body is destroyed and
        // created again.
        rb.pendingForce_ = {};
    }
    return *rb.body_;
}

void PhysicsWorld::ApplySettings(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body == nullptr) {
        return;
    }
    // SetType and SetFixedRotation make Box2D recompute the mass from fixture densities, which are
    // 0 here, so the explicit mass has to be put back.
    bool massReset = false;
    if (body->GetType() != ToB2(rb.bodyType_)) {
        body->SetType(ToB2(rb.bodyType_));
        massReset = true;
    }
    if (body->IsFixedRotation() != rb.freezeRotation_) {
        body->SetFixedRotation(rb.freezeRotation_);
        massReset = true;
    }
    body->SetGravityScale(rb.gravityScale_);
    body->SetLinearDamping(rb.drag_);
    body->SetAngularDamping(rb.angularDrag_);
    // All three must hold: simulation switched on, body added to the world, and position within
    // the bound.
    bool enabled = rb.simulated_ && rb.registered_ && !rb.outOfWorld_;
    if (body->IsEnabled() != enabled) {
        body->SetEnabled(enabled);
    }
    // A body that is not dynamic has mass 0 in Box2D and usually gets here; UpdateMass then
    // returns at once.
    if (massReset || body->GetMass() != rb.mass_) {
        UpdateMass(rb);
    }
}

void PhysicsWorld::UpdateMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body == nullptr || body->GetType() != b2_dynamicBody) {
        return;
    }
    // Solid pieces carry the mass; a body made only of triggers spreads it over those.
    MassProperties solid;
    MassProperties all;
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        // Despite its name, `all` receives the triggers only. It is used just when the solid
        // pieces have no area.
        MassProperties& target = f->IsSensor() ? all : solid;
        if (f->GetType() == b2Shape::e_circle) {
            auto* circle = static_cast<b2CircleShape*>(f->GetShape());
            target.AddCircle(FromB2(circle->m_p), circle->m_radius);
        } else if (f->GetType() == b2Shape::e_polygon) {
            auto* polygon = static_cast<b2PolygonShape*>(f->GetShape());
            Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < polygon->m_count; ++i) {
                pts[i] = FromB2(polygon->m_vertices[i]);
            }
            target.AddPolygon({pts, static_cast<std::size_t>(polygon->m_count)});
        }
    }
    const MassProperties& shape = solid.area() > 0.0 ? solid : all;
    b2MassData data;
    data.mass = rb.mass_;
    data.center = ToB2(shape.centroid());
    // Zero inertia makes Box2D leave the body without rotational response; it stays so with no
    // shape area or with frozen rotation.
    data.I = 0.0f;
    if (shape.area() > 0.0 && !rb.freezeRotation_) {
        // Box2D takes the inertia about the body origin and subtracts m*|c|^2 in float; keep the
        // difference positive there, as it asserts on it.
        double aboutCentroid = rb.mass_ / shape.area() * shape.inertiaAboutCentroid();
        float shift = data.mass * b2Dot(data.center, data.center);
        float total = static_cast<float>(aboutCentroid + static_cast<double>(shift));
        // With shift 16777216 and a central inertia of 0.3, the float sum rounds back to 16777216
        // and the difference is 0. One step up gives 16777218, and the difference is 2.
        for (int i = 0; i < 4 && !(total - shift > 0.0f); ++i) {
            total = std::nextafter(std::max(total, shift), FLT_MAX);
        }
        data.I = total - shift > 0.0f ? total : 0.0f;
    }
    body->SetMassData(&data);
}

// A body beyond the world bound (or at a position that is not finite) is taken out of the
// simulation, once logged, until its transform brings it back inside. False while it is out.
bool PhysicsWorld::PlaceWithinBound(Rigidbody2D& rb, Vec2 position) {
    const bool inside = std::fabs(position.x) <= kPhysicsWorldBound &&
                        std::fabs(position.y) <= kPhysicsWorldBound;  // false for NaN
    // The state has not changed, so nothing is logged or applied: a body that stays outside gives
    // false == false here and returns false.
    if (inside == !rb.outOfWorld_) {
        return inside;
    }
    // Must be set before ApplySettings, which reads it to switch the body on or off.
    rb.outOfWorld_ = !inside;
    if (!inside) {
        Log::Warning(fmt::format(
            "Rigidbody2D on '{}' is at ({}, {}), beyond the world bound of {} units: it is taken "
            "out of the simulation until it is moved back.",
            rb.gameObject().name(), position.x, position.y, kPhysicsWorldBound));
    }
    ApplySettings(rb);
    return inside;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    b2Body& body = EnsureBody(rb);
    if (!rb.registered_) {
        rb.registered_ = true;
        bodies_.push_back(&rb);
    }
    Transform& t = rb.transform();
    Vec3 p = t.position();
    if (PlaceWithinBound(rb, {p.x, p.y})) {
        // An existing body may have been disabled while its transform moved, so it is placed
        // afresh.
        body.SetTransform({p.x, p.y}, t.rotationZ() * mathf::kDeg2Rad);
    }
    // PlaceWithinBound applies settings only on crossing the bound, so this call is what enables
    // the body now that registered_ is true.
    ApplySettings(rb);
    // Colliders already built under this object (static, or on a body further up) move here.
    std::vector<Collider2D*> colliders;
    rb.gameObject().GetComponentsInChildren(colliders);
    for (Collider2D* c : colliders) {
        // Colliders under a nested body have that one as their nearest and are left alone.
        if (c->registered_ && c->attachedRigidbody() != &rb && NearestBody(*c) == &rb) {
            MarkDirty(*c);
        }
    }
}

// Only takes the body out of the simulation. The Box2D body and its fixtures stay, so AddBody can
// enable them again without a rebuild.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (rb.registered_) {
        rb.registered_ = false;
        Erase(bodies_, rb);
    }
    if (rb.body_ != nullptr) {
        rb.body_->SetEnabled(false);
    }
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    RemoveBody(rb);
    auto colliders = std::move(rb.colliders_);
    rb.colliders_.clear();
    for (Collider2D* c : colliders) {
        // Must come before the Box2D body is destroyed, which would free its fixtures and leave
        // the collider with dangling pointers.
        DestroyFixtures(*c);
        c->attachedBody_ = {};
        c->listed_ = false;
        MarkDirty(*c);  // finds the next body up, or becomes static
    }
    if (rb.body_ != nullptr) {
        impl_->world.DestroyBody(rb.body_);
        rb.body_ = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::AddCollider(Collider2D& c) {
    c.registered_ = true;
    MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    // Read first, because DetachFromBody clears the link and the body's mass must still be
    // updated.
    Rigidbody2D* body = c.attachedRigidbody();
    DestroyFixtures(c);
    DetachFromBody(c);
    // An entry left in the dirty list is skipped by RebuildDirty while this is false. If the
    // collider is added again before then, the same entry does the rebuild.
    c.registered_ = false;
    if (body != nullptr) {
        UpdateMass(*body);
    }
}

void PhysicsWorld::MarkDirty(Collider2D& c) {
    // The flag keeps each collider in the list once, however many changes come before the next
    // Sync.
    if (!c.registered_ || c.dirty_) {
        return;
    }
    c.dirty_ = true;
    dirty_.emplace_back(c);
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) {
        f->GetBody()->DestroyFixture(f);
    }
    c.fixtures_.clear();
    c.piecesTaken_ = 0;
}

void PhysicsWorld::DetachFromBody(Collider2D& c) {
    if (!c.listed_) {
        return;
    }
    // No id means the static list. An id whose body no longer exists leaves no list to erase from.
    if (c.attachedBody_.IsNone()) {
        Erase(staticColliders_, c);
    } else if (Rigidbody2D* body = c.attachedRigidbody()) {
        Erase(body->colliders_, c);
    }
    c.attachedBody_ = {};
    c.listed_ = false;
}

void PhysicsWorld::RebuildDirty() {
    if (dirty_.empty()) {
        return;
    }
    std::vector<Ref<Collider2D>> work;
    // Colliders marked during the rebuild go into the emptied member list and wait for the next
    // Sync, so this loop's list does not change under it.
    work.swap(dirty_);
    std::vector<Rigidbody2D*> touched;
    // Destroying a touching fixture makes Box2D report the end of its contact, so the gatherer is
    // told while such reports come from rebuilding.
    impl_->gatherer.SetRebuilding(true);
    for (const auto& ref : work) {
        Collider2D* c = ref.Get();
        if (c == nullptr) {
            continue;
        }
        c->dirty_ = false;
        if (!c->registered_) {
            continue;
        }
        // A collider that changes bodies alters the mass distribution of both, so the old one is
        // noted before Rebuild and the new one after.
        if (Rigidbody2D* old = c->attachedRigidbody()) {
            touched.push_back(old);
        }
        Rebuild(*c);
        if (Rigidbody2D* now = c->attachedRigidbody()) {
            touched.push_back(now);
        }
    }
    impl_->gatherer.SetRebuilding(false);
    std::sort(touched.begin(), touched.end());
    // A body with several rebuilt colliders gets its mass computed once, after the last of them.
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (Rigidbody2D* rb : touched) {
        UpdateMass(*rb);
    }
}

void PhysicsWorld::Rebuild(Collider2D& c) {
    DestroyFixtures(c);
    Rigidbody2D* body = NearestBody(c);
    // The lists are touched only for a first build or a change of body; a plain change of shape
    // keeps the entry.
    if (!c.listed_ || c.attachedRigidbody() != body) {
        DetachFromBody(c);
        c.attachedBody_ = body != nullptr ? body->id() : ObjectId{};
        c.listed_ = true;
        if (body != nullptr) {
            body->colliders_.push_back(&c);
        } else {
            staticColliders_.push_back(&c);
        }
    }
    Placement2D placement = body != nullptr ? PlacementInBody(c.transform(), body->transform())
                                            : PlacementInWorld(c.transform());
    // Remembered for KeepsPlacement, which decides at a later Sync whether the fixtures still fit.
    std::memcpy(c.placement_, &placement, sizeof(c.placement_));
    std::vector<ShapePiece> pieces;
    c.BuildPieces(pieces);
    for (ShapePiece& piece : pieces) {
        for (Vec2& p : piece.points) {
            // Pieces arrive in the collider's space, while fixtures need the body's space, or
            // world space for the static body.
            p = placement.Apply(p);
        }
        piece.center = placement.Apply(piece.center);
        piece.radius *= placement.RadiusScale();
    }
    CreatePieces(c, body != nullptr ? EnsureBody(*body) : *impl_->staticBody, pieces);
}

void PhysicsWorld::CreatePieces(Collider2D& c, b2Body& target,
                                const std::vector<ShapePiece>& pieces) {
    std::string warnings;
    auto warn = [&](const ShapePiece& piece, PieceProblem problem) {
        std::string which = piece.path >= 0 ? fmt::format("path {}", piece.path) : "the shape";
        warnings += fmt::format("{}{} on '{}': {} left out: {}.", warnings.empty() ? "" : " ",
                                c.TypeName(), c.gameObject().name(), which, Describe(problem));
    };
    b2FixtureDef def;
    def.density = 0.0f;  // the body's mass is set explicitly (UpdateMass)
    def.friction = c.friction();
    def.isSensor = c.isTrigger();
    def.userData.pointer = FixtureTag(c);
    std::vector<ConvexPolygon> polygons;
    c.piecesTaken_ = 0;
    for (const ShapePiece& piece : pieces) {
        // A problem found while building the piece takes precedence over the checks made here on
        // the placed points.
        PieceProblem problem = piece.problem;
        if (problem == PieceProblem::None) {
            problem = piece.kind == ShapePiece::Kind::Circle
                          ? CheckCircle(piece.center, piece.radius)
                          : CheckConvexPiece(piece.points);
        }
        // A bad piece is left out alone, and the others still become fixtures.
        if (problem != PieceProblem::None) {
            warn(piece, problem);
            continue;
        }
        // Counted before merging: two squares that merge into one rectangle give PieceCount 2 and
        // ShapeCount 1.
        ++c.piecesTaken_;
        if (piece.kind == ShapePiece::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = ToB2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
            // CreateFixture clones the shape, so the local circle may go out of scope.
            c.fixtures_.push_back(target.CreateFixture(&def));
        } else {
            ConvexPolygon& polygon = polygons.emplace_back();
            std::copy(piece.points.begin(), piece.points.end(), polygon.points.begin());
            polygon.count = piece.points.size();
        }
    }
    // Polygons are collected first because merging needs the whole set; fewer fixtures then also
    // mean fewer inner edges.
    for (const ConvexPolygon& merged : MergeConvexPieces(polygons)) {
        b2Vec2 pts[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < merged.count; ++i) {
            pts[i] = ToB2(merged.points[i]);
        }
        b2PolygonShape polygon;
        polygon.Set(pts, static_cast<int32>(merged.count));
        def.shape = &polygon;
        c.fixtures_.push_back(target.CreateFixture(&def));
    }
    // The same text is logged once, not at every rebuild. A clean rebuild stores the empty text,
    // so a problem that comes back is logged again.
    if (warnings != c.lastWarning_) {
        if (!warnings.empty()) {
            Log::Warning(warnings);
        }
        c.lastWarning_ = std::move(warnings);
    }
}

std::size_t PhysicsWorld::PieceCount(const Collider2D& collider) const {
    return collider.piecesTaken_;
}

std::size_t PhysicsWorld::ShapeCount(const Collider2D& collider) const {
    return collider.fixtures_.size();
}

// ---------------------------------------------------------------------------------------------
// Queries and layers

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, std::int32_t layerMask) {
    Sync();
    if (!Finite(point)) {
        return nullptr;
    }
    PointQuery query(ToB2(point), layerMask);
    b2AABB box;
    // The margin only gives the box some size. At x = 100 it rounds away, and the resulting point
    // box still overlaps the boxes around it.
    box.lowerBound = {point.x - FLT_EPSILON, point.y - FLT_EPSILON};
    box.upperBound = {point.x + FLT_EPSILON, point.y + FLT_EPSILON};
    impl_->world.QueryAABB(&query, box);
    return query.found;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   std::int32_t layerMask) {
    float length = direction.Magnitude();
    // Written as !(length > 0) so that a NaN length is refused along with zero.
    if (!Finite(origin) || !Finite(direction) || !(length > 0.0f) || std::isnan(distance)) {
        return {};
    }
    Vec2 dir = direction / length;
    // Box2D reports no hit for a ray that starts inside a shape; we do, at distance 0.
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
        return {inside, origin, -dir, 0.0f, 0.0f};
    }
    if (!(distance > 0.0f)) {
        return {};
    }
    float reach = std::min(distance, kLongestRay);
    ClosestRay ray(layerMask);
    impl_->world.RayCast(&ray, ToB2(origin), ToB2(origin + dir * reach));
    if (ray.hit == nullptr) {
        return {};
    }
    // Box2D's fraction is relative to reach, not distance. With distance 200000, reach is 100000
    // and a hit at 0.5 gives distance 50000 and fraction 0.25. An infinite ray gives fraction 0.
    return {ray.hit, ray.hitPoint, ray.hitNormal, ray.hitFraction * reach,
            ray.hitFraction * reach / distance};
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    // A set bit means the pair is ignored, so zeroed rows let all layers collide. The layers are
    // not checked here and must be 0..31.
    return ((ignoredPairs_[layer1] >> static_cast<unsigned>(layer2)) & 1u) == 0;
}

namespace {
void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        throw ArgumentOutOfRangeException(name, std::to_string(layer),
                                          "A layer must be between 0 and 31.");
    }
}
}  // namespace

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return !LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before anything is written, so an exception leaves the table
    // unchanged.
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    // Both rows are written to keep the table symmetric: layers 3 and 5 use bit 5 of row 3 and bit
    // 3 of row 5.
    auto set = [ignore](std::uint32_t& row, int bit) {
        std::uint32_t mask = std::uint32_t{1} << static_cast<unsigned>(bit);
        row = ignore ? row | mask : row & ~mask;
    };
    set(ignoredPairs_[layer1], layer2);
    set(ignoredPairs_[layer2], layer1);
    // Existing contacts are filtered again at the next step.
    for (b2Body* b = impl_->world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            // Refilter also touches the fixture's broad-phase proxies, so overlapping pairs that
            // were ignored can make contact again.
            f->Refilter();
        }
    }
}

}  // namespace engine
