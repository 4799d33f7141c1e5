#pragma once
// Buttons that switch objects: on a click each object in order is activated (or deactivated) and, when
// it carries a view, that view is shown (or hidden) with no parent.

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <vector>

namespace quarnis {

class ButtonSwitchObjects : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Button> _button;
    std::vector<engine::Ref<engine::SceneObject>> _objects;

    // Switches every object as a click does.
    void Switch();

protected:
    explicit ButtonSwitchObjects(bool activate) : _activate(activate) {}
    void Awake() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ButtonSwitchObjects::Switch);
    }

    bool _activate;
};

class ButtonActivateObject : public ButtonSwitchObjects {
public:
    ButtonActivateObject() : ButtonSwitchObjects(true) {}

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_objectsToActivate", _objects);
    }
};

class ButtonDeactivateObject : public ButtonSwitchObjects {
public:
    ButtonDeactivateObject() : ButtonSwitchObjects(false) {}

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_objectsToDeactivate", _objects);
    }
};

} // namespace quarnis
