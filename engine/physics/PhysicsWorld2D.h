#pragma once
// The Box2D world behind Physics2D, its bodies and colliders. Only the physics .cpp files include this
// header (it brings Box2D in). The order of one step is written in Physics2D.h.
//
// Bodies and colliders join in Awake and leave in OnDestroy; they enter Box2D at the next step (or
// query), in creation order. A collider without a body gets a static Box2D body of its own at its
// transform. Box2D solves solid pairs only: sensors never make Box2D contacts, and every trigger pair
// is found by the world's own overlap scan after the step, so trigger pairs between kinematic and
// static colliders report too, and "stay" comes from the current overlap set.
//
// A kinematic body whose colliders are all triggers (a ghost) never takes part in a Box2D contact, so
// it stays out of Box2D's broad phase and solver: its Box2D body is disabled, the world moves it after
// each Box2D step the way Box2D's solver would, and the trigger scan and the queries take its fixtures
// from a list of their own. Every shot in flight is such a body.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class SceneObject;
class IContactHandler2D;

namespace detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Collects the fixtures whose boxes overlap a query box.
class FixtureCollector : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<const b2Fixture*>& out) : _out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _out.push_back(fixture);
        return true;
    }

private:
    std::vector<const b2Fixture*>& _out;
};

class PhysicsWorld2D : public b2ContactFilter {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The world, made when first asked for.
    static PhysicsWorld2D& Get();
    // Whether a world exists (the frame's step skips an empty engine).
    static bool Exists();
    // Drops the world and its settings, as a fresh process has them.
    static void Reset();

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);

    // The Box2D body of a body in the world, or nullptr before its first step.
    b2Body* BodyOf(const Rigidbody2D& body) const;
    Rigidbody2D* AttachedBodyOf(const Collider2D& collider) const;
    // Writes the pose a body was just placed at into Box2D (SetPosition/SetRotation).
    void PlaceBody(Rigidbody2D& body);

    void Step(float step);

    // Settings.
    Vector2 gravity{0.0f, 0.0f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // Every fixture is filtered again at the next sync (a body's excluded layers changed).
    void RefilterAll() { _matrixChanged = true; }
    std::int32_t LayerMaskOf(int layer) const { return static_cast<std::int32_t>(_matrix[layer]); }
    void SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore);
    bool IsIgnored(std::uint64_t a, std::uint64_t b) const;

    // Queries (Physics2DQueries.cpp); arguments already checked.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, std::int32_t mask);
    int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                   std::int32_t mask);
    int ColliderCast(const Collider2D& collider, Vector2 direction, std::span<RaycastHit2D> results, float distance);
    // Colliders overlapping a shape (or, with `point`, containing the transform's position).
    int Overlap(const b2Shape& shape, const b2Transform& transform, bool point, std::span<Collider2D*> results,
                std::int32_t mask);
    // Physics2D::OverlapCircleGrid: each node is tested against what Overlap would find for it.
    int OverlapCircleGrid(std::span<const float> xs, std::span<const float> ys, float radius,
                          std::span<std::uint8_t> overlapped, std::int32_t mask);
    // Before a query: colliders and bodies made since the last step enter the world.
    void SyncIfChanged();

    // b2ContactFilter: solid pairs only, by the layer matrix and the ignored pairs.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    // A contact handler on a collider's object, with what the delivery asks of it worked out once.
    struct Handler {
        Ref<Component> component;
        IContactHandler2D* handler = nullptr;
        Behaviour* behaviour = nullptr; // the same component, when it can be switched off
    };
    // What a collider's fixtures were built from; a change rebuilds them.
    struct ShapeKey {
        ColliderShape2D shape = ColliderShape2D::Circle;
        Vector2 size;
        bool vertical = true;
        Vector2 center;     // in the body's space
        float angle = 0.0f; // radians, in the body's space
        Vector2 scale;
        int layer = 0;
        bool trigger = false;
        const Rigidbody2D* owner = nullptr;
        bool operator==(const ShapeKey&) const = default;
    };
    struct BodyEntry {
        Rigidbody2D* body = nullptr;
        b2Body* b2 = nullptr;
        // The transform as the world last placed it or read it; a difference is a move by hand.
        Vector2 writtenPosition;
        Quaternion writtenRotation;
        float writtenAngle = 0.0f; // radians
        // The transform's world stamp when last compared with the written values (0: never).
        std::uint64_t comparedStamp = 0;
        b2Vec2 velocityBeforeMove{0.0f, 0.0f};
        float angularVelocityBeforeMove = 0.0f;
        b2Vec2 stepVelocity{0.0f, 0.0f}; // as it moved into the last step
        b2Vec2 moveTarget{0.0f, 0.0f};
        b2Vec2 moveStart{0.0f, 0.0f};
        float turnStart = 0.0f;
        float rotateTarget = 0.0f; // radians
        bool moved = false;
        bool rotated = false;
        // A kinematic body of triggers only: Box2D never makes a contact for it, so it stays out of
        // Box2D's broad phase and solver (its Box2D body disabled), and the world moves it itself.
        bool ghost = false;
    };
    struct ColliderEntry {
        Collider2D* collider = nullptr;
        std::uint64_t sequence = 0;
        b2Body* ownBody = nullptr; // the static body of a collider without a rigid body
        Rigidbody2D* owner = nullptr;
        std::array<b2Fixture*, 3> fixtures{};
        int fixtureCount = 0;
        ShapeKey built;
        bool isBuilt = false;
        Vector2 ownPosition; // where the static body was placed
        Quaternion ownRotation;
        bool refilter = false;
        int layer = 0;
        bool trigger = false;
        // What the placement on the owner's body was last worked out from: while the transforms
        // between the collider and the body keep their local values, and the body its rotation and
        // scale, the placement holds however the body moves.
        std::uint64_t placedStamp = 0;
        Quaternion placedBodyRotation;
        Vector3 placedBodyScale;
        Vector2 placedOffset;
        // ComponentChanges::Stamp() when no body was found on the collider's chain: none is while it
        // and the bodies stand still (a re-parent moves it).
        std::uint64_t bodilessStamp = 0;
        // The contact handlers of the collider's object, good while the components stamp is.
        std::vector<Handler> handlers;
        std::uint64_t handlersStamp = 0;
    };
    // A touching pair, the earlier-made collider first.
    struct Pair {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger = false;
        Vector2 relativeVelocity;                                         // a's body minus b's
        std::array<ContactPoint2D, Collision2D::kMaxContacts> contacts{}; // normals from b towards a
        std::size_t contactCount = 0;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        const Pair* pair;
    };

    ColliderEntry* EntryOf(const b2Fixture* fixture);
    const ColliderEntry* EntryOf(const b2Fixture* fixture) const;
    void Compact();
    void Sync();
    void SyncBody(BodyEntry& entry);
    void SyncCollider(ColliderEntry& entry);
    void DestroyFixtures(ColliderEntry& entry);
    void DestroyOwnBody(ColliderEntry& entry);
    void BuildFixtures(ColliderEntry& entry, b2Body& body, const ShapeKey& key);
    void ApplyMoves(float step);
    void MoveGhosts(float step);
    void FindGhosts();
    // Whether a Box2D body is in the world: enabled, or a ghost.
    bool InWorld(const b2Body& body) const;
    bool IsGhost(const b2Body& body) const;
    // A fixture's box: its proxy's (which holds the shape where it stands), a ghost's shape's own.
    b2AABB BoxOf(const b2Fixture& fixture) const;
    // Appends the ghosts' fixtures whose boxes overlap `box` to _found.
    void FoundGhosts(const b2AABB& box);
    void FinishMoves();
    void WriteTransforms();
    void GatherContacts();
    void ScanTriggers();
    // One fixture of the trigger scan's sweep: its box (where it may be) along x and y, the box the
    // exact tests take (its proxy's, or a ghost's shape's) and, for a trigger, its shape's own box.
    struct SweepItem {
        b2AABB box;
        b2AABB held;
        b2AABB own;
        const b2Fixture* fixture = nullptr;
        const ColliderEntry* entry = nullptr;
    };
    void AddTriggerPair(const ColliderEntry& e, const b2Fixture& f, const b2AABB& box, const ColliderEntry& d,
                        const b2Fixture& g, const b2AABB& other);
    // Whether a trigger fixture (its box where it stands) and another fixture's shapes overlap.
    static bool Overlap(const b2Fixture& f, const b2AABB& box, const b2Fixture& g, const b2AABB& other);
    void AddSolidContact(b2Contact& contact);
    void Deliver();
    void DeliverTo(const Pair& pair, EventKind kind, bool toFirst);
    // Fills _handlers with the contact handlers of the collider's object, in component order.
    void TakeHandlers(const Collider2D& collider);
    static void FindHandlers(const Collider2D& collider, std::vector<Handler>& out);
    bool Pairs(const ColliderEntry& a, const ColliderEntry& b) const;
    static bool Excluded(const ColliderEntry& a, const ColliderEntry& b);
    bool QueryAccepts(const ColliderEntry* entry, std::int32_t mask) const;
    // Casts `shapes` (at `transform`) along a unit direction; `skip` leaves colliders out.
    template <class Skip>
    int CastShapes(std::span<const b2Shape* const> shapes, std::span<const b2Transform> transforms, Vector2 direction,
                   float distance, std::int32_t mask, Skip skip, std::span<RaycastHit2D> results);

    b2World _world;
    std::vector<BodyEntry> _bodies;
    // The objects of the bodies, sorted, as of the last change of members.
    std::vector<const SceneObject*> _bodyObjects;
    std::vector<ColliderEntry> _colliders;
    bool _dirty = false;                 // entries to compact or to build
    bool _membersChanged = false;        // bodies or colliders joined or left since the last sync
    std::uint64_t _componentChanges = 0; // ComponentChanges::Stamp() at the sync
    std::uint64_t _nextSequence = 1;
    std::array<std::uint32_t, 32> _matrix;
    bool _matrixChanged = false;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _ignored; // sorted
    std::vector<Pair> _previous;
    std::vector<Pair> _current;
    // The order of the step's pairs, sorted by key (the pairs themselves are large to move).
    struct PairOrder {
        std::uint64_t first;
        std::uint64_t second;
        bool trigger;
        std::uint32_t index;
    };
    std::vector<PairOrder> _order;
    std::vector<Pair> _sorted;
    std::vector<Event> _events;
    std::vector<Handler> _handlers;
    std::vector<const b2Fixture*> _found;
    // OverlapCircleGrid's candidates: each proxy of the tree that the grid's box reaches, with its box.
    std::vector<std::pair<const b2Fixture*, b2AABB>> _gridProxies;
    std::vector<SweepItem> _sweep;
    std::vector<const b2Fixture*> _ghostFixtures;
    std::vector<RaycastHit2D> _hits;
    bool _stepping = false;
};

} // namespace detail
} // namespace engine
