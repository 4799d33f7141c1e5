#pragma once
// Converts points between world space, the viewport (0 to 1 across the view) and screen pixels, so that
// code placing things on screen need not know which camera or canvas is involved.

#include "engine/math/Vector3.h"

namespace quarnis {

class IPositionTranslator {
public:
    virtual ~IPositionTranslator() = default;

    virtual engine::Vector3 WorldToViewport(engine::Vector3 worldPosition) const = 0;
    virtual engine::Vector3 ViewportToWorld(engine::Vector3 viewportPosition) const = 0;
    virtual engine::Vector3 WorldToScreen(engine::Vector3 worldPosition) const = 0;
    virtual engine::Vector3 ScreenToWorld(engine::Vector3 screenPosition) const = 0;

protected:
    IPositionTranslator() = default;
    IPositionTranslator(const IPositionTranslator&) = default;
    IPositionTranslator& operator=(const IPositionTranslator&) = default;
};

} // namespace quarnis
