#pragma once
// The 2D physics world's settings and queries. The world steps once per fixed step, in the
// AfterFixedStep phase before every other handler of it (engine/core/FrameLoop.h); one step:
//   1. changes since the last step are applied: new bodies and colliders enter in creation order,
//      and shapes, flags, layers, ignored pairs and moved transforms take effect;
//   2. MovePosition/MoveRotation become the velocities that arrive there, and the simulation runs
//      (0.02 s, the settings' fixed iteration counts; bodies never sleep);
//   3. bodies write their transforms;
//   4. the contacts of the step are compared with the last step's, and the callbacks run
//      (IContactHandler2D): first every exit, then every enter, then every stay; within each group the
//      pairs by the creation order of their earlier collider, then of the later; each pair reports to
//      the earlier collider's object, then the later's; on an object its enabled handlers in component
//      order. A callback may destroy, disable, move or create; that applies at the next step.
// Pairs: a trigger pair (either side a trigger) reports when either side has a rigid body; a solid
// pair reports, and is solved, when either side is dynamic. Colliders of one body never pair.
//
// Queries read the world as it stood after the last step (colliders made since then are added first)
// and write into buffers the caller owns. A query's distance may be infinite. Directions need not be
// normalised; a zero, NaN or infinite direction, a NaN origin, or a negative distance or radius is
// std::invalid_argument.

#include "engine/math/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <span>

namespace engine {

class Collider2D;
class Physics2DSettings;

class Physics2D {
public:
    static constexpr std::int32_t AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // Gravity, iteration counts, query settings and the layer matrix from an asset.
    static void ApplySettings(const Physics2DSettings& settings);

    // Whether queries report triggers (true by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether a query that starts inside a collider reports it, at distance 0 with the normal against
    // the direction (true by default).
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool start);

    // The layer collision matrix. Throws std::out_of_range for a layer outside 0..31.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that collide with `layer`.
    static std::int32_t GetLayerCollisionMask(int layer);
    // A pair of colliders that never meet, kept until undone or until either is destroyed.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

    // The first hit along the ray. A ray that starts inside a collider reports that one first (with
    // "queries start in colliders"): a line-of-sight ray from a caster must leave the caster's own
    // layer out of its mask.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                std::int32_t layerMask = AllLayers);
    // A circle swept along a direction: its hits, nearest first (ties: earlier collider first), at
    // most results.size(); returns the count.
    static int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance = Infinity, std::int32_t layerMask = AllLayers);
    // The earliest-made collider that overlaps, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, std::int32_t layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, std::int32_t layerMask = AllLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, std::int32_t layerMask = AllLayers);
    // Every overlapping collider, in creation order, at most results.size(); returns the count.
    static int OverlapCircleAll(Vector2 point, float radius, std::span<Collider2D*> results,
                                std::int32_t layerMask = AllLayers);
    // OverlapCircle at every point of a grid, (xs[i], ys[j]) for node j * xs.size() + i, with one search
    // of the world for the whole grid: marks each node whose circle overlaps a collider (1, others 0)
    // and returns how many. xs and ys must be ascending; `overlapped` holds a flag per node.
    static int OverlapCircleGrid(std::span<const float> xs, std::span<const float> ys, float radius,
                                 std::span<std::uint8_t> overlapped, std::int32_t layerMask = AllLayers);

    // Runs one step of `step` seconds now (the frame loop does it at every fixed step).
    static void Simulate(float step);
};

} // namespace engine
