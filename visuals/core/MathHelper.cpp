/*
 * Turns time fractions and lengths into positions, directions and angles in the xy plane. The
 * functions share no state; those that loop pass their input through LoopWrap, where a full turn
 * lands on the end rather than back on 0. GetLinePosition measures with GetLineLength,
 * PointOnLineMultiLine interpolates with PointOnLine, and both CurvePointsBetween overloads hand
 * ZigZag a source of offsets. Two angle conventions live side by side: VectorFromAngle measures
 * clockwise from up, AngleDirectionFromPosition counter-clockwise from the right.
 */
#include "visuals/core/MathHelper.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace quarnis::Lumetra {

namespace {

using engine::Vector3;

// v wrapped into (0, length]; 0 stays 0 and a negative v keeps a negative remainder.
float LoopWrap(float v, float length) {
    if (v == 0.0f) return 0.0f;
    const float r = std::fmod(v, length);
    // With length 1, 2.25 gives 0.25 while 2.0 gives 1, so a finished loop shows its end. The
    // EPSILON test catches a remainder that rounding left just short of length.
    if (r + MathHelper::EPSILON >= length || r == 0.0f) return length;
    return r;
}

// From (0, 0) to (4, 0) with three bounces and offset 1, the inner points stand at x 1, 2 and 3
// with y alternating between -1 and 1. A count of 0 or less leaves just start and goal.
std::vector<Vector3> ZigZag(Vector3 start, Vector3 goal, int bouncesNumber, const std::function<float()>& offset) {
    std::vector<Vector3> points;
    points.push_back(start);
    const Vector3 d = Vector3{goal.x - start.x, goal.y - start.y, 0.0f}.Normalized();
    // Only the parity of side + i matters, so this one draw picks the side of the first bounce and
    // the rest alternate from it.
    const int side = engine::Random::Range(0, 2);
    for (int i = 1; i <= bouncesNumber; ++i) {
        const Vector3 p =
            MathHelper::PointOnLine(start, goal, static_cast<float>(i) / static_cast<float>(bouncesNumber + 1));
        // Called once per inner point, which lets a random source give each bounce its own offset.
        const float o = offset();
        const bool even = (side + i) % 2 == 0;
        const float x = even ? -d.y : d.y;
        const float y = even ? d.x : -d.x;
        points.push_back({p.x + x * o, p.y + y * o, p.z});
    }
    points.push_back(goal);
    return points;
}

} // namespace

bool MathHelper::EqualsInTolerance(float value, float compare, float tolerance) {
    return std::fabs(value - compare) <= tolerance;
}

bool MathHelper::EqVector(Vector3 vec1, Vector3 vec2) { return IsEquel(vec1.x, vec2.x) && IsEquel(vec1.y, vec2.y); }

float MathHelper::Modulo(float numberToModulo, float moduloOperator) {
    if (numberToModulo == 0.0f || moduloOperator == 0.0f) return 0.0f;
    return LoopWrap(numberToModulo, moduloOperator);
}

MathHelper::Spliting MathHelper::GetDistribution(unsigned split, float percentDelay) {
    // Returning here also keeps split - 1 below from being 0. For split 4 and a delay of 0.4, each
    // item gets 0.6 / 4 = 0.15 and each gap 0.4 / 3, about 0.133, which add up to 1.
    if (split <= 1) return {1.0f, 0.0f};
    return {(1.0f - percentDelay) / static_cast<float>(split), percentDelay / static_cast<float>(split - 1)};
}

Vector3 MathHelper::GetRectPosition(float width, float height, float t) {
    const float w = width == 0.0f ? 0.0001f : width;
    const float h = height == 0.0f ? 0.0001f : height;
    const float p = t == 0.0f ? 0.0f : LoopWrap(t, 1.0f);
    // Distance walked along the outline. For width 2, height 1 and t 0.5 it is 3, which passes the
    // top and right edges and gives the corner (2, -1).
    const float d = p * 2.0f * (w + h);
    if (d < w) return {d, 0.0f, 0.0f};
    if (d < w + h) return {w, -(d - w), 0.0f};
    if (d < 2.0f * w + h) return {w - (d - w - h), -h, 0.0f};
    return {0.0f, -(h - (d - 2.0f * w - h)), 0.0f};
}

Vector3 MathHelper::GetRectPositionUniform(float width, float height, float t) {
    const float p = t == 0.0f ? 0.0f : LoopWrap(t, 1.0f);
    if (p < 0.25f) return {4.0f * p * width, 0.0f, 0.0f};
    // Each edge rescales its quarter to 0..1: p 0.375 is halfway down the right edge, at (width,
    // -height / 2).
    if (p < 0.5f) return {width, -4.0f * (p - 0.25f) * height, 0.0f};
    if (p < 0.75f) return {(1.0f - 4.0f * (p - 0.5f)) * width, -height, 0.0f};
    return {0.0f, -(1.0f - 4.0f * (p - 0.75f)) * height, 0.0f};
}

Vector3 MathHelper::GetCirclePosition(float xRange, float yRange, float t) {
    return {std::sin(6.28f * t) * xRange, std::cos(6.28f * t) * yRange, 0.0f};
}

