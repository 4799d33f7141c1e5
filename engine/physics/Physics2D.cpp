/*
 * Checks arguments at the public boundary and forwards the work to the one PhysicsWorld2D reached
 * through Get. Directions are normalised on the way, so the world receives unit vectors and
 * distances keep their plain meaning. Static initialisation hooks the world into the fixed step
 * and registers its reset with Statics. The single-result circle overlap reuses the buffer version
 * with a buffer of one.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using detail::PhysicsWorld2D;

void FixedStep(void*) {
    // Without a world there is nothing to step, and asking Exists first keeps this handler from
    // calling Get.
    if (PhysicsWorld2D::Exists()) PhysicsWorld2D::Get().Step(Time::FixedDeltaTime());
}

// Before every other handler of the fixed step: the simulation comes right after FixedUpdate.
const bool g_joined = [] {
    // Both registrations are side effects of initialising g_joined; nothing else has to call them.
    FramePhases::Add(FramePhase::AfterFixedStep, &FixedStep, nullptr, -1000);
    Statics::Register("engine.Physics2D", [] { PhysicsWorld2D::Reset(); });
    return true;
}();

void CheckLayer(int layer) {
    // Layers are bits of a 32-bit mask, hence 0..31.
    if (layer < 0 || layer >= 32)
        throw std::out_of_range("Physics2D: layer " + std::to_string(layer) + " is not in 0..31");
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The unit direction of a query; throws for a bad argument.
Vector2 CheckQuery(const char* query, Vector2 origin, Vector2 direction, float distance) {
    const std::string name(query);
    if (!Finite(origin)) throw std::invalid_argument(name + ": the origin must be finite");
    if (!Finite(direction)) throw std::invalid_argument(name + ": the direction must be finite");
    const float length = direction.Magnitude();
    if (!(length > 0.0f)) throw std::invalid_argument(name + ": the direction must not be zero");
    // NaN fails the comparison and is refused; infinity passes and means an unlimited query.
    if (!(distance >= 0.0f)) throw std::invalid_argument(name + ": the distance must be 0 or more");
    // With a unit vector the distance alone sets the reach: direction (0, 10) and distance 3 cover
    // 3 units, not 30. The zero test above keeps this division valid.
    return direction / length;
}

void CheckRadius(const char* query, float radius) {
    // Zero passes and makes the circle a point. NaN fails the first test and infinity the second.
    if (!(radius >= 0.0f) || !std::isfinite(radius))
        throw std::invalid_argument(std::string(query) + ": the radius must be a finite number of 0 or more");
}

} // namespace

Vector2 Physics2D::Gravity() { return PhysicsWorld2D::Get().gravity; }

void Physics2D::SetGravity(Vector2 gravity) {
    if (!Finite(gravity)) throw std::invalid_argument("Physics2D: the gravity must be finite");
    PhysicsWorld2D::Get().gravity = gravity;
}

void Physics2D::ApplySettings(const Physics2DSettings& settings) {
    // All checks come before the first write, so settings that throw leave the world unchanged.
    if (!Finite(settings.gravity)) throw std::invalid_argument("Physics2D: the gravity must be finite");
    if (settings.velocityIterations < 1 || settings.positionIterations < 1)
        throw std::invalid_argument("Physics2D: the iteration counts must be 1 or more");
    // An empty matrix is accepted and makes every pair of layers collide; otherwise there must be
    // one row per layer, as the loop below indexes all 32.
    if (!settings.layerCollisionMatrix.empty() && settings.layerCollisionMatrix.size() != 32)
        throw std::invalid_argument("Physics2D: the layer collision matrix must hold 32 rows");
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    world.gravity = settings.gravity;
    world.velocityIterations = settings.velocityIterations;
    world.positionIterations = settings.positionIterations;
    world.queriesHitTriggers = settings.queriesHitTriggers;
    world.queriesStartInColliders = settings.queriesStartInColliders;
    for (int a = 0; a < 32; ++a) {
        // Starting at a visits each unordered pair once, a layer with itself included: 528 pairs
        // in all.
        for (int b = a; b < 32; ++b) {
            bool collide = true;
            if (!settings.layerCollisionMatrix.empty()) {
                const auto rowA =
                    static_cast<std::uint32_t>(settings.layerCollisionMatrix[static_cast<std::size_t>(a)]);
                const auto rowB =
                    static_cast<std::uint32_t>(settings.layerCollisionMatrix[static_cast<std::size_t>(b)]);
                // Both rows must agree: bit b of row a and bit a of row b. For layers 2 and 3, row
                // 2 = 8 and row 3 = 4 give 8 >> 3 = 1 and 4 >> 2 = 1, so they collide; clearing
                // either bit keeps them apart.
                collide = (rowA >> b & 1u) != 0 && (rowB >> a & 1u) != 0;
            }
            world.SetLayerCollision(a, b, collide);
        }
    }
}

bool Physics2D::QueriesHitTriggers() { return PhysicsWorld2D::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsWorld2D::Get().queriesHitTriggers = hit; }
bool Physics2D::QueriesStartInColliders() { return PhysicsWorld2D::Get().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool start) { PhysicsWorld2D::Get().queriesStartInColliders = start; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    // The world stores whether layers collide, the opposite of ignoring, so the flag is inverted
    // here and again in the getter.
    PhysicsWorld2D::Get().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return !PhysicsWorld2D::Get().LayersCollide(layerA, layerB);
}

std::int32_t Physics2D::GetLayerCollisionMask(int layer) {
    CheckLayer(layer);
    return PhysicsWorld2D::Get().LayerMaskOf(layer);
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    PhysicsWorld2D::Get().SetIgnored(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return PhysicsWorld2D::Get().IsIgnored(a._sequence, b._sequence) && a._sequence != 0;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::int32_t layerMask) {
    const Vector2 unit = CheckQuery("Raycast", origin, direction, distance);
    return PhysicsWorld2D::Get().Raycast(origin, unit, distance, layerMask);
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance, std::int32_t layerMask) {
    const Vector2 unit = CheckQuery("CircleCast", origin, direction, distance);
    CheckRadius("CircleCast", radius);
    return PhysicsWorld2D::Get().CircleCast(origin, radius, unit, results, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    if (!Finite(point)) throw std::invalid_argument("OverlapPoint: the point must be finite");
    // A Box2D circle starts with radius 0 at its own origin, so it stands for the point once the
    // transform places it.
    b2CircleShape shape;
    Collider2D* found = nullptr;
    PhysicsWorld2D::Get().Overlap(shape, b2Transform(b2Vec2(point.x, point.y), b2Rot(0.0f)), true, {&found, 1},
                                  layerMask);
    return found;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, std::int32_t layerMask) {
    Collider2D* found = nullptr;
    // The local pointer serves as a buffer of one; it stays null when nothing is found. Argument
    // checks are left to the called method.
    OverlapCircleAll(point, radius, {&found, 1}, layerMask);
    return found;
}

int Physics2D::OverlapCircleAll(Vector2 point, float radius, std::span<Collider2D*> results, std::int32_t layerMask) {
    if (!Finite(point)) throw std::invalid_argument("OverlapCircle: the point must be finite");
    CheckRadius("OverlapCircle", radius);
    b2CircleShape shape;
    shape.m_radius = radius;
    return PhysicsWorld2D::Get().Overlap(shape, b2Transform(b2Vec2(point.x, point.y), b2Rot(0.0f)), false, results,
                                         layerMask);
}

int Physics2D::OverlapCircleGrid(std::span<const float> xs, std::span<const float> ys, float radius,
                                 std::span<std::uint8_t> overlapped, std::int32_t layerMask) {
    CheckRadius("OverlapCircleGrid", radius);
    // Checked before the search, which writes a flag per node: 4 xs and 3 ys need exactly 12.
    if (overlapped.size() != xs.size() * ys.size())
        throw std::invalid_argument("OverlapCircleGrid: one flag per node is needed");
    const auto ascendingFinite = [](std::span<const float> axis) {
        // Equal neighbours pass, so 1, 1, 2 is accepted and 1, 3, 2 is not. Finiteness is tested
        // first at each entry, so the comparison never sees NaN. An empty axis passes too and goes
        // with an empty flag buffer.
        for (std::size_t i = 0; i < axis.size(); ++i)
            if (!std::isfinite(axis[i]) || (i > 0 && axis[i] < axis[i - 1])) return false;
        return true;
    };
    if (!ascendingFinite(xs) || !ascendingFinite(ys))
        throw std::invalid_argument("OverlapCircleGrid: the points must be finite and ascending");
    return PhysicsWorld2D::Get().OverlapCircleGrid(xs, ys, radius, overlapped, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, std::int32_t layerMask) {
    if (!Finite(point) || !std::isfinite(angle))
        throw std::invalid_argument("OverlapBox: the point and angle must be finite");
    if (!(size.x >= 0.0f && size.y >= 0.0f) || !Finite(size))
        throw std::invalid_argument("OverlapBox: the size must be finite and not negative");
    b2PolygonShape shape;
    // SetAsBox takes half extents. The lower bound keeps a flat or empty box a real polygon: size
    // (1, 0) becomes half extents 0.5 and 0.0025.
    shape.SetAsBox(std::max(size.x * 0.5f, 0.0025f), std::max(size.y * 0.5f, 0.0025f));
    Collider2D* found = nullptr;
    // The angle comes in degrees and b2Rot takes radians: 90 becomes about 1.5708.
    PhysicsWorld2D::Get().Overlap(shape, b2Transform(b2Vec2(point.x, point.y), b2Rot(angle * 0.017453292519943295f)),
                                  false, {&found, 1}, layerMask);
    return found;
}

void Physics2D::Simulate(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) throw std::invalid_argument("Simulate: the step must be above 0");
    // Unlike the fixed-step handler, this goes straight to Get without asking whether a world
    // exists.
    PhysicsWorld2D::Get().Step(step);
}

} // namespace engine
