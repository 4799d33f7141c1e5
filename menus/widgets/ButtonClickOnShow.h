#pragma once
// A button pressed by itself each time its view shows, as if the player had tapped it.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class ButtonClickOnShow : public AViewBehaviour {
public:
    engine::Ref<engine::Button> _buttonToClick;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_buttonToClick", _buttonToClick);
    }

protected:
    void OnShow() override;
};

} // namespace quarnis
