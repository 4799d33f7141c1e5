// The queries of PhysicsWorld2D: rays, shape casts and overlaps over the world as it stood after the
// last step. Results go into buffers the caller owns; the world's scratch lists are reused.

#include "engine/math/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine::detail {
namespace {

// Long enough for a room, short enough that Box2D's sums keep their precision.
constexpr float kMaxQueryDistance = 100000.0f;

// Reaches one b2_linearSlop out from the point on each side. The box only gathers candidates for
// the search, so a fixture found with it still needs an exact TestPoint.
b2AABB PointBox(b2Vec2 p) {
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    return box;
}

} // namespace

// Every public query calls this before it takes an entry, a fixture or a Box2D transform, because
// a sync can compact entries and rebuild fixtures. With neither flag set, the query reads the
// world as it is.
void PhysicsWorld2D::SyncIfChanged() {
    if (_dirty || _matrixChanged) Sync();
}

// The null test comes first, so callers may pass EntryOf's result straight in and use the entry
// once this returns true. Layer and trigger are the values kept in the entry, not read from the
// collider again.
bool PhysicsWorld2D::QueryAccepts(const ColliderEntry* entry, std::int32_t mask) const {
    return entry && entry->isBuilt && LayerMask(mask).Contains(entry->layer) && (queriesHitTriggers || !entry->trigger);
}

// Works in two passes that share `best`: first the colliders containing the origin, which win at
// distance 0, then the cast itself. The first pass is needed because Box2D's ray cast does not
// report a shape that the ray starts inside. `direction` must have length 1, or the reported
// distances are not world distances.
RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::int32_t mask) {
    SyncIfChanged();
    // An infinite distance becomes 100000 here, which keeps the end point finite. Fractions in the
    // result are of this capped length, not of the distance asked for.
    const float length = std::min(distance, kMaxQueryDistance);
    const b2Vec2 start = ToB2(origin);
    RaycastHit2D best;
    std::uint64_t bestSequence = 0;
    if (queriesStartInColliders) {
        _found.clear();
        FixtureCollector collect(_found);
        _world.QueryAABB(&collect, PointBox(start));
        if (queriesHitTriggers) FoundGhosts(PointBox(start));
        for (const b2Fixture* f : _found) {
            const ColliderEntry* e = EntryOf(f);
            if (!QueryAccepts(e, mask) || !f->TestPoint(start)) continue;
            // Among several colliders around the origin the earliest made wins, so the answer does
            // not depend on the order in which the tree lists them.
            if (best && e->sequence >= bestSequence) continue;
            best = {e->collider, origin, -direction, 0.0f, 0.0f};
            bestSequence = e->sequence;
        }
        if (best) return best;
    }
    // Box2D needs a ray of some length, so a zero or negative distance ends here with an empty
    // hit, after the origin has had its test.
    if (length <= 0.0f) return best;

    class Ray : public b2RayCastCallback {
    public:
        Ray(PhysicsWorld2D& world, std::int32_t mask, float length, RaycastHit2D& best, std::uint64_t& bestSequence)
            : _world(world), _mask(mask), _length(length), _best(best), _bestSequence(bestSequence) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            const ColliderEntry* e = _world.EntryOf(fixture);
            // A negative return tells Box2D to pass over this fixture and leave the ray at its
            // present length, so a filtered collider never hides one behind it.
            if (!_world.QueryAccepts(e, _mask)) return -1.0f;
            // Equal fractions fall back to the creation order: if sequences 7 and 3 are both
            // reported at 0.4, the hit is 3 whichever comes first.
            const bool closer =
                !_best || fraction < _best.fraction || (fraction == _best.fraction && e->sequence < _bestSequence);
            if (closer) {
                // The fraction is turned into a distance here: 0.25 of a length of 8 gives 2.
                _best = {e->collider, FromB2(point), FromB2(normal), fraction * _length, fraction};
                _bestSequence = e->sequence;
            }
            // Clips the ray to this hit, so Box2D can leave out whatever lies farther along.
            return fraction;
        }

    private:
        PhysicsWorld2D& _world;
        std::int32_t _mask;
        float _length;
        // Refers to the caller's variables, so that hits from Box2D's tree and from the ghost loop
        // compete for the same result.
        RaycastHit2D& _best;
        std::uint64_t& _bestSequence;
    };
    Ray ray(*this, mask, length, best, bestSequence);
    const b2Vec2 end = start + length * ToB2(direction);
    _world.RayCast(&ray, start, end);
    if (queriesHitTriggers) {
        // Ghosts (bodies of triggers only) are outside Box2D's tree: each is tried, with the hit
        // point worked out as Box2D's own cast does.
        b2RayCastInput input;
        input.p1 = start;
        input.p2 = end;
        // Stays at 1 for every ghost, as nothing clips this loop. A ghost farther away than the
        // present best is turned down by the comparison in ReportFixture, whose return value is
        // not used here.
        input.maxFraction = 1.0f;
        for (const b2Fixture* f : _ghostFixtures) {
            b2RayCastOutput output;
            if (!f->RayCast(&output, input, 0)) continue;
            const b2Vec2 point = (1.0f - output.fraction) * input.p1 + output.fraction * input.p2;
            ray.ReportFixture(const_cast<b2Fixture*>(f), point, output.normal, output.fraction);
        }
    }
    return best;
}

