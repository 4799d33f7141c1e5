#pragma once
// Restores earlier purchases; interactable only when the purchasing service is initialised, idle and
// not restoring. It follows the service while enabled.

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

namespace quarnis {

class RestorePurchasesButton : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Button> _button;

    void UpdateState();
    void OnClick();

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &RestorePurchasesButton::OnClick);
    }
};

} // namespace quarnis
