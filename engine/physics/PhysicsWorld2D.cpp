/*
 * Keeps a Box2D world in step with the scene's rigidbodies and colliders, advances it and reports
 * contacts. Components join through slots into two entry lists; Sync then compares each entry with
 * its component and transform and touches Box2D only where something differs. Step runs Sync,
 * turns requested moves into velocities, solves, writes poses back and compares this step's sorted
 * pairs with the last step's to call enter, stay and exit handlers. Trigger pairs are found by a
 * sweep here instead of by Box2D, and kinematic bodies holding no solid fixture are moved here
 * too.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentChanges.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactHandler2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <tuple>

namespace engine::detail {
namespace {

// Pi over 180 and its inverse: components and transforms hold degrees, Box2D radians, so 90
// degrees becomes about 1.5708.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
// Box2D refuses shapes of no area; smaller parts are raised to this.
constexpr float kMinHalfExtent = 0.0025f;

// A static inside the function is made at its first use, so no other static's construction order
// matters. It stays empty until Get fills it.
std::unique_ptr<PhysicsWorld2D>& Instance() {
    static std::unique_ptr<PhysicsWorld2D> world;
    return world;
}

// Turns counterclockwise for positive angles: (1, 0) by a quarter turn gives (0, 1).
Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Dynamic leaves the switch instead of returning, so a value outside the enum also ends as a
// dynamic body and every path returns.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Compared without tolerance, so that even the smallest move of a transform counts as a change. A
// NaN part matches nothing, itself included, and so reads as changed each time.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Exact: the quaternion's own == allows a small angle.
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

Vector2 PlanarPosition(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.y};
}

} // namespace

PhysicsWorld2D::PhysicsWorld2D() : _world(b2Vec2(0.0f, 0.0f)) {
    // Makes Box2D ask ShouldCollide before it creates a contact between two fixtures.
    _world.SetContactFilter(this);
    _world.SetAllowSleeping(false);
    // Every bit set: each of the layers collides with each other one until SetLayerCollision
    // clears a pair.
    _matrix.fill(0xFFFFFFFFu);
    _previous.reserve(64);
    _current.reserve(64);
    _sorted.reserve(64);
    _order.reserve(64);
    _found.reserve(64);
}

// Components may outlive the world. Their slots go back to -1 so that a later RemoveBody or
// RemoveCollider returns at once instead of indexing the lists of a world made afterwards. Entries
// blanked since the last Compact have no component, hence the null checks.
PhysicsWorld2D::~PhysicsWorld2D() {
    for (BodyEntry& e : _bodies) {
        if (e.body) e.body->_slot = -1;
    }
    for (ColliderEntry& e : _colliders) {
        if (e.collider) e.collider->_slot = -1;
    }
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    auto& world = Instance();
    if (!world) world = std::make_unique<PhysicsWorld2D>();
    return *world;
}

// Asks without creating, unlike Get.
bool PhysicsWorld2D::Exists() { return Instance() != nullptr; }

// Destroys the world, so references from Get end here. The next Get makes an empty one with the
// default layer matrix, and components have to be added to it again.
void PhysicsWorld2D::Reset() { Instance().reset(); }

// ---- membership ----

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
    // A slot of 0 or more means the body has already joined, so adding it twice does nothing. The
    // slot is its index in the entry list; the Box2D body itself is made later, by Sync.
    if (body._slot >= 0) return;
    body._slot = static_cast<int>(_bodies.size());
    _bodies.push_back({});
    _bodies.back().body = &body;
    _dirty = true;
}

// The entry is blanked, not erased, because erasing would shift the entries behind it and leave
// their components with wrong slots. Compact erases it at the next Sync.
void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
    if (body._slot < 0) return;
    BodyEntry& entry = _bodies[static_cast<std::size_t>(body._slot)];
    if (entry.b2) {
        // Its fixtures go with it: the colliders on it rebuild on another body or their own.
        for (ColliderEntry& c : _colliders) {
            // Looking at the first fixture is enough, since a collider's fixtures are built
            // together on one body. They must be forgotten before DestroyBody frees them, or
            // DestroyFixtures would later follow dead pointers.
            if (c.fixtureCount > 0 && c.fixtures[0]->GetBody() == entry.b2) {
                c.fixtureCount = 0;
                c.isBuilt = false;
            }
            // Keeps AttachedBodyOf and the contact code from reaching a body that has left.
            if (c.owner == &body) c.owner = nullptr;
        }
        _world.DestroyBody(entry.b2);
    }
    entry = {};
    body._slot = -1;
    _dirty = true;
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    if (collider._slot >= 0) return;
    collider._slot = static_cast<int>(_colliders.size());
    // Unlike the slot, which Compact may change, this number stays with the collider while it is
    // in the world. Contact pairs and ignored pairs are keyed and ordered by it. A collider that
    // leaves and joins again gets a new one.
    collider._sequence = _nextSequence++;
    _colliders.push_back({});
    _colliders.back().collider = &collider;
    _colliders.back().sequence = collider._sequence;
    // Room for the contact handlers of most objects, so that a pooled collider's first contact,
    // long after it joined, does not allocate.
    _colliders.back().handlers.reserve(4);
    _dirty = true;
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    if (collider._slot < 0) return;
    ColliderEntry& entry = _colliders[static_cast<std::size_t>(collider._slot)];
    // Called separately because DestroyOwnBody does nothing for a collider whose fixtures sit on a
    // rigidbody.
    DestroyFixtures(entry);
    DestroyOwnBody(entry);
    // Copied out before the entry is blanked. Ignored pairs end with the membership: after
    // rejoining, the collider has another number that the old pairs could not match.
    const std::uint64_t sequence = entry.sequence;
    std::erase_if(_ignored, [sequence](const auto& p) { return p.first == sequence || p.second == sequence; });
    entry = {};
    collider._slot = -1;
    _dirty = true;
}

// Null for a body that has not joined, and also between joining and the first Sync, which creates
// the Box2D body.
b2Body* PhysicsWorld2D::BodyOf(const Rigidbody2D& body) const {
    return body._slot < 0 ? nullptr : _bodies[static_cast<std::size_t>(body._slot)].b2;
}

Rigidbody2D* PhysicsWorld2D::AttachedBodyOf(const Collider2D& collider) const {
    return collider._slot < 0 ? nullptr : _colliders[static_cast<std::size_t>(collider._slot)].owner;
}

// Takes over the transform's pose at once instead of at the next Sync. The written values are
// updated along with it, so that SyncBody finds no difference and WriteTransforms writes nothing
// unless the step moves the body. A body not yet built is left alone, as Sync reads its transform
// anyway.
void PhysicsWorld2D::PlaceBody(Rigidbody2D& body) {
    if (body._slot < 0) return;
    BodyEntry& entry = _bodies[static_cast<std::size_t>(body._slot)];
    if (!entry.b2) return;
    const Transform& t = *body.GetTransform();
    entry.writtenPosition = PlanarPosition(t);
    entry.writtenRotation = t.Rotation();
    entry.writtenAngle = t.EulerAngles().z * kDegToRad;
    entry.b2->SetTransform(ToB2(entry.writtenPosition), entry.writtenAngle);
}

// BuildFixtures stores the collider as the fixture's user data, and the collider's slot leads on
// to its entry. The result is null once the collider has left, and it points into a vector, so it
// must not be kept across AddCollider or Compact.
PhysicsWorld2D::ColliderEntry* PhysicsWorld2D::EntryOf(const b2Fixture* fixture) {
    auto* collider = reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    return collider && collider->_slot >= 0 ? &_colliders[static_cast<std::size_t>(collider->_slot)] : nullptr;
}

const PhysicsWorld2D::ColliderEntry* PhysicsWorld2D::EntryOf(const b2Fixture* fixture) const {
    return const_cast<PhysicsWorld2D*>(this)->EntryOf(fixture);
}

// ---- layers and ignored pairs ----

void PhysicsWorld2D::SetLayerCollision(int a, int b, bool collide) {
    // Both rows are changed so that the matrix stays symmetric. For layers 1 and 3, row 1 changes
    // bit 3 (value 8) and row 3 changes bit 1 (value 2). Layers must lie in 0 to 31, the width of
    // a row.
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    if (collide) {
        _matrix[static_cast<std::size_t>(a)] |= bitB;
        _matrix[static_cast<std::size_t>(b)] |= bitA;
    } else {
        _matrix[static_cast<std::size_t>(a)] &= ~bitB;
        _matrix[static_cast<std::size_t>(b)] &= ~bitA;
    }
    // Contacts that exist already were allowed under the old matrix; this has the next Sync
    // refilter the fixtures it does not rebuild.
    _matrixChanged = true;
}

bool PhysicsWorld2D::LayersCollide(int a, int b) const {
    // The bit is needed in both rows, so a pair set on one side only does not collide.
    return (_matrix[static_cast<std::size_t>(a)] >> b & 1u) != 0 &&
           (_matrix[static_cast<std::size_t>(b)] >> a & 1u) != 0;
}

void PhysicsWorld2D::SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (a._slot < 0 || b._slot < 0)
        throw std::invalid_argument("IgnoreCollision: both colliders must be awake in the physics world");
    // The smaller number comes first, so that the order of the arguments does not matter: 7 with 3
    // and 3 with 7 both become {3, 7}. The copy below is needed because minmax returns references.
    const auto key = std::minmax(a._sequence, b._sequence);
    const std::pair<std::uint64_t, std::uint64_t> pair{key.first, key.second};
    // One search answers whether the pair is present and where it belongs. Inserting there keeps
    // the list sorted, which the binary search in IsIgnored relies on.
    const auto at = std::lower_bound(_ignored.begin(), _ignored.end(), pair);
    const bool present = at != _ignored.end() && *at == pair;
    if (ignore && !present) _ignored.insert(at, pair);
    if (!ignore && present) _ignored.erase(at);
    // Fixtures are refiltered at the next Sync, so that a contact already under way is judged by
    // the new rule.
    _colliders[static_cast<std::size_t>(a._slot)].refilter = true;
    _colliders[static_cast<std::size_t>(b._slot)].refilter = true;
}

bool PhysicsWorld2D::IsIgnored(std::uint64_t a, std::uint64_t b) const {
    if (_ignored.empty()) return false;
    const auto key = std::minmax(a, b);
    return std::binary_search(_ignored.begin(), _ignored.end(),
                              std::pair<std::uint64_t, std::uint64_t>{key.first, key.second});
}

// Box2D's filter callback. A pair with a trigger is refused here, so Box2D makes no contact for
// it; ScanTriggers finds those pairs and Pairs applies the same layer, exclusion and ignore rules
// to them. A fixture without an entry collides with nothing.
bool PhysicsWorld2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const ColliderEntry* a = EntryOf(fixtureA);
    const ColliderEntry* b = EntryOf(fixtureB);
    if (!a || !b || a->trigger || b->trigger) return false;
    return LayersCollide(a->layer, b->layer) && !Excluded(*a, *b) && !IsIgnored(a->sequence, b->sequence);
}

// One side is enough: if either collider's body excludes the other's layer, the pair is out. A
// collider without a body excludes nothing.
bool PhysicsWorld2D::Excluded(const ColliderEntry& a, const ColliderEntry& b) {
    return (a.owner && a.owner->Excludes(b.layer)) || (b.owner && b.owner->Excludes(a.layer));
}

bool PhysicsWorld2D::Pairs(const ColliderEntry& a, const ColliderEntry& b) const {
    if (!a.trigger && !b.trigger) return false;
    // At least one side needs a rigidbody, so two bodiless triggers do not report each other. The
    // next check drops colliders of one and the same body.
    if (!a.owner && !b.owner) return false;
    if (a.owner && a.owner == b.owner) return false;
    return LayersCollide(a.layer, b.layer) && !Excluded(a, b) && !IsIgnored(a.sequence, b.sequence);
}

// ---- applying changes ----

void PhysicsWorld2D::Compact() {
    if (!_dirty) return;
    _dirty = false;
    std::erase_if(_bodies, [](const BodyEntry& e) { return e.body == nullptr; });
    std::erase_if(_colliders, [](const ColliderEntry& e) { return e.collider == nullptr; });
    // Erasing shifted the entries, so every slot is numbered anew from its index. Their order is
    // kept, but pointers and references to entries taken before this are no longer valid.
    for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i].body->_slot = static_cast<int>(i);
    for (std::size_t i = 0; i < _colliders.size(); ++i) _colliders[i].collider->_slot = static_cast<int>(i);
}

void PhysicsWorld2D::Sync() {
    // Read before Compact clears the flag. SyncCollider needs it to know whether a remembered
    // owner can still be relied on.
    _membersChanged = _dirty;
    _componentChanges = ComponentChanges::Stamp();
    Compact();
    if (_membersChanged) {
        _bodyObjects.clear();
        for (const BodyEntry& e : _bodies) _bodyObjects.push_back(e.body->GetSceneObject());
        // Sorted for the binary search in SyncCollider, which tests each object on a parent chain.
        std::sort(_bodyObjects.begin(), _bodyObjects.end());
        // Room, while the members change anyway, for what a step's contact scan can find: every
        // fixture in one query, and a few touching pairs per collider before and after the step.
        const std::size_t colliders = _colliders.capacity();
        // A capsule is the largest collider with three fixtures, a box and two circles, so 10
        // colliders need room for 30.
        if (_found.capacity() < 3 * colliders) _found.reserve(3 * colliders);
        if (_sweep.capacity() < 3 * colliders) _sweep.reserve(3 * colliders);
        if (_ghostFixtures.capacity() < 3 * colliders) _ghostFixtures.reserve(3 * colliders);
        for (std::vector<Pair>* pairs : {&_previous, &_current, &_sorted})
            if (pairs->capacity() < 2 * colliders) pairs->reserve(2 * colliders);
        if (_order.capacity() < 2 * colliders) _order.reserve(2 * colliders);
        if (_events.capacity() < 4 * colliders) _events.reserve(4 * colliders);
    }
    const b2Vec2 g = ToB2(gravity);
    if (_world.GetGravity().x != g.x || _world.GetGravity().y != g.y) _world.SetGravity(g);
    // Bodies come before colliders, because SyncCollider attaches a collider only to a rigidbody
    // that already has its Box2D body.
    for (BodyEntry& e : _bodies) SyncBody(e);
    for (ColliderEntry& e : _colliders) {
        // Most colliders of a room wait switched off in pools: one that holds nothing in the world has
        // nothing to let go of.
        if (!e.collider->IsActiveAndEnabled() && e.fixtureCount == 0 && !e.isBuilt && !e.ownBody && !e.owner) continue;
        SyncCollider(e);
    }
    FindGhosts();
    // Box2D gives a dynamic body without shapes no mass, and gravity then does not pull it (while a
    // move still takes gravity out): such a body weighs 1.
    for (BodyEntry& e : _bodies) {
        if (e.b2 && e.b2->GetType() == b2_dynamicBody && e.b2->GetMass() == 0.0f) {
            b2MassData mass;
            mass.mass = 1.0f;
            mass.center.SetZero();
            mass.I = 1.0f;
            e.b2->SetMassData(&mass);
        }
    }
    // Cleared after the collider loop, so that each collider visited there has seen the change.
    _matrixChanged = false;
}

// Carries changes of the component and its transform over to Box2D. The component's velocities are
// read only when the Box2D body is made; later calls pass on type, gravity scale and pose.
void PhysicsWorld2D::SyncBody(BodyEntry& entry) {
    Rigidbody2D& rb = *entry.body;
    const Transform& t = *rb.GetTransform();
    // The written values are only ever the transform's own, so a transform that has not moved since it
    // was last compared with them still matches them (a body is made at its first comparison).
    const std::uint64_t stamp = t.WorldStamp();
    const bool unmoved = entry.b2 && stamp == entry.comparedStamp;
    Vector2 position = entry.writtenPosition;
    bool placed = false;
    if (!unmoved) {
        position = PlanarPosition(t);
        const Quaternion rotation = t.Rotation();
        placed = !entry.b2 || !Same(position, entry.writtenPosition) || !Same(rotation, entry.writtenRotation);
        if (placed) {
            entry.writtenPosition = position;
            entry.writtenRotation = rotation;
            entry.writtenAngle = t.EulerAngles().z * kDegToRad;
        }
        entry.comparedStamp = stamp;
    }
    // With no Box2D body the comparison above counts as placed, so the position and angle used
    // here are fresh. The definition takes in everything the lines after this block would set.
    if (!entry.b2) {
        const bool active = rb.GetSceneObject()->ActiveInHierarchy();
        b2BodyDef def;
        def.type = ToB2(rb._bodyType);
        def.position = ToB2(position);
        def.angle = entry.writtenAngle;
        def.linearVelocity = ToB2(rb._velocity);
        def.angularVelocity = rb._angularVelocity * kDegToRad;
        def.gravityScale = rb._gravityScale;
        def.allowSleep = false;
        def.enabled = active;
        // Lets IsGhost get from a Box2D body back to its entry. The static bodies made for
        // bodiless colliders carry no such pointer.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
        entry.b2 = _world.CreateBody(&def);
        return;
    }
    if (entry.b2->GetType() != ToB2(rb._bodyType)) entry.b2->SetType(ToB2(rb._bodyType));
    if (entry.b2->GetGravityScale() != rb._gravityScale) entry.b2->SetGravityScale(rb._gravityScale);
    // Sets the pose directly and leaves the velocity as it was.
    if (placed) entry.b2->SetTransform(ToB2(position), entry.writtenAngle);
}

void PhysicsWorld2D::FindGhosts() {
    // After the colliders: whether a body holds only triggers is known once its fixtures are built.
    _ghostFixtures.clear();
    for (BodyEntry& e : _bodies) {
        if (!e.b2) continue;
        const bool active = e.body->GetSceneObject()->ActiveInHierarchy();
        // A ghost is an active kinematic body whose fixtures are all sensors; one without fixtures
        // counts too. A single solid fixture ends the loop with false.
        bool ghost = active && e.b2->GetType() == b2_kinematicBody;
        for (const b2Fixture* f = e.b2->GetFixtureList(); ghost && f; f = f->GetNext()) ghost = f->IsSensor();
        e.ghost = ghost;
        // A ghost is switched off in Box2D, which takes its fixtures out of the broad phase. From
        // then on MoveGhosts moves it, ScanTriggers finds its pairs and FoundGhosts adds it to box
        // searches.
        const bool enabled = active && !ghost;
        if (e.b2->IsEnabled() != enabled) e.b2->SetEnabled(enabled);
        if (!ghost) continue;
        for (const b2Fixture* f = e.b2->GetFixtureList(); f; f = f->GetNext()) _ghostFixtures.push_back(f);
    }
}

bool PhysicsWorld2D::IsGhost(const b2Body& body) const {
    const auto* rb = reinterpret_cast<const Rigidbody2D*>(const_cast<b2Body&>(body).GetUserData().pointer);
    return rb && rb->_slot >= 0 && _bodies[static_cast<std::size_t>(rb->_slot)].ghost;
}

// IsEnabled alone would miss ghosts, which are disabled in Box2D yet take part in moves, transform
// writes and trigger pairs.
bool PhysicsWorld2D::InWorld(const b2Body& body) const { return body.IsEnabled() || IsGhost(body); }

// A ghost's body is disabled and so has no broad-phase proxy to ask; its box is computed from the
// shape. Child 0 is the whole shape, as circles and polygons have just one.
b2AABB PhysicsWorld2D::BoxOf(const b2Fixture& fixture) const {
    if (!IsGhost(*fixture.GetBody())) return fixture.GetAABB(0);
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

// Appends the ghost fixtures that meet the box, since a query of Box2D's broad phase cannot find
// them. The list of ghosts is the one the last Sync made.
void PhysicsWorld2D::FoundGhosts(const b2AABB& box) {
    for (const b2Fixture* f : _ghostFixtures) {
        b2AABB own;
        f->GetShape()->ComputeAABB(&own, f->GetBody()->GetTransform(), 0);
        if (b2TestOverlap(own, box)) _found.push_back(f);
    }
}

// Finds the nearest rigidbody up the parent chain, describes the wanted fixtures relative to that
// body as a ShapeKey, and rebuilds them only when the key differs from the one last built. Without
// a rigidbody the collider gets a static body of its own.
void PhysicsWorld2D::SyncCollider(ColliderEntry& entry) {
    Collider2D& c = *entry.collider;
    // A switched-off collider gives up its fixtures and body but keeps its entry and sequence, so
    // ignored pairs still hold when it is enabled again.
    if (!c.IsActiveAndEnabled()) {
        DestroyFixtures(entry);
        DestroyOwnBody(entry);
        entry.owner = nullptr;
        return;
    }
    const Transform& t = *c.GetTransform();
    Rigidbody2D* owner = nullptr;
    // A body on the collider's own object stays the nearest while it lives (RemoveBody forgets it);
    // so does one above it while no body joined or left and the transforms between kept their
    // parents (the stamp covers both).
    auto stampUpTo = [&t](const Transform* bodyTransform) {
        std::uint64_t stamp = 0;
        for (const Transform* up = &t; up && up != bodyTransform; up = up->Parent())
            stamp = std::max(stamp, up->LocalStamp());
        return stamp;
    };
    std::uint64_t stamp = 0;
    if (entry.owner && entry.owner->GetSceneObject() == c.GetSceneObject()) {
        owner = entry.owner;
    } else if (entry.owner && entry.isBuilt && !_membersChanged && t.IsChildOf(entry.owner->GetTransform())) {
        stamp = stampUpTo(entry.owner->GetTransform());
        if (stamp == entry.placedStamp) owner = entry.owner;
    }
    // A collider that found no rigidbody last time skips the walk while no member joined or left
    // and the component stamp is unchanged.
    const bool bodiless =
        !owner && !entry.owner && entry.ownBody && !_membersChanged && entry.bodilessStamp == _componentChanges;
    for (const Transform* up = owner || bodiless ? nullptr : &t; up; up = up->Parent()) {
        // Every object on an active chain that has a body has it in the world: the others are passed
        // without looking through their components.
        if (!std::binary_search(_bodyObjects.begin(), _bodyObjects.end(), up->GetSceneObject())) continue;
        if (auto* rb = up->GetSceneObject()->GetComponent<Rigidbody2D>()) {
            // The nearest rigidbody ends the walk even when it is not in the world; the collider
            // then counts as bodiless instead of going to a body further up.
            if (rb->_slot >= 0 && _bodies[static_cast<std::size_t>(rb->_slot)].b2) owner = rb;
            break;
        }
    }
    const Vector3 lossy = t.LossyScale();
    // Holds everything the fixtures depend on, layer, trigger flag and owner included, so one
    // comparison further down decides on a rebuild.
    ShapeKey key;
    key.shape = c.Shape();
    key.size = c.ShapeSize();
    key.vertical = c.IsVerticalCapsule();
    // Box2D needs positive sizes, so a mirrored object with a scale of -2 is built like one with
    // 2.
    key.scale = {std::abs(lossy.x), std::abs(lossy.y)};
    key.layer = c.GetSceneObject()->Layer();
    key.trigger = c.IsTrigger();
    key.owner = owner;
    const Vector2 offset = c.Offset() * key.scale;
    b2Body* body = nullptr;
    if (owner) {
        DestroyOwnBody(entry);
        if (owner->GetTransform() == &t) {
            key.center = offset; // on the body's own object: no turn between them
        } else {
            const Transform& bodyTransform = *owner->GetTransform();
            const Quaternion bodyRotation = bodyTransform.Rotation();
            const Vector3 bodyScale = bodyTransform.LossyScale();
            // A stamp already worked out for the same owner is reused; 0 means it has not been
            // computed yet.
            if (owner != entry.owner || stamp == 0) stamp = stampUpTo(&bodyTransform);
            // While the body merely travels, the stored centre and angle are reused. Computing
            // them again from world positions could round differently at each place, and the
            // changed key would rebuild the fixtures and lose their contacts.
            const bool placed = entry.isBuilt && entry.owner == owner && stamp == entry.placedStamp &&
                                Same(bodyRotation, entry.placedBodyRotation) &&
                                Same(bodyScale, entry.placedBodyScale) && Same(c.Offset(), entry.placedOffset) &&
                                Same(key.scale, entry.built.scale);
            if (placed) {
                key.center = entry.built.center;
                key.angle = entry.built.angle;
            } else {
                const float bodyDegrees = bodyTransform.EulerAngles().z;
                const float degrees = t.EulerAngles().z;
                // Goes through world space into the body's frame. With the body at (10, 0) turned
                // 90 degrees and the collider at (10, 2), also turned 90, without offset, the
                // difference (0, 2) is turned back to a centre of (2, 0) and the angle is 0.
                const Vector2 world = PlanarPosition(t) + Rotate(offset, degrees * kDegToRad);
                key.center = Rotate(world - PlanarPosition(bodyTransform), -bodyDegrees * kDegToRad);
                key.angle = (degrees - bodyDegrees) * kDegToRad;
            }
            entry.placedStamp = stamp;
            entry.placedBodyRotation = bodyRotation;
            entry.placedBodyScale = bodyScale;
            entry.placedOffset = c.Offset();
        }
        body = _bodies[static_cast<std::size_t>(owner->_slot)].b2;
    } else {
        entry.bodilessStamp = _componentChanges;
        key.center = offset;
        const Vector2 position = PlanarPosition(t);
        const Quaternion rotation = t.Rotation();
        if (!entry.ownBody) {
            // Any fixtures left are on the rigidbody the collider belonged to before. Destroying
            // them also clears isBuilt, which makes the code below build new ones on the static
            // body.
            DestroyFixtures(entry);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(position);
            def.angle = t.EulerAngles().z * kDegToRad;
            entry.ownBody = _world.CreateBody(&def);
            entry.ownPosition = position;
            entry.ownRotation = rotation;
        } else if (!Same(position, entry.ownPosition) || !Same(rotation, entry.ownRotation)) {
            // Moving the static body is enough: the key holds the centre relative to the object,
            // so the fixtures stay as they are.
            entry.ownBody->SetTransform(ToB2(position), t.EulerAngles().z * kDegToRad);
            entry.ownPosition = position;
            entry.ownRotation = rotation;
        }
        body = entry.ownBody;
    }
    if (!entry.isBuilt || !(key == entry.built)) {
        DestroyFixtures(entry);
        // The contact filter and the trigger scan read these three from the entry, so they have to
        // change together with the fixtures.
        entry.owner = owner;
        entry.layer = key.layer;
        entry.trigger = key.trigger;
        BuildFixtures(entry, *body, key);
        entry.built = key;
        entry.isBuilt = true;
        entry.refilter = false;
    } else if (entry.refilter || _matrixChanged) {
        // The shape still fits and only the rules changed. Refilter makes Box2D ask ShouldCollide
        // again for the fixture's contacts.
        for (int i = 0; i < entry.fixtureCount; ++i) entry.fixtures[static_cast<std::size_t>(i)]->Refilter();
        entry.refilter = false;
    }
}

void PhysicsWorld2D::DestroyFixtures(ColliderEntry& entry) {
    for (int i = 0; i < entry.fixtureCount; ++i) {
        b2Fixture* fixture = entry.fixtures[static_cast<std::size_t>(i)];
        // The body is taken from the fixture, because it may be a rigidbody's or the collider's
        // own.
        fixture->GetBody()->DestroyFixture(fixture);
    }
    entry.fixtureCount = 0;
    entry.isBuilt = false;
}

void PhysicsWorld2D::DestroyOwnBody(ColliderEntry& entry) {
    if (!entry.ownBody) return;
    // Destroying the Box2D body would free its fixtures as well, so the entry has to let go of
    // them first.
    DestroyFixtures(entry);
    _world.DestroyBody(entry.ownBody);
    entry.ownBody = nullptr;
}

// Appends one to three fixtures to the entry. The count must be 0 beforehand, which the
// DestroyFixtures call before it ensures.
void PhysicsWorld2D::BuildFixtures(ColliderEntry& entry, b2Body& body, const ShapeKey& key) {
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.isSensor = key.trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(entry.collider);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        entry.fixtures[static_cast<std::size_t>(entry.fixtureCount++)] = body.CreateFixture(&def);
    };
    auto circle = [&](Vector2 center, float radius) {
        b2CircleShape shape;
        shape.m_p = ToB2(center);
        shape.m_radius = std::max(radius, kMinHalfExtent);
        add(shape);
    };
    auto box = [&](float hx, float hy) {
        b2PolygonShape shape;
        shape.SetAsBox(std::max(hx, kMinHalfExtent), std::max(hy, kMinHalfExtent), ToB2(key.center), key.angle);
        add(shape);
    };
    // For a circle size.x is the radius, and the larger scale applies so that it stays round:
    // radius 0.5 at scale (2, 3) gives 1.5. For the other shapes it is the full width.
    const float w =
        key.size.x * (key.shape == ColliderShape2D::Circle ? std::max(key.scale.x, key.scale.y) : key.scale.x);
    switch (key.shape) {
    case ColliderShape2D::Circle: circle(key.center, w); break;
    case ColliderShape2D::Box: box(w * 0.5f, key.size.y * key.scale.y * 0.5f); break;
    case ColliderShape2D::Capsule: {
        const float h = key.size.y * key.scale.y;
        // Along the capsule's direction: the length, across it: the diameter of its round ends.
        const float length = key.vertical ? h : w;
        const float radius = (key.vertical ? w : h) * 0.5f;
        // Distance from the middle to the centre of each round end: a length of 4 and a diameter
        // of 2 give a radius of 1 and a half of 1.
        const float half = length * 0.5f - radius;
        // A capsule no longer than it is wide has no straight part, and half may even be negative;
        // a single circle stands for it.
        if (half <= kMinHalfExtent) {
            circle(key.center, radius);
            break;
        }
        // SetAsBox turns the middle piece by itself, but circles take just a centre, so the offset
        // of the ends must be turned here.
        const Vector2 axis = Rotate(key.vertical ? Vector2(0.0f, half) : Vector2(half, 0.0f), key.angle);
        if (key.vertical)
            box(radius, half);
        else
            box(half, radius);
        circle(key.center + axis, radius);
        circle(key.center - axis, radius);
        break;
    }
    }
}

// ---- the step ----

void PhysicsWorld2D::Step(float step) {
    // Handlers run while Deliver walks the shared event and handler lists; a nested step would
    // refill those lists under it.
    if (_stepping) throw std::logic_error("Physics2D: a step cannot run inside a contact callback");
    _stepping = true;
    try {
        // The order matters. Moves must be velocities before the solver runs, ghosts have to
        // travel before FinishMoves measures what is left, and transforms are written before the
        // handlers run, so that these see the new poses.
        Sync();
        ApplyMoves(step);
        _world.Step(step, velocityIterations, positionIterations);
        MoveGhosts(step);
        FinishMoves();
        WriteTransforms();
        GatherContacts();
        Deliver();
    } catch (...) {
        // Without this, one exception would leave the flag set and every later step would be
        // refused.
        _stepping = false;
        throw;
    }
    _stepping = false;
}

void PhysicsWorld2D::ApplyMoves(float step) {
    for (BodyEntry& e : _bodies) {
        Rigidbody2D& rb = *e.body;
        // Cleared first, so that FinishMoves does not act on last step's flags for a body skipped
        // below.
        e.moved = e.rotated = false;
        // A move asked of a body outside the world stays pending, since its request flags are
        // cleared further down.
        if (!e.b2 || !InWorld(*e.b2)) continue;
        if (rb._hasMovePosition || rb._hasMoveRotation) {
            // Whichever half was not requested is filled with the present pose, so a static body
            // can be placed with both at once.
            e.moveTarget = rb._hasMovePosition ? ToB2(rb._movePosition) : e.b2->GetPosition();
            e.rotateTarget = rb._hasMoveRotation ? rb._moveRotation * kDegToRad : e.b2->GetAngle();
            e.moved = rb._hasMovePosition;
            e.rotated = rb._hasMoveRotation;
            rb._hasMovePosition = rb._hasMoveRotation = false;
            // The solver does not move static bodies, so they are placed right away and need no
            // velocity or finishing.
            if (e.b2->GetType() == b2_staticBody) {
                e.b2->SetTransform(e.moveTarget, e.rotateTarget);
                e.moved = e.rotated = false;
            }
        }
        e.moveStart = e.b2->GetPosition();
        e.turnStart = e.b2->GetAngle();
        if (e.moved) {
            // FinishMoves puts this back, so that a move does not leave the body flying on at the
            // speed that carried it.
            e.velocityBeforeMove = e.b2->GetLinearVelocity();
            // The speed that covers the distance in one step: 0.1 units in a step of 0.02 seconds
            // need 5 units per second.
            b2Vec2 v = e.moveTarget - e.b2->GetPosition();
            v *= 1.0f / step;
            // The solver adds gravity before it moves the body: take it out so that it arrives.
            if (e.b2->GetType() == b2_dynamicBody) v -= (step * e.b2->GetGravityScale()) * _world.GetGravity();
            e.b2->SetLinearVelocity(v);
        }
        if (e.rotated) {
            e.angularVelocityBeforeMove = e.b2->GetAngularVelocity();
            // The shorter way round: the transform keeps angles in one turn, the caller need not.
            const float turn = std::remainder(e.rotateTarget - e.b2->GetAngle(), 6.283185307179586f);
            // From 350 to 10 degrees this turns 20 degrees forward rather than 340 back.
            e.b2->SetAngularVelocity(turn / step);
        }
        // Kept from before the solver changes it, so that AddSolidContact can report the speed of
        // the impact. Read after the step, it would be what the collision left over.
        e.stepVelocity = e.b2->GetLinearVelocity();
    }
}

void PhysicsWorld2D::MoveGhosts(float step) {
    if (step <= 0.0f) return;
    // What Box2D's solver does to a kinematic body without contacts, in the same float steps: the
    // velocity capped at 2 units and a quarter turn a step (and kept capped), then one move.
    for (BodyEntry& e : _bodies) {
        if (!e.ghost) continue;
        b2Body& body = *e.b2;
        b2Vec2 v = body.GetLinearVelocity();
        float w = body.GetAngularVelocity();
        const b2Vec2 translation = step * v;
        // At 150 units per second and a step of 0.02 the body would travel 3 units; the velocity
        // is scaled by 2/3 to 100, which covers exactly 2.
        if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
        const float rotation = step * w;
        if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
        if (v.x != body.GetLinearVelocity().x || v.y != body.GetLinearVelocity().y) body.SetLinearVelocity(v);
        if (w != body.GetAngularVelocity()) body.SetAngularVelocity(w);
        // A ghost at rest needs no transform update.
        if (v.x == 0.0f && v.y == 0.0f && w == 0.0f) continue;
        b2Vec2 c = body.GetPosition();
        float a = body.GetAngle();
        c += step * v;
        a += step * w;
        body.SetTransform(c, a);
    }
}

void PhysicsWorld2D::FinishMoves() {
    // A body arrives by its velocity (to the float's last bits), but the solver caps a step's travel
    // at 2 units and a quarter turn. A kinematic body is placed at its target when it fell short; a
    // dynamic one only when it went the whole capped way (nothing stopped it), else it stays where
    // the solver let it. Placing every body would move its broad-phase boxes twice per step.
    constexpr float kArrived = 1e-4f;
    constexpr float kTurn = 6.283185307179586f;
    for (BodyEntry& e : _bodies) {
        if (!e.moved && !e.rotated) continue;
        // A half that was not asked for is compared with itself and so never counts as short.
        const b2Vec2 position = e.moved ? e.moveTarget : e.b2->GetPosition();
        const float angle = e.rotated ? e.rotateTarget : e.b2->GetAngle();
        const bool shortOfPlace = (position - e.b2->GetPosition()).LengthSquared() > kArrived * kArrived;
        const bool shortOfTurn = std::abs(std::remainder(angle - e.b2->GetAngle(), kTurn)) > kArrived;
        bool place = shortOfPlace || shortOfTurn;
        if (place && e.b2->GetType() == b2_dynamicBody) {
            const float travelled = (e.b2->GetPosition() - e.moveStart).Length();
            const float turned = std::abs(std::remainder(e.b2->GetAngle() - e.turnStart, kTurn));
            // With a target 5 units away, a dynamic body that went the full 2 units is placed at
            // the target, while one a wall stopped after 0.8 stays there. When both position and
            // turn fell short, both must have gone their capped way.
            place = (!shortOfPlace || travelled >= b2_maxTranslation - kArrived) &&
                    (!shortOfTurn || turned >= b2_maxRotation - kArrived);
        }
        if (place) e.b2->SetTransform(position, angle);
        if (e.moved) e.b2->SetLinearVelocity(e.velocityBeforeMove);
        if (e.rotated) e.b2->SetAngularVelocity(e.angularVelocityBeforeMove);
    }
}

void PhysicsWorld2D::WriteTransforms() {
    for (BodyEntry& e : _bodies) {
        // Static bodies are not moved by the solver, and bodies outside the world did not take
        // part, so their transforms are left alone.
        if (!e.b2 || !InWorld(*e.b2) || e.b2->GetType() == b2_staticBody) continue;
        const Vector2 position = FromB2(e.b2->GetPosition());
        const float angle = e.b2->GetAngle();
        // The rotation is written only after a real turn, because the write replaces it with one
        // about z alone and would drop any tilt about x or y.
        const bool turned = angle != e.writtenAngle;
        if (Same(position, e.writtenPosition) && !turned) continue;
        Transform* t = e.body->GetTransform();
        t->SetPosition({position.x, position.y, t->Position().z});
        if (turned) t->SetRotation(Quaternion::Euler(0.0f, 0.0f, angle * kRadToDeg));
        // Read back: a parent's transform may round what was written.
        e.writtenPosition = PlanarPosition(*t);
        e.writtenRotation = t->Rotation();
        // The angle is Box2D's own and not read back. It may exceed one turn, so 370 degrees read
        // back as 10 would look like a turn at every step.
        e.writtenAngle = angle;
    }
}

// ---- contacts ----

void PhysicsWorld2D::GatherContacts() {
    _current.clear();
    for (b2Contact* c = _world.GetContactList(); c; c = c->GetNext()) {
        if (c->IsTouching() && c->IsEnabled()) AddSolidContact(*c);
    }
    ScanTriggers();
    // Small records of key and index are sorted instead of the pairs, which carry their contact
    // arrays.
    _order.clear();
    for (std::size_t i = 0; i < _current.size(); ++i)
        _order.push_back({_current[i].first, _current[i].second, _current[i].trigger, static_cast<std::uint32_t>(i)});
    // Found order breaks ties: a capsule's pieces merge in the order they were met.
    std::sort(_order.begin(), _order.end(), [](const PairOrder& a, const PairOrder& b) {
        return std::tie(a.first, a.second, a.trigger, a.index) < std::tie(b.first, b.second, b.trigger, b.index);
    });
    // One pair per two colliders: a capsule's pieces merge.
    _sorted.clear();
    for (std::size_t i = 0; i < _order.size(); ++i) {
        const Pair& from = _current[_order[i].index];
        // After sorting, the pieces of one collider pair are neighbours, so comparing with the
        // record before is enough. The first piece supplies the relative velocity, and contacts
        // beyond kMaxContacts are dropped.
        if (i > 0 && _order[i - 1].first == _order[i].first && _order[i - 1].second == _order[i].second &&
            _order[i - 1].trigger == _order[i].trigger) {
            Pair& into = _sorted.back();
            for (std::size_t k = 0; k < from.contactCount && into.contactCount < Collision2D::kMaxContacts; ++k)
                into.contacts[into.contactCount++] = from.contacts[k];
            continue;
        }
        _sorted.push_back(from);
    }
    // Swapping hands over the merged list and keeps both buffers for the next step, so nothing is
    // freed.
    std::swap(_current, _sorted);
}

void PhysicsWorld2D::AddSolidContact(b2Contact& contact) {
    const ColliderEntry* a = EntryOf(contact.GetFixtureA());
    const ColliderEntry* b = EntryOf(contact.GetFixtureB());
    if (!a || !b) return;
    // Box2D may hold the two fixtures in either order. Putting the lower sequence first gives a
    // pair the same key at every step, which Deliver needs to match it with the previous one.
    const bool aFirst = a->sequence < b->sequence;
    const ColliderEntry& first = aFirst ? *a : *b;
    const ColliderEntry& second = aFirst ? *b : *a;
    Pair& p = _current.emplace_back();
    p.first = first.sequence;
    p.second = second.sequence;
    p.a = first.collider;
    p.b = second.collider;
    auto velocity = [this](const ColliderEntry& e) {
        // A collider without a rigidbody stands on a static body, so its velocity is zero.
        return e.owner ? FromB2(_bodies[static_cast<std::size_t>(e.owner->_slot)].stepVelocity) : Vector2();
    };
    // The first collider's velocity as seen from the second: 3 to the right against a resting one
    // gives (3, 0). DeliverTo negates it for the second side.
    p.relativeVelocity = velocity(first) - velocity(second);
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    // Box2D's normal points from A to B; ours out of the second collider towards the first.
    const Vector2 normal = aFirst ? -FromB2(world.normal) : FromB2(world.normal);
    const int count = contact.GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) p.contacts[p.contactCount++] = {FromB2(world.points[i]), normal};
}

namespace {

// Shapes this much apart or more are told apart without the distance solver; closer ones are left
// to it, so that its own tolerance decides them.
constexpr float kClearGap = 1e-3f;

// The circle's centre in world space. The fixture must hold a circle, as the cast does not check.
b2Vec2 CircleCentre(const b2Fixture& fixture) {
    return b2Mul(fixture.GetBody()->GetTransform(), static_cast<const b2CircleShape*>(fixture.GetShape())->m_p);
}

} // namespace

bool PhysicsWorld2D::Overlap(const b2Fixture& f, const b2AABB& box, const b2Fixture& g, const b2AABB& other) {
    // The other's box holds its shape where it stands (a proxy's also where it came from this step).
    if (other.lowerBound.x - box.upperBound.x > kClearGap || other.lowerBound.y - box.upperBound.y > kClearGap ||
        box.lowerBound.x - other.upperBound.x > kClearGap || box.lowerBound.y - other.upperBound.y > kClearGap)
        return false;
    // Two circles need just their distance. With radii of 0.5 each, 1.2 is apart and 0.9 overlaps,
    // while 1.0004 lies within the gap and goes on to the exact test.
    if (f.GetType() == b2Shape::e_circle && g.GetType() == b2Shape::e_circle) {
        const b2Vec2 between = CircleCentre(f) - CircleCentre(g);
        const float distance = between.Length();
        const float reach = f.GetShape()->m_radius + g.GetShape()->m_radius;
        if (distance > reach + kClearGap) return false;
        if (distance < reach - kClearGap) return true;
    }
    return b2TestOverlap(f.GetShape(), 0, g.GetShape(), 0, f.GetBody()->GetTransform(), g.GetBody()->GetTransform());
}

void PhysicsWorld2D::ScanTriggers() {
    // Every trigger pair has a trigger side. One sweep along x over every fixture in the world finds
    // the candidates, instead of a tree query per trigger: each fixture's box is its proxy's (which
    // holds the shape where it stands), a trigger's also its shape's own box.
    _sweep.clear();
    bool anyTrigger = false;
    for (const ColliderEntry& e : _colliders) {
        if (!e.collider || !e.isBuilt) continue;
        for (int i = 0; i < e.fixtureCount; ++i) {
            const b2Fixture* f = e.fixtures[static_cast<std::size_t>(i)];
            if (!InWorld(*f->GetBody())) continue;
            SweepItem& item = _sweep.emplace_back();
            // The proxy's box serves when this fixture is the one being scanned for, and the
            // shape's own box when it is the scanning trigger. Their union is used for the sweep,
            // so neither role misses a candidate.
            item.held = BoxOf(*f);
            item.box = item.held;
            item.fixture = f;
            item.entry = &e;
            if (e.trigger) {
                f->GetShape()->ComputeAABB(&item.own, f->GetBody()->GetTransform(), 0);
                item.box.Combine(item.own);
                anyTrigger = true;
            }
        }
    }
    if (!anyTrigger) return;
    std::sort(_sweep.begin(), _sweep.end(),
              [](const SweepItem& a, const SweepItem& b) { return a.box.lowerBound.x < b.box.lowerBound.x; });
    const std::size_t count = _sweep.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SweepItem& a = _sweep[i];
        // The items are sorted by their left edge, so the first one starting beyond a's right edge
        // ends the search. If a spans 0 to 2, an item starting at 1.5 is tested and one at 2.1
        // stops the loop.
        for (std::size_t j = i + 1; j < count && _sweep[j].box.lowerBound.x <= a.box.upperBound.x; ++j) {
            const SweepItem& b = _sweep[j];
            // Skips the pieces of one capsule against each other, and two solid colliders, whose
            // contacts come from Box2D.
            if (a.entry == b.entry || (!a.entry->trigger && !b.entry->trigger)) continue;
            if (a.box.lowerBound.y > b.box.upperBound.y || b.box.lowerBound.y > a.box.upperBound.y) continue;
            // The trigger side scans; a pair of two triggers is taken by the earlier one.
            const bool aScans = a.entry->trigger && (!b.entry->trigger || a.entry->sequence < b.entry->sequence);
            const SweepItem& scanner = aScans ? a : b;
            const SweepItem& other = aScans ? b : a;
            if (!b2TestOverlap(scanner.own, other.held)) continue;
            AddTriggerPair(*scanner.entry, *scanner.fixture, scanner.own, *other.entry, *other.fixture, other.held);
        }
    }
}

void PhysicsWorld2D::AddTriggerPair(const ColliderEntry& e, const b2Fixture& f, const b2AABB& box,
                                    const ColliderEntry& d, const b2Fixture& g, const b2AABB& other) {
    // The rules are asked before the geometry, which may need the costly distance test. A trigger
    // pair carries no contact points and no velocity.
    if (!Pairs(e, d) || !Overlap(f, box, g, other)) return;
    const bool eFirst = e.sequence < d.sequence;
    Pair& p = _current.emplace_back();
    p.first = eFirst ? e.sequence : d.sequence;
    p.second = eFirst ? d.sequence : e.sequence;
    p.a = eFirst ? e.collider : d.collider;
    p.b = eFirst ? d.collider : e.collider;
    p.trigger = true;
}

void PhysicsWorld2D::Deliver() {
    // The trigger flag is part of the key, so a touching collider that turns into a trigger gives
    // a collision exit followed by a trigger enter.
    auto key = [](const Pair& p) { return std::tuple(p.first, p.second, p.trigger); };
    // Exits, then enters, then stays, each in pair order.
    _events.clear();
    for (int pass = 0; pass < 3; ++pass) {
        std::size_t i = 0;
        std::size_t j = 0;
        // Merges two lists sorted by the same key. With A and B before and B and C now, the first
        // pass yields an exit for A, the second an enter for C and the third a stay for B.
        while (i < _previous.size() || j < _current.size()) {
            const bool takePrevious =
                j == _current.size() || (i < _previous.size() && key(_previous[i]) < key(_current[j]));
            const bool takeCurrent =
                i == _previous.size() || (j < _current.size() && key(_current[j]) < key(_previous[i]));
            if (takePrevious) {
                if (pass == 0) _events.push_back({EventKind::Exit, &_previous[i]});
                ++i;
            } else if (takeCurrent) {
                if (pass == 1) _events.push_back({EventKind::Enter, &_current[j]});
                ++j;
            } else {
                if (pass == 2) _events.push_back({EventKind::Stay, &_current[j]});
                ++i;
                ++j;
            }
        }
    }
    // The events point into both pair lists, so neither list may change until the last one is
    // delivered.
    for (const Event& event : _events) {
        DeliverTo(*event.pair, event.kind, true);
        DeliverTo(*event.pair, event.kind, false);
    }
    // This step's pairs become the ones the next step compares with; the older list is cleared
    // when the next contacts are gathered.
    std::swap(_previous, _current);
}

void PhysicsWorld2D::FindHandlers(const Collider2D& collider, std::vector<Handler>& out) {
    out.clear();
    // Just the collider's own object is searched, not that of its rigidbody. Handlers are called
    // in component order.
    const SceneObject& object = *collider.GetSceneObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (auto* handler = dynamic_cast<IContactHandler2D*>(component))
            out.push_back({Ref<Component>(component), handler, dynamic_cast<Behaviour*>(component)});
    }
}

void PhysicsWorld2D::TakeHandlers(const Collider2D& collider) {
    // The collider left the world while contacts were being delivered and has no entry to cache
    // in, so its object is searched afresh.
    if (collider._slot < 0) {
        FindHandlers(collider, _handlers);
        return;
    }
    ColliderEntry& entry = _colliders[static_cast<std::size_t>(collider._slot)];
    const std::uint64_t stamp = ComponentChanges::Stamp();
    // The cached list holds as long as the component stamp is unchanged, which spares the dynamic
    // casts for a contact that stays.
    if (entry.handlersStamp != stamp) {
        FindHandlers(collider, entry.handlers);
        entry.handlersStamp = stamp;
    }
    // DeliverTo walks a copy, because a handler that adds a collider may move the entries and the
    // cached list with them.
    _handlers.assign(entry.handlers.begin(), entry.handlers.end());
}

void PhysicsWorld2D::DeliverTo(const Pair& pair, EventKind kind, bool toFirst) {
    const Ref<Collider2D>& ownRef = toFirst ? pair.a : pair.b;
    const Ref<Collider2D>& otherRef = toFirst ? pair.b : pair.a;
    Collider2D* own = ownRef.Get();
    // A collider that is destroyed or inactive by now gets no call, not even an exit.
    if (!own || !own->GetSceneObject()->ActiveInHierarchy()) return;
    // Taken first: a handler may add or destroy components.
    TakeHandlers(*own);
    for (std::size_t h = 0; h < _handlers.size(); ++h) {
        Component* live = _handlers[h].component.Get();
        // Checked again for each handler, since the one before may have destroyed this component
        // or the collider.
        if (!live || !ownRef.Get()) continue;
        if (Behaviour* behaviour = _handlers[h].behaviour; behaviour && !behaviour->IsActiveAndEnabled()) continue;
        IContactHandler2D* handler = _handlers[h].handler;
        Collider2D* other = otherRef.Get();
        // When the other collider is gone, only the exit is still delivered, with null in its
        // place.
        if (!other && kind != EventKind::Exit) continue;
        // An exception ends this one call: it is logged with the component, and the remaining
        // handlers and events still get theirs.
        try {
            if (pair.trigger) {
                switch (kind) {
                case EventKind::Enter: handler->OnTriggerEnter2D(other); break;
                case EventKind::Stay: handler->OnTriggerStay2D(other); break;
                case EventKind::Exit: handler->OnTriggerExit2D(other); break;
                }
                continue;
            }
            Collision2D record;
            record.collider = other;
            record.otherCollider = ownRef.Get();
            record.rigidbody = other ? AttachedBodyOf(*other) : nullptr;
            record.relativeVelocity = toFirst ? pair.relativeVelocity : -pair.relativeVelocity;
            // An exit has no contact points, so the record's count keeps its default.
            if (kind != EventKind::Exit) {
                record.contactCount = pair.contactCount;
                for (std::size_t k = 0; k < pair.contactCount; ++k) {
                    record.contacts[k] = pair.contacts[k];
                    // Stored normals point towards the first collider; flipped, they point towards
                    // the second when it is the receiver.
                    if (!toFirst) record.contacts[k].normal = -record.contacts[k].normal;
                }
            }
            switch (kind) {
            case EventKind::Enter: handler->OnCollisionEnter2D(record); break;
            case EventKind::Stay: handler->OnCollisionStay2D(record); break;
            case EventKind::Exit: handler->OnCollisionExit2D(record); break;
            }
        } catch (const std::exception& e) {
            Log::Exception(e, live);
        } catch (...) {
            Log::Exception(std::current_exception(), live);
        }
    }
}

} // namespace engine::detail

// Box2D times every island of every step for a profile the game never reads, and its timer reads the
// wall clock each time: thousands of reads a step with a few hundred shots in flight. These
// definitions, in the program itself, take the place of the library's timer and read nothing. (They
// sit in this file because the linker takes it into every program that has a physics world.)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
// Every duration in Box2D's profile therefore reads 0.
float b2Timer::GetMilliseconds() const { return 0.0f; }