// Walks the segments until the one that holds the distance. On (0, 0), (3, 0), (3, 4) the length
// is 7, so t 0.5 means 3.5: the first segment uses up 3 and the result lies 0.5 into the second,
// at (3, 0.5).
Vector3 MathHelper::GetLinePosition(std::span<const Vector3> path, float t, bool outTGoToStart, float lineLength) {
    if (lineLength == -1.0f) lineLength = GetLineLength(path);
    if (lineLength == 0.0f) return path.empty() ? Vector3::Zero() : path.front();
    float d = lineLength * t;
    if (outTGoToStart) d = LoopWrap(d, lineLength);
    float travelled = 0.0f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float segment = Vector3::Distance(path[i], path[i + 1]);
        const bool last = i + 2 == path.size();
        // A negative distance already matches the first segment and extrapolates backwards. The
        // second condition lets the last segment take a distance at or beyond the full length.
        if (travelled + segment >= d || (last && d >= lineLength)) {
            // Repeated points make a segment of length 0, which must not reach the division below.
            if (segment == 0.0f) return path[i];
            return path[i] + (path[i + 1] - path[i]) * ((d - travelled) / segment);
        }
        travelled += segment;
    }
    return path.empty() ? Vector3::Zero() : path.back();
}

float MathHelper::GetLineLength(std::span<const Vector3> path) {
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) length += Vector3::Distance(path[i], path[i + 1]);
    return length;
}

Vector3 MathHelper::PointOnLine(Vector3 pointA, Vector3 pointB, float t) {
    const float dx = pointB.x - pointA.x;
    const float dy = pointB.y - pointA.y;
    // Points that coincide in x and y give pointA whatever t is. The result's z is 0 on both
    // paths, so depth is not interpolated.
    if (engine::Mathf::Approximately(dx, 0.0f) && engine::Mathf::Approximately(dy, 0.0f))
        return {pointA.x, pointA.y, 0.0f};
    return {pointA.x + dx * t, pointA.y + dy * t, 0.0f};
}

Vector3 MathHelper::PointOnLineMultiLine(std::span<const Vector3> waypoints, float t) {
    if (waypoints.empty()) return Vector3::Zero();
    if (t >= 1.0f) return waypoints.back();
    if (t <= 0.0f || waypoints.size() == 1) return waypoints.front();
    const std::size_t segments = waypoints.size() - 1;
    const float share = 1.0f / static_cast<float>(segments);
    // With three waypoints, t 0.75 picks segment 1 and a local fraction of 0.25 / 0.5 = 0.5. The
    // min keeps a product that rounds up to the segment count inside the list.
    const auto segment = std::min(static_cast<std::size_t>(static_cast<float>(segments) * t), segments - 1);
    const float local = std::fmod(t, share) / share;
    return PointOnLine(waypoints[segment], waypoints[segment + 1], local);
}

// 0 gives (0, 1) and 90 gives (1, 0).
Vector3 MathHelper::VectorFromAngle(float currentAngle) {
    const float a = currentAngle * kDegToRad;
    return {std::sin(a), std::cos(a), 0.0f};
}

Vector3 MathHelper::VectorDirectionFromPosition(Vector3 start, Vector3 goal) {
    // Arguments are x first, matching the sine and cosine below, so the result is a unit vector
    // towards goal. Coinciding points give angle 0 and therefore (0, 1).
    const float a = std::atan2(goal.x - start.x, goal.y - start.y);
    return {std::sin(a), std::cos(a), 0.0f};
}

float MathHelper::AngleDirectionFromPosition(Vector3 start, Vector3 goal) {
    // A goal straight above start gives 90 and one to the right gives 0, so this angle must not be
    // fed to VectorFromAngle unconverted.
    return std::atan2(goal.y - start.y, goal.x - start.x) * kRadToDeg;
}

engine::Quaternion MathHelper::RotationFromVectors(Vector3 start, Vector3 goal, float shiftAngle) {
    return engine::Quaternion::Euler(0.0f, 0.0f, AngleDirectionFromPosition(start, goal) + shiftAngle);
}

Vector3 MathHelper::PrepDirection(bool negative, Vector3 direction) {
    // A quarter turn that keeps the length: (1, 0) becomes (0, 1) when negative is set and (0, -1)
    // otherwise.
    return negative ? Vector3{-direction.y, direction.x, 0.0f} : Vector3{direction.y, -direction.x, 0.0f};
}

std::vector<Vector3> MathHelper::CurvePointsBetween(Vector3 start, Vector3 goal, float bouncOffset, int bouncesNumber) {
    return ZigZag(start, goal, bouncesNumber, [bouncOffset] { return bouncOffset; });
}

std::vector<Vector3> MathHelper::CurvePointsBetween(Vector3 start, Vector3 goal, engine::Vector2 bouncOffset,
                                                    int bouncesNumber) {
    return ZigZag(start, goal, bouncesNumber,
                  [bouncOffset] { return engine::Random::Range(bouncOffset.x, bouncOffset.y); });
}

} // namespace quarnis::Lumetra
