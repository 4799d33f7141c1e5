/*
 * Picks the template an item stands for and looks up component weights, recording the default for
 * components not yet listed.
 */
#include "persistence/startup/LoadOrderItem.h"

#include "persistence/skins/GameFactorySkin.h"

#include "engine/templates/Template.h"

namespace quarnis {

std::shared_ptr<engine::Template> LoadOrderItem::Template() const {
    if (!_SwitchTemplateByFactory) return _Template;
    return _FactoryTemplateReference ? _FactoryTemplateReference->Current() : nullptr;
}

float LoadOrderItem::GetRoutineLoadWeight(engine::Component* component) {
    if (component == nullptr) return 1.0f;
    const engine::Ref<engine::Component> key(component);
    float weight = 1.0f;
    if (RoutineLoadWeights.TryGetValue(key, weight)) return weight;
    // This makes the query change the item: a later call for the same component finds the stored
    // entry.
    RoutineLoadWeights.Add(key, 1.0f);
    return 1.0f;
}

} // namespace quarnis
