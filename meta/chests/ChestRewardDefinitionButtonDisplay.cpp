/*
 * Ties a button to the chest's detail window and fills it from a chest reward definition. Awake
 * and OnDestroy add and remove the click listener inside the base class's own set-up and teardown.
 * DisplayRewardDefinition lets the base draw the chance and the amount, then stores the
 * definition, which a later click passes on as the window's context.
 */
#include "meta/chests/ChestRewardDefinitionButtonDisplay.h"

#include "meta/chests/ChestRewardDefinition.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestRewardDefinitionButtonDisplay, "Quarnis.ChestRewardDefinitionButtonDisplay", "Quarnis",
                     RandomAmountRewardDefinitionDisplay);

void ChestRewardDefinitionButtonDisplay::Awake() {
    RandomAmountRewardDefinitionDisplay::Awake();
    if (engine::Button* button = Button.Get()) button->OnClick().AddListener(ClickListener());
}

void ChestRewardDefinitionButtonDisplay::OnDestroy() {
    // ClickListener builds a new delegate on each call, so removal relies on two delegates bound
    // to the same object and method being equal.
    if (engine::Button* button = Button.Get()) button->OnClick().RemoveListener(ClickListener());
    RandomAmountRewardDefinitionDisplay::OnDestroy();
}

void ChestRewardDefinitionButtonDisplay::DisplayRewardDefinition(const IRewardDefinition* definition,
                                                                 float totalWeight) {
    if (definition == nullptr) {
        SetProbabilityView(false, std::string());
        Display.SetVisibility(false);
        return;
    }
    RandomAmountRewardDefinitionDisplay::DisplayRewardDefinition(definition, totalWeight);
    const auto* chest = dynamic_cast<const ChestRewardDefinition*>(definition);
    // Any other reward definition gets the base's drawing only.
    if (chest == nullptr) return;
    // The definition is shared by whoever holds it: the window gets that same object.
    TargetDefinition = std::const_pointer_cast<ChestRewardDefinition>(chest->weak_from_this().lock());
    // A chest reward without a chest gets a null sprite.
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(chest->ChestDefinition() ? chest->ChestDefinition()->ChestSpriteClosed() : nullptr);
}

void ChestRewardDefinitionButtonDisplay::OnClicked() {
    IWindowManager* windows = Service<IWindowManager>();
    if (!WindowDefinition || windows == nullptr) return;
    windows->OpenWindowOnRoot(WindowDefinition, ObjectValue::Of(TargetDefinition));
}

} // namespace quarnis
