#pragma once
// The effects framework's geometry (not the game framework's helper of the same name): time fractions
// with tolerance, loop wrapping, one time span split among items with delays, and positions along a
// rectangle, a circle and a polyline. Single precision; angles in degrees.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <span>
#include <vector>

namespace quarnis::Lumetra {

struct MathHelper {
    static constexpr float EPSILON = 1e-5f;
    static constexpr float kDegToRad = 0.017453292f;
    static constexpr float kRadToDeg = 57.29578f;

    struct Spliting {
        float ProgressDistribution = 0.0f;
        float DelayDistribution = 0.0f;
    };

    static float GetT(float tStart, float tEnd, float tCurrent) { return (tCurrent - tStart) / (tEnd - tStart); }
    static bool EqualsInTolerance(float value, float compare, float tolerance);
    static bool IsEquel(float value, float compare) { return EqualsInTolerance(value, compare, EPSILON); }
    // z is not compared.
    static bool EqVector(engine::Vector3 vec1, engine::Vector3 vec2);
    static bool IsRange(float found, float from, float to) { return from <= found && found <= to; }

    // 0 when either is 0; else the number wrapped into (0, moduloOperator]: a whole multiple gives
    // moduloOperator, and a remainder within EPSILON of it counts as it.
    static float Modulo(float numberToModulo, float moduloOperator);
    // Each of `split` items an equal share of the part that is not delay, each gap between them an
    // equal share of the delay; one item (or none) takes everything.
    static Spliting GetDistribution(unsigned split, float percentDelay);

    // Clockwise along the outline from the top-left corner (0, 0), by length; t wraps into (0, 1].
    static engine::Vector3 GetRectPosition(float width, float height, float t);
    // The same outline, a quarter of t for each edge whatever its length.
    static engine::Vector3 GetRectPositionUniform(float width, float height, float t);
    // From the top, clockwise.
    static engine::Vector3 GetCirclePosition(float xRange, float yRange, float t);
    // The point lineLength × t along the path; a length of -1 is the path's own. With outTGoToStart the
    // distance wraps; without, it runs on past the ends along the first or last segment.
    static engine::Vector3 GetLinePosition(std::span<const engine::Vector3> path, float t, bool outTGoToStart,
                                           float lineLength = -1.0f);
    static float GetLineLength(std::span<const engine::Vector3> path);
    static engine::Vector3 PointOnLine(engine::Vector3 pointA, engine::Vector3 pointB, float t);
    // Each segment an equal share of t.
    static engine::Vector3 PointOnLineMultiLine(std::span<const engine::Vector3> waypoints, float t);

    static engine::Vector3 VectorFromAngle(float currentAngle);
    static engine::Vector3 VectorDirectionFromPosition(engine::Vector3 start, engine::Vector3 goal);
    static float AngleDirectionFromPosition(engine::Vector3 start, engine::Vector3 goal);
    static engine::Quaternion RotationFromVectors(engine::Vector3 start, engine::Vector3 goal, float shiftAngle);
    static engine::Vector3 PrepDirection(bool negative, engine::Vector3 direction);
    // start, bouncesNumber points zig-zagging by the offset across the line from a random side, goal.
    static std::vector<engine::Vector3> CurvePointsBetween(engine::Vector3 start, engine::Vector3 goal,
                                                           float bouncOffset, int bouncesNumber);
    // The same with each point's offset drawn from [bouncOffset.x, bouncOffset.y].
    static std::vector<engine::Vector3> CurvePointsBetween(engine::Vector3 start, engine::Vector3 goal,
                                                           engine::Vector2 bouncOffset, int bouncesNumber);
};

} // namespace quarnis::Lumetra