// Gathers candidates by swept box, tests each one exactly against every piece of the mover, keeps
// one hit per collider, then sorts and copies what fits. `shapes[s]` stands at `transforms[s]`, so
// the two spans must be equally long. Callers sync first; this does not.
template <class Skip>
int PhysicsWorld2D::CastShapes(std::span<const b2Shape* const> shapes, std::span<const b2Transform> transforms,
                               Vector2 direction, float distance, std::int32_t mask, Skip skip,
                               std::span<RaycastHit2D> results) {
    const float length = std::min(distance, kMaxQueryDistance);
    const b2Vec2 translation = length * ToB2(direction);
    _found.clear();
    FixtureCollector collect(_found);
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        b2AABB start;
        b2AABB end;
        shapes[s]->ComputeAABB(&start, transforms[s], 0);
        end = start;
        end.lowerBound += translation;
        end.upperBound += translation;
        b2AABB swept;
        // The box covers the start, the end and all between: a circle of radius 1 at the origin
        // cast 5 along x gives x from -1 to 6 and y from -1 to 1. A diagonal cast also takes in
        // corners the shape never crosses, which the exact tests below reject.
        swept.Combine(start, end);
        _world.QueryAABB(&collect, swept);
        if (queriesHitTriggers) FoundGhosts(swept);
    }
    _hits.clear();
    for (const b2Fixture* f : _found) {
        const ColliderEntry* e = EntryOf(f);
        // `skip` takes a reference, so it must come after QueryAccepts has ruled out a null entry.
        if (!QueryAccepts(e, mask) || skip(*e)) continue;
        const b2Transform& other = f->GetBody()->GetTransform();
        bool found = false;
        RaycastHit2D hit;
        for (std::size_t s = 0; s < shapes.size(); ++s) {
            if (b2TestOverlap(shapes[s], 0, f->GetShape(), 0, transforms[s], other)) {
                if (!queriesStartInColliders) {
                    found = false;
                    break; // an overlapped collider is left out entirely
                }
                // An overlap at the start counts as a hit at distance 0, with the position of the
                // mover's piece as its point and a normal straight back along the cast. No later
                // piece can replace it with a cast hit, since `at >= hit.distance` then holds.
                hit = {e->collider, FromB2(transforms[s].p), -direction, 0.0f, 0.0f};
                found = true;
                continue;
            }
            // A cast without length still reports the overlaps at the start, but has no path to
            // follow.
            if (length <= 0.0f) continue;
            b2ShapeCastInput input;
            // The fixture met is A and stands still; the mover is B and carries the translation.
            // That makes `lambda` the part of the mover's path travelled before contact: 0.25 of a
            // length of 8 is 2.
            input.proxyA.Set(f->GetShape(), 0);
            input.proxyB.Set(shapes[s], 0);
            input.transformA = other;
            input.transformB = transforms[s];
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input)) continue;
            const float at = output.lambda * length;
            if (found && at >= hit.distance) continue;
            Vector2 normal = FromB2(output.normal);
            // The surface met faces the mover.
            if (normal.x * direction.x + normal.y * direction.y > 0.0f) normal = -normal;
            hit = {e->collider, FromB2(output.point), normal, at, output.lambda};
            found = true;
        }
        if (!found) continue;
        // A collider of several pieces keeps its nearest hit.
        auto same =
            std::find_if(_hits.begin(), _hits.end(), [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
        // This also absorbs a fixture listed twice in _found, which happens when the swept boxes
        // of two pieces both reach it.
        if (same == _hits.end())
            _hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
    }
    // Distance first, then creation order, so ties come out the same whatever order the tree gave.
    std::sort(_hits.begin(), _hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->_sequence < b.collider->_sequence;
    });
    // The cut comes after the sort, so a buffer of 2 given 5 hits receives the nearest two and the
    // return value is 2. A full buffer therefore does not tell whether there were more.
    const std::size_t count = std::min(_hits.size(), results.size());
    std::copy_n(_hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

int PhysicsWorld2D::CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, std::int32_t mask) {
    SyncIfChanged();
    b2CircleShape circle;
    circle.m_radius = radius;
    const std::array<const b2Shape*, 1> shapes{&circle};
    const std::array<b2Transform, 1> transforms{b2Transform(ToB2(origin), b2Rot(0.0f))};
    return CastShapes(
        shapes, transforms, direction, distance, mask, [](const ColliderEntry&) { return false; }, results);
}

