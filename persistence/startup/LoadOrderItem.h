#pragma once
// One item of a load-order section: the template to instantiate, the weight counted once it is
// instantiated, and the weight of each of its loadable components, keyed by the template's own
// (prototype) component.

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
    // Picking the template through the current skin comes with the skin references; until then an
    // item that switches by factory has no template.
    bool _SwitchTemplateByFactory = false;
    std::shared_ptr<engine::Template> _Template;
    float _TemplateLoadWeight = 1.0f;
    Vanto::DataStructures::SerializableDictionary<engine::Ref<engine::Component>, float> RoutineLoadWeights;

    // None when the item is switched by factory.
    std::shared_ptr<engine::Template> Template() const { return _SwitchTemplateByFactory ? nullptr : _Template; }
    float TemplateLoadWeight() const { return _TemplateLoadWeight; }
    // The component's entry; a missing entry counts 1 and is added with 1; a missing component counts
    // 1 without look-up.
    float GetRoutineLoadWeight(engine::Component* component);

    template <class V>
    void Fields(V& v) {
        v("_SwitchTemplateByFactory", _SwitchTemplateByFactory);
        v("_Template", _Template);
        v("_TemplateLoadWeight", _TemplateLoadWeight);
        v("RoutineLoadWeights", RoutineLoadWeights);
    }
};

} // namespace quarnis
