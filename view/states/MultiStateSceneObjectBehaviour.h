#pragma once
// Shows the scene objects of the first item matching the state id and hides those of every item;
// with no match everything stays hidden.

#include "view/states/AMultiStateBehaviour.h"
#include "view/states/SceneObjectItem.h"

#include <string>
#include <vector>

namespace quarnis {

class MultiStateSceneObjectBehaviour : public AMultiStateBehaviour {
public:
    using AMultiStateBehaviour::ApplyState;
    // Ids compare ordinally, case-sensitive.
    bool ApplyState(const std::string& stateID) override;

    std::vector<SceneObjectItem> statePresets;

    template <class V>
    void Fields(V& v) {
        AMultiStateBehaviour::Fields(v);
        v("statePresets", statePresets);
    }
};

} // namespace quarnis
