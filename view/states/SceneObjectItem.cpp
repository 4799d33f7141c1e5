/*
 * Passes one active flag to a list of scene objects, in list order.
 */
#include "view/states/SceneObjectItem.h"

namespace quarnis {

void SceneObjectItem::SetActive(bool active) const {
    // Indexing with a re-read size stays in bounds if an activation changes the list.
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        if (engine::SceneObject* target = Targets[i].Get()) target->SetActive(active);
    }
}

} // namespace quarnis
