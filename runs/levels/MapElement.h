#pragma once
// A placeable room element of the authoring tool: what it is and how much room it takes.

#include "runs/levels/ElementType.h"

#include "combat/units/UnitEnums.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"

#include <string>

namespace quarnis {

class MapElement : public engine::ScriptBehaviour {
public:
    ElementType type = ElementType::Element;
    UnitType unitSpec = UnitType::None;
    engine::Vector2 size;

    const std::string& ElementName() const { return GetSceneObject()->Name(); }
    engine::SceneObject* Template() const { return GetSceneObject(); }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("unitSpec", unitSpec);
        v("size", size);
    }
};

} // namespace quarnis
