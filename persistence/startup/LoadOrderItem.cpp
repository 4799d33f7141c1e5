#include "persistence/startup/LoadOrderItem.h"

#include "engine/templates/Template.h"

namespace quarnis {

float LoadOrderItem::GetRoutineLoadWeight(engine::Component* component) {
    if (component == nullptr) return 1.0f;
    const engine::Ref<engine::Component> key(component);
    float weight = 1.0f;
    if (RoutineLoadWeights.TryGetValue(key, weight)) return weight;
    RoutineLoadWeights.Add(key, 1.0f);
    return 1.0f;
}

} // namespace quarnis
