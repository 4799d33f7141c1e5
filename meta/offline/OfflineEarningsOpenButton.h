#pragma once
// The menu button that opens the offline earnings window; its toggle shows whether the feature is on.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace quarnis {

class AToggleableBehaviour;

class OfflineEarningsOpenButton : public AViewBehaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<AToggleableBehaviour> buttonToggle;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("button", button);
        v("buttonToggle", buttonToggle);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

private:
    void Open();
    bool _hooked = false;
};

} // namespace quarnis
