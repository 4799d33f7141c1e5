#pragma once
// A view that follows the current UI mode while it is shown: it applies the mode when shown (once a
// mode object is current) and on every mode change until it is hidden. A hidden switcher does not
// follow changes and catches up when shown again.

#include "persistence/uimodes/UIModeDefinition.h"

#include "view/behaviours/AViewBehaviour.h"

#include "core/extensions/ShaderSettings.h"

#include <memory>

namespace quarnis {

class AUIElementSwitcher : public AViewBehaviour {
public:
    virtual void SwitchByUIMode(const std::shared_ptr<UIModeDefinition>& mode) = 0;
    virtual void ApplyShaderSettings(const ShaderSettings&) {}

protected:
    AUIElementSwitcher() = default;

    void OnShow() override;
    void OnHide() override;

private:
    void Apply();
    base::runtime::Delegate<void()> Listener() {
        return base::runtime::Delegate<void()>::Bind(this, &AUIElementSwitcher::Apply);
    }
};

} // namespace quarnis
