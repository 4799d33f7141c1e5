/*
 * Pairs each member's stored name with a pointer to that member, at compile time, for nine value
 * types. ComponentsJsonConverter takes the component type and count from a specialization's table
 * type and loops over its pairs, so reading and writing share the same names. Bounds has no table,
 * since its stored size is derived from its extents.
 */
#pragma once
// The stored form of the engine's small value types: one number member per component, by name. Saves
// (MathJsonConverters.h) and asset fields (engine/assets/MathFields.h) both read this one table.

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

template <class T, class C, std::size_t N>
struct ComponentTable {
    using Value = T;
    using Component = C;
    static constexpr std::size_t Count = N;
    // Writing follows this order, while reading looks a member up by name. The names are the keys
    // in stored data: after a rename the JSON reader would skip the old key as unknown.
    std::array<std::pair<const char*, C T::*>, N> members;
};

// Declared without a body, so using a type that has no specialization below fails to compile.
template <class T>
struct MathComponents;

template <>
struct MathComponents<Vector2> {
    static constexpr ComponentTable<Vector2, float, 2> table{{{{"x", &Vector2::x}, {"y", &Vector2::y}}}};
};
template <>
struct MathComponents<Vector3> {
    static constexpr ComponentTable<Vector3, float, 3> table{
        {{{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}}};
};
template <>
struct MathComponents<Vector4> {
    static constexpr ComponentTable<Vector4, float, 4> table{
        {{{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}}};
};
template <>
struct MathComponents<Vector2Int> {
    static constexpr ComponentTable<Vector2Int, int, 2> table{{{{"x", &Vector2Int::x}, {"y", &Vector2Int::y}}}};
};
template <>
struct MathComponents<Vector3Int> {
    static constexpr ComponentTable<Vector3Int, int, 3> table{
        {{{"x", &Vector3Int::x}, {"y", &Vector3Int::y}, {"z", &Vector3Int::z}}}};
};
template <>
struct MathComponents<Quaternion> {
    static constexpr ComponentTable<Quaternion, float, 4> table{
        {{{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}}};
};
template <>
struct MathComponents<Color> {
    static constexpr ComponentTable<Color, float, 4> table{
        {{{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}}};
};
template <>
struct MathComponents<Color32> {
    // The integral component type selects the converter's integer branch, so a full channel is
    // written as 255, while Color, with the same four names, writes floating-point numbers.
    static constexpr ComponentTable<Color32, std::uint8_t, 4> table{
        {{{"r", &Color32::r}, {"g", &Color32::g}, {"b", &Color32::b}, {"a", &Color32::a}}}};
};
template <>
struct MathComponents<Rect> {
    static constexpr ComponentTable<Rect, float, 4> table{
        {{{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}}};
};

} // namespace engine
