#pragma once
// The component form of a position translator, so that a scene can hold one and code can find it.

#include "core/extensions/IPositionTranslator.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class APositionTranslator : public engine::ScriptBehaviour, public IPositionTranslator {
public:
    engine::Vector3 WorldToViewport(engine::Vector3 worldPosition) const override = 0;
    engine::Vector3 ViewportToWorld(engine::Vector3 viewportPosition) const override = 0;
    engine::Vector3 WorldToScreen(engine::Vector3 worldPosition) const override = 0;
    engine::Vector3 ScreenToWorld(engine::Vector3 screenPosition) const override = 0;

    template <class V>
    void Fields(V&) {}

protected:
    APositionTranslator() = default;
};

} // namespace quarnis
