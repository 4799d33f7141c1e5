#pragma once
// A chest in a definition list as a button: the chance and the amount, the chest's closed sprite, and a
// click that opens the chest's detail window with the definition.

#include "economy/ui/RandomAmountRewardDefinitionDisplay.h"

#include "economy/records/IRewardDefinition.h"

#include "view/windows/WindowDefinition.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "base/runtime/Delegate.h"

#include <memory>

namespace quarnis {

class ChestRewardDefinitionButtonDisplay : public RandomAmountRewardDefinitionDisplay {
public:
    engine::Ref<engine::Button> Button;
    std::shared_ptr<IRewardDefinition> TargetDefinition;
    // Named as its type: inside the class the type is quarnis::WindowDefinition.
    std::shared_ptr<quarnis::WindowDefinition> WindowDefinition;
    engine::Ref<engine::Image> Icon;

    // Null clears the chance and the amount; a chest reward definition also becomes the target.
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;
    // Opens the window (when set) on the root with the target definition as context.
    void OnClicked();

    template <class V>
    void Fields(V& v) {
        RandomAmountRewardDefinitionDisplay::Fields(v);
        v("Button", Button);
        v("TargetDefinition", TargetDefinition);
        v("WindowDefinition", WindowDefinition);
        v("Icon", Icon);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ChestRewardDefinitionButtonDisplay::OnClicked);
    }
};

} // namespace quarnis
