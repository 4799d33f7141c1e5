#pragma once
// A button that switches a notification setting: while enabled it shows the setting on its two-state
// image and flips it on each click. The base setting is always on and ignores writes.

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace engine {
class Button;
}

namespace quarnis {

class ToggleImage;

class NotificationToggle : public engine::ScriptBehaviour {
public:
    engine::Ref<ToggleImage> ToglImage;

    virtual bool GetToggleState() { return true; }
    virtual void SetToggleState(bool state) { (void)state; }

    template <class V>
    void Fields(V& v) {
        v("ToglImage", ToglImage);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();
    void ShowState();
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &NotificationToggle::OnClicked);
    }

    engine::Button* _button = nullptr;
};

} // namespace quarnis
