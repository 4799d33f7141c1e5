#pragma once
// One item of a load-order section: the template to instantiate, the weight counted once it is
// instantiated, and the weight of each of its loadable components, keyed by the template's own
// (prototype) component.

#include "persistence/skins/GameFactoryManagerReference.h"

#include "core/data/SerializableDictionary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Template;
}

namespace quarnis {

class LoadOrderItem {
public:
    bool _SwitchTemplateByFactory = false;
    // The template of the current skin, used when switching by factory.
    std::shared_ptr<GameFactoryManagerReference> _FactoryTemplateReference;
    std::shared_ptr<engine::Template> _Template;
    float _TemplateLoadWeight = 1.0f;
    Vanto::DataStructures::SerializableDictionary<engine::Ref<engine::Component>, float> RoutineLoadWeights;

    // Switched by factory: the reference's current value (none when the reference is unset); else
    // _Template.
    std::shared_ptr<engine::Template> Template() const;
    float TemplateLoadWeight() const { return _TemplateLoadWeight; }
    // The component's entry; a missing entry counts 1 and is added with 1; a missing component counts
    // 1 without look-up.
    float GetRoutineLoadWeight(engine::Component* component);

    template <class V>
    void Fields(V& v) {
        v("_SwitchTemplateByFactory", _SwitchTemplateByFactory);
        v("_FactoryTemplateReference", _FactoryTemplateReference);
        v("_Template", _Template);
        v("_TemplateLoadWeight", _TemplateLoadWeight);
        v("RoutineLoadWeights", RoutineLoadWeights);
    }
};

} // namespace quarnis
