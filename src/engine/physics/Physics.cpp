/*
 * Mirrors registered colliders, rigid bodies and wheels into a Bullet world, steps it, and reads
 * poses, contacts and cast hits back. Registering only files a pointer and sets `dirty`; Sync
 * later builds the Bullet objects, at the start of a step or a cast. Step pushes transforms and
 * forces in, runs Bullet, writes dynamic poses back and fills `fresh` with the pairs now touching.
 * Deliver compares `fresh` with `touching` to pick enter, stay or exit, so each Step should be
 * followed by one Deliver. User pointers and indices on the Bullet objects lead from a Bullet
 * result back to the Collider or RigidBody.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The instance behind the static calls. While it is null, casts find nothing and
// IgnoreLayerCollision does nothing.
Physics* current = nullptr;

/// Bullet keeps contact points a little apart; closer than this counts as touching.
constexpr float kTouchDistance = 0.005f;
/// Allowed overlap at the start of a sphere cast.
constexpr float kSweepPenetration = 0.0f;

/// What a Bullet object stands for, as the pair filter needs it.
struct Side {
    // Null for a collider without a body. For a trigger riding on a body it is that body, while
    // `dynamic` stays false.
    RigidBody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    uint32_t layers = 0;  // one bit for each layer among its colliders
};

// Relies on the user index to know what the user pointer may be cast to, so both must be set
// before an object enters the world. The layer bits come from the second user index, which Sync
// and RebuildBody fill.
Side SideOf(const btCollisionObject* object) {
    Side side;
    if (object->getUserIndex() == kBodyObject) {
        side.body = static_cast<RigidBody*>(object->getUserPointer());
        side.dynamic = !side.body->isKinematic;
    } else if (object->getUserIndex() == kColliderObject) {
        auto* c = static_cast<Collider*>(object->getUserPointer());
        side.body = c->AttachedRigidBody();
        side.trigger = c->isTrigger;
    }
    side.layers = static_cast<uint32_t>(object->getUserIndex2());
    return side;
}

/// Keeps Bullet from pairing what can never report: a body with itself, two static things,
/// two kinematic ones, layers told to ignore each other. Triggers need a body on one side.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const LayerTable& ignored) : ignored(ignored) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Side a = SideOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Side b = SideOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        // Stops a trigger from pairing with the body it rides on. The null test matters: two
        // bodiless sides have equal pointers too, but are not the same body.
        if (a.body && a.body == b.body) return false;
        if (Ignored(a.layers, b.layers)) return false;
        // A body of either kind will do here, so a kinematic body sets off a static trigger,
        // though it would not pair with a static solid.
        if (a.trigger || b.trigger) return a.body || b.body;
        return a.dynamic || b.dynamic;
    }

    /// Whether every layer on one side ignores every layer on the other.
    bool Ignored(uint32_t a, uint32_t b) const {
        // A body without colliders has no layer bits. Without this test the loop below would find
        // no objection and call the pair ignored.
        if (!a || !b) return false;
        // Each turn handles the lowest set bit and then clears it. With a = 0b0110 and b = 0b1000,
        // both ignored[1] and ignored[2] must contain bit 3. If ignored[2] lacks it, the pair is
        // kept, because the broadphase can only take or drop whole objects.
        for (; a; a &= a - 1)
            if ((ignored[std::countr_zero(a)] & b) != b) return false;
        return true;
    }

    // A reference to the table in PhysicsImpl, so edits by IgnoreLayerCollision are seen here
    // without making a new filter.
    const LayerTable& ignored;
};

// Accepts null, because ColliderAt returns null for an object it cannot resolve.
bool Accepts(const Collider* c, const CastFilter& filter) {
    if (!c) return false;
    if (c->isTrigger && !filter.hitTriggers) return false;
    if (filter.ignoreBody && c->AttachedRigidBody() == filter.ignoreBody) return false;
    return (filter.mask & LayerBit(c->layer)) != 0;
}

RaycastHit MakeHit(Collider* c, Vec3 point, Vec3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
    hit.distance = distance;
    hit.collider = c;
    hit.body = c->AttachedRigidBody();
    // Behaviour of a compound hit: the object is the one that carries the body, even when the
    // collider sits on a child of it. `collider` still tells which part was hit.
    hit.object = hit.body ? &hit.body->GetObject() : &c->GetObject();
    return hit;
}

/// Collects ray hits that pass the filter: the nearest, or all of them.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const CastFilter& filter, btVector3 from, btVector3 to, bool all)
        : filter(filter), from(from), to(to), all(all) {}

    // A body can be ruled out here only as a whole. Its colliders may differ in layer, so mask and
    // trigger tests wait until addSingleResult knows which child was hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject)
            return static_cast<RigidBody*>(object->getUserPointer()) != filter.ignoreBody;
        return Accepts(static_cast<Collider*>(object->getUserPointer()), filter);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a convex child of a compound, Bullet passes the child's index as the triangle index.
        // Without shape info the -1 makes ColliderAt fall back to the first child.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderAt(r.m_collisionObject, child);
        // Returning the fraction unchanged keeps a rejected hit from shortening the ray, so what
        // lies behind it can still be found.
        if (!Accepts(c, filter)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const btVector3 point = from.lerp(to, r.m_hitFraction);
        const float distance = (point - from).length();
        // When collecting all hits the closest fraction is left alone, as lowering it would make
        // Bullet skip everything farther away.
        if (all) {
            hits.push_back(MakeHit(c, FromBt(point), FromBt(normal), distance));
        } else if (hits.empty() || distance < hits[0].distance) {
            hits.assign(1, MakeHit(c, FromBt(point), FromBt(normal), distance));
            // Shortens the ray for the rest of the test. A hit at fraction 0.25 of a 20 unit ray
            // gives distance 5, and Bullet need not look beyond that.
            m_closestHitFraction = r.m_hitFraction;
        }
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }

    CastFilter filter;
    btVector3 from, to;
    bool all;
    std::vector<RaycastHit> hits;
};

// Keeps only the nearest accepted hit of a swept shape. It filters in the same two stages as
// RayCollector: whole objects first, then the child that was hit.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const CastFilter& filter, btVector3 from, btVector3 to)
        : filter(filter), from(from), to(to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject)
            return static_cast<RigidBody*>(object->getUserPointer()) != filter.ignoreBody;
        return Accepts(static_cast<Collider*>(object->getUserPointer()), filter);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderAt(r.m_hitCollisionObject, child);
        if (!Accepts(c, filter) || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        // How far the shape's centre travels before touching, not the distance to the contact
        // point. Sweeping 10 units with a hit at 0.3 gives 3; for a sphere of radius 0.5 meeting a
        // wall head on, the contact point is 3.5 away.
        const float distance = (to - from).length() * r.m_hitFraction;
        // Bullet's own closest-hit callback takes m_hitPointLocal as a world position despite its
        // name, and so does this. The normal is the one that may need rotating.
        hit = MakeHit(c, FromBt(r.m_hitPointLocal), FromBt(normal), distance);
        found = true;
        return m_closestHitFraction;
    }

    CastFilter filter;
    btVector3 from, to;
    bool found = false;
    RaycastHit hit;
};

// The values index the tables in SendTrigger and SendCollision, so their order must match the
// order there.
enum class Phase { Enter, Stay, Exit };

/// Tells the objects that hear about a collider's contacts, its own and its body's, each of
/// their behaviours that has the callback.
template <class Arg>
void Notify(Collider& self, const char* callback, void (Behaviour::*method)(Arg), Arg arg,
            uint16_t lacking) {
    // One list for every call, nested ones included: a call collects its listeners at the end
    // and gives them back when done. A callback may add behaviours; those hear from the next
    // step on.
    static std::vector<Behaviour*> listeners;
    World& world = World::Get();
    // The second slot stays null when the collider sits on the body's own object; otherwise its
    // behaviours would hear the same contact twice.
    Object* objects[2] = {&self.GetObject(), nullptr};
    if (RigidBody* body = self.AttachedRigidBody(); body && &body->GetObject() != objects[0])
        objects[1] = &body->GetObject();
    for (Object* object : objects) {
        if (!object) continue;
        // Marks where this call's part of the shared list begins. If an outer call holds entries 0
        // to 2, a nested one starts at 3 and cuts the list back to 3 when done, leaving the outer
        // entries as they were.
        const size_t first = listeners.size();
        for (const auto& b : object->Behaviours())
            if (!b->Lacks(lacking)) listeners.push_back(b.get());
        // Goes by index because a nested call may grow the vector and move its storage, which
        // would invalidate an iterator. The reference taken inside is to the behaviour, not to the
        // slot, so it does not suffer from such a move.
        for (size_t i = first; i < listeners.size(); ++i) {
            Behaviour& b = *listeners[i];
            world.Call(b, callback, [&] { (b.*method)(arg); });
        }
        listeners.resize(first);
    }
}

void SendTrigger(Collider& self, Collider& other, Phase phase) {
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static constexpr void (Behaviour::*kMethods[])(Collider&) = {
        &Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay, &Behaviour::OnTriggerExit};
    static constexpr uint16_t kLacking[] = {
        Behaviour::kLacksTriggerEnter, Behaviour::kLacksTriggerStay, Behaviour::kLacksTriggerExit};
    const int i = static_cast<int>(phase);
    // The template argument is spelled out because deduction would get Collider& from the method
    // but plain Collider from `other`, and fail on the conflict.
    Notify<Collider&>(self, kNames[i], kMethods[i], other, kLacking[i]);
}

void SendCollision(Collider& self, const Collision& collision, Phase phase) {
    static constexpr const char* kNames[] = {"OnCollisionEnter", "OnCollisionStay",
                                             "OnCollisionExit"};
    static constexpr void (Behaviour::*kMethods[])(const Collision&) = {
        &Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay, &Behaviour::OnCollisionExit};
    static constexpr uint16_t kLacking[] = {Behaviour::kLacksCollisionEnter,
                                            Behaviour::kLacksCollisionStay,
                                            Behaviour::kLacksCollisionExit};
    const int i = static_cast<int>(phase);
    Notify<const Collision&>(self, kNames[i], kMethods[i], collision, kLacking[i]);
}

// Describes `other` as seen from the receiver, so the caller must pass the normal and velocity
// already turned to the receiver's point of view.
Collision CollisionWith(Collider& other, Vec3 point, Vec3 normal, Vec3 relativeVelocity,
                        float impulse) {
    Collision c;
    c.collider = &other;
    c.body = other.AttachedRigidBody();
    c.object = c.body ? &c.body->GetObject() : &other.GetObject();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relativeVelocity;
    c.impulse = impulse;
    return c;
}

/// Reports one pair to both sides.
void Send(const ContactPair& t, Phase phase, bool toA, bool toB) {
    if (t.trigger) {
        if (toA) SendTrigger(*t.a, *t.b, phase);
        if (toB) SendTrigger(*t.b, *t.a, phase);
        return;
    }
    if (toA)
        SendCollision(*t.a, CollisionWith(*t.b, t.point, t.normal, t.relativeVelocity, t.impulse),
                      phase);
    // The pair is stored from a's side, with the normal pointing from b to a. For b both vectors
    // flip: a resting on b has normal (0, 1, 0), and b is told (0, -1, 0). The impulse is a
    // magnitude and stays.
    if (toB)
        SendCollision(*t.b, CollisionWith(*t.a, t.point, -t.normal, -t.relativeVelocity, t.impulse),
                      phase);
}

// Velocity of the body's material at a world point, spin included. Plain collision objects, which
// are static colliders and triggers, are not btRigidBody and count as standing still.
Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* rb = btRigidBody::upcast(object);
    if (!rb) return Vec3(0);
    return FromBt(rb->getVelocityInLocalPoint(point - rb->getCenterOfMassPosition()));
}

}  // namespace

// ---- Shared helpers ----

Collider* ColliderAt(const btCollisionObject* object, int child) {
    // An object of its own stands for one collider, so the child index does not matter.
    if (object->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto& children = static_cast<RigidBody*>(object->getUserPointer())->state->children;
    if (children.empty()) return nullptr;
    // With three children, an index of 2 gives the last one, while -1 or 3 falls back to the
    // first. A body with no children has nothing to offer and gives null above.
    if (child < 0 || child >= static_cast<int>(children.size())) return children[0];
    return children[child];
}

// Searches the object itself first and then its parents, so the nearest body wins. Unregistered
// bodies are passed over, which lets a collider attach to one farther up.
RigidBody* BodyAbove(Object& object) {
    for (Object* o = &object; o; o = o->Parent())
        for (const auto& b : o->Behaviours())
            if (auto* body = dynamic_cast<RigidBody*>(b.get()); body && body->state->registered)
                return body;
    return nullptr;
}

// The centre goes through the full transform, scale included, but a Bullet pose holds only
// position and rotation. The size part of the scale is put into the shape in Sync.
btTransform ColliderPose(const Collider& c) {
    const Transform& t = c.GetTransform();
    return ToBt(t.TransformPoint(c.center), t.Rotation());
}

// Null until Sync has built the body, and again after it is unregistered, so callers need to test
// it.
btRigidBody* BulletBody(const RigidBody& b) {
    return b.state ? b.state->rb.get() : nullptr;
}

// ---- Physics ----

Physics::Physics() : impl(std::make_unique<PhysicsImpl>()) {
    if (current) log::Error("a second Physics was made; the newest one runs");
    current = this;
}

Physics::~Physics() {
    World::Get().RemoveSystem(this);
    impl.reset();
    // Leaves a newer instance in place. If A is made and then B, destroying A keeps B current;
    // destroying B leaves null and does not go back to A.
    if (current == this) current = nullptr;
}

Physics* Physics::Current() {
    return current;
}

void Physics::SetGravity(Vec3 gravity) {
    // Our copy is what Gravity() reads back; Bullet gets its own for the simulation.
    impl->gravity = gravity;
    impl->world.setGravity(ToBt(gravity));
}

Vec3 Physics::Gravity() const {
    return impl->gravity;
}

void Physics::Simulate(float seconds) {
    impl->Step(seconds);
}

void Physics::DeliverContacts() {
    impl->Deliver();
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                      uint32_t mask, bool hitTriggers, const RigidBody* ignoreBody) {
    if (!current) return false;
    return current->impl->Cast(origin, direction, maxDistance, hit,
                               CastFilter{mask, hitTriggers, ignoreBody});
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t mask, bool hitTriggers) {
    if (!current) return {};
    return current->impl->CastAll(origin, direction, maxDistance,
                                  CastFilter{mask, hitTriggers, nullptr});
}

// Writes both directions so that the table stays symmetric and PairFilter may test a pair from
// either side. For layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3. The mask with 31 keeps
// the row index inside the 32 rows.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!current) return;
    LayerTable& table = current->impl->ignoredLayers;
    const auto set = [&](int layer, int other) {
        if (ignore)
            table[layer & 31] |= LayerBit(other);
        else
            table[layer & 31] &= ~LayerBit(other);
    };
    set(a, b);
    set(b, a);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                         RaycastHit& hit, uint32_t mask, bool hitTriggers) {
    if (!current) return false;
    return current->impl->SphereCast(origin, radius, direction, maxDistance, hit,
                                     CastFilter{mask, hitTriggers, nullptr});
}

// ---- The Bullet side ----

PhysicsImpl::PhysicsImpl() : filter(std::make_unique<PairFilter>(ignoredLayers)) {
    world.setGravity(ToBt(gravity));
    // The pair cache keeps a plain pointer, so the filter has to exist for as long as the world
    // may look for pairs.
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    // Static things are placed by hand when they move; the rest is active and updated anyway.
    world.setForceUpdateAllAabbs(false);
}

PhysicsImpl::~PhysicsImpl() {
    PhysicsImpl& p = *this;
    // Behaviours outlive us in tests; leave them without anything that points into our world.
    for (Collider* c : p.colliders) {
        ColliderState& s = *c->state;
        // Bullet's world holds raw pointers, so each object is taken out before it is freed. The
        // same goes for the bodies below.
        if (s.object) p.world.removeCollisionObject(s.object.get());
        s.object.reset();
        // With this cleared, a later Unregister returns at once instead of looking for the
        // collider in lists that are gone.
        s.registered = false;
        s.body = nullptr;
        s.childIndex = -1;
    }
    for (RigidBody* b : p.bodies) {
        BodyState& s = *b->state;
        if (s.rb) p.world.removeRigidBody(s.rb.get());
        s.rb.reset();
        s.compound.reset();
        s.children.clear();
        s.registered = false;
    }
    for (WheelCollider* w : p.wheels) {
        w->registered = false;
        w->body = nullptr;
    }
}

// The order matters: Sync makes sure that each registered body has its Bullet counterpart, PreStep
// and PlaceOwnObject bring in what the game moved, wheels act before the solver runs, and poses
// and contacts are read last.
void PhysicsImpl::Step(float seconds) {
    PhysicsImpl& p = *this;
    p.Sync();
    for (RigidBody* b : p.bodies) p.PreStep(*b, seconds);
    for (Collider* c : p.colliders)
        if (c->state->object) p.PlaceOwnObject(*c);
    // The tally is finished before the first wheel steps, so the count does not depend on the
    // order of the wheels.
    for (RigidBody* b : p.bodies) b->state->brakingWheels = 0;
    for (WheelCollider* w : p.wheels)
        if (w->body && w->grounded && w->brakeTorque > 0) ++w->body->state->brakingWheels;
    for (WheelCollider* w : p.wheels) w->Step(p, seconds);

    p.world.stepSimulation(seconds, 0);  // exactly one step of `seconds`

    for (RigidBody* b : p.bodies) {
        BodyState& s = *b->state;
        // Kinematic bodies are led by their Transform, so nothing is written back to them.
        if (!s.rb || s.kinematic) continue;
        const btTransform& t = s.rb->getWorldTransform();
        const Quat rotation = FromBt(t.getRotation());
        // Bullet's origin is the centre of mass, so the offset is taken off again. With
        // centerOfMass (0, -0.5, 0), no rotation and a Bullet height of 2, the object is placed at
        // height 2.5.
        const Vec3 position = FromBt(t.getOrigin()) - rotation * s.centerOfMass;
        b->GetTransform().SetPositionAndRotation(position, rotation);
        // Remembers our own write. Otherwise PreStep would see a new version and treat it as a
        // teleport by the game.
        s.writtenVersion = b->GetTransform().Version();
    }
    // Has to come before GatherWheels, which adds to the map that Gather clears.
    p.Gather();
    p.GatherWheels(seconds);
}

void PhysicsImpl::Register(Collider& c) {
    ColliderState& s = *c.state;
    if (s.registered) return;
    s.registered = true;
    // A fresh id for each registration, so a collider switched off and on again does not match
    // pair keys from its earlier life.
    s.id = nextId++;
    colliders.push_back(&c);
    dirty = true;
}

void PhysicsImpl::Unregister(Collider& c) {
    ColliderState& s = *c.state;
    if (!s.registered) return;
    // Comes first, while the collider is still attached to its body, because the exit message
    // describes it to the other side.
    SendExits(c);
    if (s.object) world.removeCollisionObject(s.object.get());
    s.object.reset();
    if (s.body && s.childIndex >= 0) {
        BodyState& bs = *s.body->state;
        if (bs.compound) bs.compound->removeChildShape(s.shape.get());
        std::erase(bs.children, &c);
        // Closes the gap in the numbering: removing child 1 of 0, 1, 2 turns the old 2 into 1.
        for (size_t i = 0; i < bs.children.size(); ++i)
            bs.children[i]->state->childIndex = static_cast<int>(i);
        // The collider has just been erased from `children`, so the next Sync would find it equal
        // to `wanted`. This flag is what forces new mass properties, layer bits and child order.
        bs.needsRebuild = true;
    }
    // Freed only now that neither the own object nor the compound uses it. Registering again makes
    // Sync build a new shape with the scale of that moment.
    s.shape.reset();
    s.meshArray.reset();
    s.body = nullptr;
    s.childIndex = -1;
    s.registered = false;
    std::erase(colliders, &c);
    dirty = true;
}

void PhysicsImpl::Register(RigidBody& b) {
    BodyState& s = *b.state;
    if (s.registered) return;
    s.registered = true;
    s.needsRebuild = true;
    bodies.push_back(&b);
    dirty = true;
}

// The colliders stay registered and lose only their link to the body. The next Sync attaches them
// to a body farther up or makes them static.
void PhysicsImpl::Unregister(RigidBody& b) {
    BodyState& s = *b.state;
    if (!s.registered) return;
    if (s.rb) world.removeRigidBody(s.rb.get());
    for (Collider* c : colliders) {
        if (c->state->body != &b) continue;
        c->state->body = nullptr;
        c->state->childIndex = -1;
        if (c->state->object) {  // a trigger riding on the body: rebuilt as static
            world.removeCollisionObject(c->state->object.get());
            c->state->object.reset();
        }
    }
    for (WheelCollider* w : wheels)
        if (w->body == &b) w->body = nullptr;
    // The Bullet body points at the compound, so it goes first.
    s.rb.reset();
    s.compound.reset();
    s.children.clear();
    s.registered = false;
    std::erase(bodies, &b);
    dirty = true;
}

void PhysicsImpl::Register(WheelCollider& w) {
    if (w.registered) return;
    w.registered = true;
    wheels.push_back(&w);
    dirty = true;
}

void PhysicsImpl::Unregister(WheelCollider& w) {
    if (!w.registered) return;
    w.registered = false;
    w.body = nullptr;
    std::erase(wheels, &w);
    dirty = true;
}

// Casts call this as well as Step, so a collider switched on a moment ago can be hit without
// waiting for a step. It costs one test when nothing has changed.
void PhysicsImpl::Sync() {
    if (!dirty) return;
    dirty = false;
    // `wanted` is collected anew on each pass and compared with `children` below, which shows
    // additions, removals and moves between bodies alike.
    for (RigidBody* b : bodies) b->state->wanted.clear();
    for (Collider* c : colliders) {
        ColliderState& s = *c->state;
        RigidBody* body = BodyAbove(c->GetObject());
        s.trigger = c->isTrigger;
        if (!s.shape) {
            // A mirrored scale must not give negative sizes: (-2, 1, 1) becomes (2, 1, 1). The
            // scale is read only when a shape is made.
            const Vec3 scale = glm::abs(c->GetTransform().LossyScale());
            s.shape.reset(c->MakeShape(scale, s));
        }
        // Triggers keep an object of their own even on a body, since as a compound child they
        // would take part in its solid collisions and mass.
        const bool ownObject = s.trigger || !body;
        if (ownObject) {
            if (s.object && s.body != body) {
                world.removeCollisionObject(s.object.get());
                s.object.reset();
            }
            s.body = body;
            s.childIndex = -1;
            if (!s.object) {
                s.object = std::make_unique<btCollisionObject>();
                s.object->setCollisionShape(s.shape.get());
                s.object->setUserPointer(c);
                s.object->setUserIndex(kColliderObject);
                s.object->setUserIndex2(static_cast<int>(LayerBit(c->layer)));
                if (s.trigger) {
                    // No contact response makes it report overlaps without pushing anything.
                    s.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                                btCollisionObject::CF_KINEMATIC_OBJECT);
                    // Awake always, so that it sees resting bodies too.
                    s.object->forceActivationState(DISABLE_DEACTIVATION);
                } else {
                    s.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
                    s.object->forceActivationState(ISLAND_SLEEPING);
                }
                s.object->setWorldTransform(ColliderPose(*c));
                // The pose was set just above, so PlaceOwnObject can skip the collider until its
                // transform changes.
                s.seenVersion = c->GetTransform().Version();
                world.addCollisionObject(s.object.get());
            }
        } else {
            // A collider that used to stand alone now becomes part of a compound. Its old object
            // has to go, or the same shape would be in the world twice.
            if (s.object) {
                world.removeCollisionObject(s.object.get());
                s.object.reset();
            }
            s.body = body;
            body->state->wanted.push_back(c);
        }
    }
    for (RigidBody* b : bodies) {
        BodyState& s = *b->state;
        // The vectors are compared in order, since a child's position in the list is also its
        // index in the compound.
        if (s.needsRebuild || !s.rb || s.wanted != s.children) RebuildBody(*b);
        // Cleared for each body here so that the loop over the wheels below counts from zero.
        s.wheels = 0;
    }
    for (WheelCollider* w : wheels) {
        w->body = BodyAbove(w->GetObject());
        if (w->body) ++w->body->state->wheels;
    }
}

// Builds a new compound and mass properties from `wanted` and the body's current settings. An
// existing btRigidBody is reused, which preserves its velocity. It leaves the world and is added
// again because Bullet decides on adding how to treat a body, by its flags and mass.
void PhysicsImpl::RebuildBody(RigidBody& b) {
    BodyState& s = *b.state;
    if (s.rb) world.removeRigidBody(s.rb.get());
    s.children = s.wanted;
    // These copies are what PreStep compares against. It applies the same lower limit to the mass;
    // without that, a body with mass 0 would differ, and be rebuilt, at every step.
    s.mass = std::max(b.mass, kMinMass);
    s.kinematic = b.isKinematic;
    s.gravity = b.useGravity;
    s.centerOfMass = b.centerOfMass;
    s.needsRebuild = false;

    const Transform& t = b.GetTransform();
    const Vec3 position = t.Position();
    const Quat rotation = t.Rotation();
    const Quat inverse = glm::inverse(rotation);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.children.size()));
    uint32_t layers = 0;
    for (size_t i = 0; i < s.children.size(); ++i) {
        Collider& c = *s.children[i];
        const Transform& ct = c.GetTransform();
        // Child positions are in the body's frame, measured from the centre of mass. For an
        // unrotated body at (10, 0, 0) with centerOfMass (0, -0.5, 0), a collider centred at (10,
        // 1, 0) ends up at (0, 1.5, 0).
        const Vec3 local = inverse * (ct.TransformPoint(c.center) - position) - s.centerOfMass;
        compound->addChildShape(ToBt(local, inverse * ct.Rotation()), c.state->shape.get());
        // Must equal the child's place in the compound, because ColliderAt turns Bullet's child
        // index into a collider by it.
        c.state->childIndex = static_cast<int>(i);
        layers |= LayerBit(c.layer);
    }

    btVector3 inertia(0, 0, 0);
    if (!s.kinematic) {
        // An empty compound has no extent to work out an inertia from, and zero inertia would
        // leave the body unable to turn under torque. A mass of 10 gets 4 on each axis.
        if (s.children.empty()) {
            constexpr float kBareInertia = 0.4f;  // a solid ball of one metre
            inertia = btVector3(1, 1, 1) * (kBareInertia * s.mass);
        } else {
            compound->calculateLocalInertia(s.mass, inertia);
        }
    }
    const btTransform pose = ToBt(position + rotation * s.centerOfMass, rotation);
    if (!s.rb) {
        btRigidBody::btRigidBodyConstructionInfo info(s.kinematic ? 0 : s.mass, nullptr,
                                                      compound.get(), inertia);
        s.rb = std::make_unique<btRigidBody>(info);
        s.rb->setUserPointer(&b);
        s.rb->setUserIndex(kBodyObject);
        s.rb->setWorldTransform(pose);
        s.rb->setInterpolationWorldTransform(pose);
    } else {
        // The body is switched to the new compound before the old one is freed by the move into
        // s.compound below.
        s.rb->setCollisionShape(compound.get());
        s.rb->setMassProps(s.kinematic ? 0 : s.mass, inertia);
        s.rb->setWorldTransform(pose);
        s.rb->setInterpolationWorldTransform(pose);
    }
    s.compound = std::move(compound);
    s.rb->setUserIndex2(static_cast<int>(layers));
    int flags = s.rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (s.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    s.rb->setCollisionFlags(flags);
    // Wakes a dynamic body, as its shape or mass may no longer suit the rest it was in. Kinematic
    // ones never sleep, so their moves keep being noticed.
    s.rb->forceActivationState(s.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    s.rb->setDeactivationTime(0);
    // Has to be settled before addRigidBody, which gives the body the world's gravity unless this
    // flag is set.
    int rbFlags = s.rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!s.gravity) rbFlags |= BT_DISABLE_WORLD_GRAVITY;
    s.rb->setFlags(rbFlags);
    // Drag is ours (PreStep), in the form the game's tuning expects.
    s.rb->setDamping(0, 0);
    // The world-space inertia depends on both the new mass properties and the rotation set above.
    s.rb->updateInertiaTensor();
    world.addRigidBody(s.rb.get());
    // The flag only keeps new gravity from being set; a body that had gravity before would keep
    // the old value.
    if (!s.gravity) s.rb->setGravity(btVector3(0, 0, 0));
    // The pose came from this version of the transform, so PreStep need not treat it as moved.
    s.writtenVersion = t.Version();
}

void PhysicsImpl::PlaceOwnObject(Collider& c) {
    ColliderState& s = *c.state;
    const uint64_t version = c.GetTransform().Version();
    // A collider that has not moved costs one comparison per step.
    if (version == s.seenVersion) return;
    s.seenVersion = version;
    s.object->setWorldTransform(ColliderPose(c));
    // Triggers stay awake, and Bullet refreshes their bounds with the bodies'.
    if (!s.trigger) world.updateSingleAabb(s.object.get());
}

void PhysicsImpl::PreStep(RigidBody& b, float dt) {
    BodyState& s = *b.state;
    // Settings are plain fields that the game may change at any time, so they are compared with
    // the copies from the last rebuild. RebuildBody then uses `wanted`, which still holds the list
    // from the last Sync.
    if (std::max(b.mass, kMinMass) != s.mass || b.isKinematic != s.kinematic ||
        b.useGravity != s.gravity || b.centerOfMass != s.centerOfMass)
        RebuildBody(b);
    btRigidBody& rb = *s.rb;
    const Transform& t = b.GetTransform();
    const btTransform pose = ToBt(t.Position() + t.Rotation() * s.centerOfMass, t.Rotation());
    if (s.kinematic) {
        rb.setWorldTransform(pose);  // Bullet derives the kinematic velocity from the move
        return;
    }
    if (t.Version() != s.writtenVersion) {  // moved by the game: teleport
        rb.setWorldTransform(pose);
        rb.setInterpolationWorldTransform(pose);
        // A sleeping body would otherwise hang where it was put, without falling.
        rb.activate(true);
        s.writtenVersion = t.Version();
    }
    // Dividing, rather than multiplying by 1 - dt * drag, keeps the factor between 0 and 1 for
    // large drag as well, so the velocity never reverses. With dt 0.02 and drag 2 it is 1 / 1.04,
    // about 0.96.
    if (b.drag > 0) rb.setLinearVelocity(rb.getLinearVelocity() * (1.0f / (1.0f + dt * b.drag)));
    if (b.angularDrag > 0)
        rb.setAngularVelocity(rb.getAngularVelocity() * (1.0f / (1.0f + dt * b.angularDrag)));
    // Added to the velocity directly, without regard to inertia, and cleared at once so that it
    // acts for one step only.
    if (s.angularAcceleration != Vec3(0)) {
        rb.setAngularVelocity(rb.getAngularVelocity() + ToBt(s.angularAcceleration * dt));
        s.angularAcceleration = Vec3(0);
    }
    // The relative force turns with the body; constantTorque is applied in world axes. Bullet
    // clears its forces after a step, so they are given again each time.
    const Vec3 force = b.constantForce + t.Rotation() * b.constantRelativeForce;
    if (force != Vec3(0) || b.constantTorque != Vec3(0)) {
        rb.applyCentralForce(ToBt(force));
        rb.applyTorque(ToBt(b.constantTorque));
        rb.activate();
    }
}

void PhysicsImpl::Gather() {
    fresh.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Distance is negative for overlap. Points at -0.01 and 0.004 count as touching; one
            // at 0.02 is merely near.
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* c0 = ColliderAt(o0, pt.m_index0);
            Collider* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // The lower id comes first, so a pair has one key whichever way round Bullet lists it.
            // Colliders 7 and 4 give the key {4, 7}, with 4 as `a`.
            const bool swap = c0->state->id > c1->state->id;
            const PairKey key = swap ? PairKey{c1->state->id, c0->state->id}
                                     : PairKey{c0->state->id, c1->state->id};
            auto [it, inserted] = fresh.try_emplace(key);
            ContactPair& t = it->second;
            // The first touching point fixes the pair's point, normal and velocity. Further
            // points, also from other manifolds of the same two colliders, only add to the
            // impulse.
            if (inserted) {
                t.a = swap ? c1 : c0;
                t.b = swap ? c0 : c1;
                t.trigger = c0->state->trigger || c1->state->trigger;
                const btVector3& p = pt.getPositionWorldOnB();
                t.point = FromBt(p);
                // Bullet's normal points from body1 towards body0.
                const Vec3 normal = FromBt(pt.m_normalWorldOnB);
                // The other side's velocity minus ours. If c0 falls at (0, -3, 0) onto static
                // ground this is (0, 3, 0), along the normal; both flip together when the sides
                // are swapped.
                const Vec3 relative = VelocityAt(o1, p) - VelocityAt(o0, p);
                t.normal = swap ? -normal : normal;
                t.relativeVelocity = swap ? -relative : relative;
            }
            t.impulse += pt.getAppliedImpulse();
        }
    }
}

void PhysicsImpl::GatherWheels(float seconds) {
    // Wheels are rays, so their body never touches what they stand on. On another body (a
    // platform that moves) the stand counts as a collision between the two, as a tyre's would.
    for (WheelCollider* w : wheels) {
        if (!w->grounded || !w->body || !w->hit.collider) continue;
        Collider* ground = w->hit.collider;
        const std::vector<Collider*>& own = w->body->state->children;
        // The body needs a solid collider to speak for the wheel, and the ground must be solid and
        // still registered.
        if (own.empty() || ground->state->trigger || !ground->state->registered) continue;
        RigidBody* under = ground->AttachedRigidBody();
        // Static ground is left out, and so is a wheel whose ray hit its own body.
        if (!under || under == w->body) continue;
        // The body's first collider stands in for the wheel, so several wheels on the same ground
        // collider share one pair.
        Collider* self = own.front();
        const bool swap = self->state->id > ground->state->id;
        Collider* a = swap ? ground : self;
        Collider* b = swap ? self : ground;
        auto [it, inserted] = fresh.try_emplace(PairKey{a->state->id, b->state->id});
        ContactPair& t = it->second;
        // If Gather or an earlier wheel already made the pair, its point and normal stay and only
        // the impulse grows.
        if (inserted) {
            t.a = a;
            t.b = b;
            t.point = w->hit.point;
            // From b towards a: up out of the ground when a is the wheel's body.
            t.normal = swap ? -w->hit.normal : w->hit.normal;
            const Vec3 wheelSide = w->body->PointVelocity(w->hit.point);
            const Vec3 groundSide = under->PointVelocity(w->hit.point);
            // Velocity of b's side minus a's, the same sense as in Gather.
            t.relativeVelocity = swap ? wheelSide - groundSide : groundSide - wheelSide;
        }
        // Force times time gives an impulse comparable to Bullet's: 3000 over 0.02 seconds adds
        // 60.
        t.impulse += w->hit.force * seconds;
    }
}

void PhysicsImpl::Deliver() {
    struct Event {
        PairKey key;
        ContactPair touch;
        Phase phase;
    };
    // Events are copied out first, because callbacks may unregister colliders and so change the
    // maps. If {4, 7} and {4, 9} touched before and {4, 9} and {5, 9} do now, the result is an
    // exit, a stay and an enter, with exits sent first.
    std::vector<Event> events;
    for (const auto& [key, t] : touching)
        if (!fresh.contains(key)) events.push_back({key, t, Phase::Exit});
    for (const auto& [key, t] : fresh)
        events.push_back({key, t, touching.contains(key) ? Phase::Stay : Phase::Enter});
    // Done before the first callback, so that a collider unregistered by one has its exits worked
    // out from the current pairs.
    touching.swap(fresh);
    fresh.clear();
    for (const Event& e : events) {
        // A callback may have switched a collider off; it sent its exits then.
        if (!e.touch.a->state->registered || !e.touch.b->state->registered) continue;
        // Catches a collider that a callback switched off and on again. It is registered once
        // more, but SendExits has erased the pair.
        if (e.phase != Phase::Exit && !touching.contains(e.key)) continue;
        Send(e.touch, e.phase, true, true);
    }
}

// Pairs leave both maps before anything is sent, because a callback may unregister further
// colliders and come back here. Cleaning `fresh` drops pairs gathered but not yet delivered, which
// would otherwise be reported with a collider that has left.
void PhysicsImpl::SendExits(Collider& c) {
    std::vector<ContactPair> ended;
    for (auto it = touching.begin(); it != touching.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            ended.push_back(it->second);
            it = touching.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(fresh, [&](const auto& kv) { return kv.second.a == &c || kv.second.b == &c; });
    // The leaving side is on its way out; only the one that stays hears of it.
    for (const ContactPair& t : ended) Send(t, Phase::Exit, t.b == &c, t.a == &c);
}

bool PhysicsImpl::Cast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                       const CastFilter& filter) {
    Sync();
    // A zero direction cannot be normalized. On this and on every other failure `hit` keeps what
    // the caller had in it.
    if (glm::length(direction) <= 0 || maxDistance <= 0) return false;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + glm::normalize(direction) * maxDistance);
    RayCollector collector(filter, from, to, false);
    world.rayTest(from, to, collector);
    if (collector.hits.empty()) return false;
    hit = collector.hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsImpl::CastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                             const CastFilter& filter) {
    Sync();
    if (glm::length(direction) <= 0 || maxDistance <= 0) return {};
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + glm::normalize(direction) * maxDistance);
    RayCollector collector(filter, from, to, true);
    world.rayTest(from, to, collector);
    // Bullet reports hits in the order it visits objects, not by distance. The stable sort leaves
    // equal distances in that order.
    std::stable_sort(
        collector.hits.begin(), collector.hits.end(),
        [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return collector.hits;
}

bool PhysicsImpl::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                             RaycastHit& hit, const CastFilter& filter) {
    Sync();
    if (glm::length(direction) <= 0 || maxDistance <= 0 || radius <= 0) return false;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + glm::normalize(direction) * maxDistance);
    // Lives on the stack, as Bullet needs it only during the sweep.
    btSphereShape sphere(radius);
    SweepCollector collector(filter, from, to);
    // Both poses have no rotation, so the sweep is a pure translation.
    btTransform start, end;
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(from);
    end.setOrigin(to);
    world.convexSweepTest(&sphere, start, end, collector, kSweepPenetration);
    if (!collector.found) return false;
    hit = collector.hit;
    return true;
}

}  // namespace engine