// Casts the collider's own fixtures from where their Box2D body stands. A collider that is not in
// the world, or has no fixtures built, gives 0.
int PhysicsWorld2D::ColliderCast(const Collider2D& collider, Vector2 direction, std::span<RaycastHit2D> results,
                                 float distance) {
    SyncIfChanged();
    if (collider._slot < 0) return 0;
    const ColliderEntry& self = _colliders[static_cast<std::size_t>(collider._slot)];
    if (!self.isBuilt || self.fixtureCount == 0) return 0;
    std::array<const b2Shape*, 3> shapes{};
    std::array<b2Transform, 3> transforms{};
    const std::size_t count = static_cast<std::size_t>(self.fixtureCount);
    for (std::size_t i = 0; i < count; ++i) {
        shapes[i] = self.fixtures[i]->GetShape();
        transforms[i] = self.fixtures[i]->GetBody()->GetTransform();
    }
    auto skip = [this, &self](const ColliderEntry& other) {
        // The owner is tested for null first; otherwise all colliders without a body would count
        // as parts of one body and skip each other.
        if (&other == &self || (self.owner && other.owner == self.owner)) return true;
        return !LayersCollide(self.layer, other.layer) || IsIgnored(self.sequence, other.sequence);
    };
    // The mask of -1 has every bit set, leaving the choice of layers to the collision matrix in
    // `skip`.
    return CastShapes(std::span<const b2Shape* const>(shapes.data(), count),
                      std::span<const b2Transform>(transforms.data(), count), direction, distance, -1, skip, results);
}

// With `point` set, `shape` is not used and only the position of `transform` matters. Results come
// in creation order, so a buffer that is too small keeps the earliest made colliders.
int PhysicsWorld2D::Overlap(const b2Shape& shape, const b2Transform& transform, bool point,
                            std::span<Collider2D*> results, std::int32_t mask) {
    SyncIfChanged();
    _found.clear();
    FixtureCollector collect(_found);
    b2AABB box;
    if (point)
        box = PointBox(transform.p);
    else
        shape.ComputeAABB(&box, transform, 0);
    _world.QueryAABB(&collect, box);
    if (queriesHitTriggers) FoundGhosts(box);
    // _hits serves here only as a list of distinct colliders; the other fields of each hit stay
    // empty.
    _hits.clear();
    for (const b2Fixture* f : _found) {
        const ColliderEntry* e = EntryOf(f);
        if (!QueryAccepts(e, mask)) continue;
        const bool overlaps = point
                                  ? f->TestPoint(transform.p)
                                  : b2TestOverlap(&shape, 0, f->GetShape(), 0, transform, f->GetBody()->GetTransform());
        if (!overlaps) continue;
        if (std::none_of(_hits.begin(), _hits.end(), [&](const RaycastHit2D& h) { return h.collider == e->collider; }))
            _hits.push_back({e->collider, {}, {}, 0.0f, 0.0f});
    }
    std::sort(_hits.begin(), _hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.collider->_sequence < b.collider->_sequence;
    });
    const std::size_t count = std::min(_hits.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = _hits[i].collider;
    return static_cast<int>(count);
}

