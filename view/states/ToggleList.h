#pragma once
// Forwards its state to toggle records it holds by value, then to toggle components.

#include "engine/core/Ref.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/states/Togglable.h"

#include <string>
#include <vector>

namespace quarnis {

class ToggleList : public AToggleableBehaviour {
public:
    void UpdateState() override;

    // A designer label; nothing reads it.
    std::string ToggleID;
    std::vector<Togglable> Toggles;
    std::vector<engine::Ref<AToggleableBehaviour>> ToggleableBehaviours;

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("ToggleID", ToggleID);
        v("Toggles", Toggles);
        v("ToggleableBehaviours", ToggleableBehaviours);
    }
};

} // namespace quarnis
