#pragma once
// A palette item of the room-authoring tool; the running game does not read it.

#include "runs/levels/ElementType.h"

#include "combat/units/UnitEnums.h"

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace quarnis {

class ElementItemSO : public engine::Asset {
public:
    ElementType type = ElementType::Element;
    UnitType unitSpec = UnitType::None;
    engine::Vector2 size;
    // The object the item places.
    engine::Ref<engine::SceneObject> elementTemplate;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("unitSpec", unitSpec);
        v("size", size);
        v("elementTemplate", elementTemplate);
    }
};

} // namespace quarnis