// Returns the number of nodes marked. Both axes must ascend, since the corner boxes and the binary
// searches rely on it, and `overlapped` needs room for xs.size() * ys.size() marks.
int PhysicsWorld2D::OverlapCircleGrid(std::span<const float> xs, std::span<const float> ys, float radius,
                                      std::span<std::uint8_t> overlapped, std::int32_t mask) {
    // Cleared before the early return, so no marks from an earlier call remain even when an axis
    // is empty.
    std::fill(overlapped.begin(), overlapped.end(), std::uint8_t{0});
    if (xs.empty() || ys.empty()) return 0;
    SyncIfChanged();
    b2CircleShape circle;
    circle.m_radius = radius;
    const auto nodeBox = [&](std::size_t i, std::size_t j) {
        b2AABB box;
        circle.ComputeAABB(&box, b2Transform(b2Vec2(xs[i], ys[j]), b2Rot(0.0f)), 0);
        return box;
    };
    // With ascending axes, the boxes of the first and last node together span the whole grid, so
    // one tree search serves all nodes.
    b2AABB all = nodeBox(0, 0);
    all.Combine(nodeBox(xs.size() - 1, ys.size() - 1));
    // The proxies of the tree with the (fat) boxes a node's own search compares, then the ghosts,
    // which a node's search finds by their shapes' boxes.
    const b2BroadPhase& tree = _world.GetContactManager().m_broadPhase;
    struct ProxyCollector {
        const b2BroadPhase& tree;
        std::vector<std::pair<const b2Fixture*, b2AABB>>& out;
        bool QueryCallback(int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
            out.emplace_back(proxy->fixture, tree.GetFatAABB(proxyId));
            return true;
        }
    };
    _gridProxies.clear();
    ProxyCollector collect{tree, _gridProxies};
    tree.Query(&collect, all);
    if (queriesHitTriggers) {
        _found.clear();
        FoundGhosts(all);
        for (const b2Fixture* f : _found) {
            b2AABB own;
            f->GetShape()->ComputeAABB(&own, f->GetBody()->GetTransform(), 0);
            _gridProxies.emplace_back(f, own);
        }
    }

    // Each candidate is tested at the nodes whose boxes overlap its box, as their own searches would.
    int count = 0;
    for (const auto& [f, found] : _gridProxies) {
        if (!QueryAccepts(EntryOf(f), mask)) continue;
        // A node's box is [v - radius, v + radius] on each axis, so those overlapping `found` on an
        // axis are one run of it.
        const auto run = [radius](std::span<const float> axis, float low, float high) {
            // The run is half open. With nodes 0, 1, 2, 3, 4, radius 0.5 and a box from 1.2 to
            // 2.4, `first` stops at node 1 (1.5 reaches 1.2) and `last` at node 3 (2.5 is past
            // 2.4), leaving nodes 1 and 2.
            const auto first =
                std::partition_point(axis.begin(), axis.end(), [&](float v) { return v + radius < low; });
            const auto last = std::partition_point(first, axis.end(), [&](float v) { return v - radius <= high; });
            return std::pair<std::size_t, std::size_t>(first - axis.begin(), last - axis.begin());
        };
        const auto [i0, i1] = run(xs, found.lowerBound.x, found.upperBound.x);
        const auto [j0, j1] = run(ys, found.lowerBound.y, found.upperBound.y);
        for (std::size_t j = j0; j < j1; ++j) {
            for (std::size_t i = i0; i < i1; ++i) {
                // Marks lie row by row along x: with 4 columns, the node at i = 2, j = 1 is mark
                // 6.
                std::uint8_t& mark = overlapped[j * xs.size() + i];
                // A node already marked by another candidate is passed over, which saves the shape
                // test and keeps `count` to one per node.
                if (mark || !b2TestOverlap(found, nodeBox(i, j))) continue;
                if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, b2Transform(b2Vec2(xs[i], ys[j]), b2Rot(0.0f)),
                                   f->GetBody()->GetTransform()))
                    continue;
                mark = 1;
                ++count;
            }
        }
    }
    return count;
}

} // namespace engine::detail
