/*
 * Keeps the talent grid up to date and carries a purchase through to its end. A successful
 * purchase calls Upgrade, which raises a talent and opens the upgrade window; when that closes,
 * OnUpgradeWindowClosed sends the returned icon flying to its cell, and EndFlyIn refreshes the
 * grid and plays the reveal. _animatingTalentFlyIn and _upgradingTalent stay set from Upgrade
 * until EndFlyIn or AbandonFlyIn. OnShow leaves the cells alone meanwhile, so the new level does
 * not appear before the icon lands.
 */
#include "equipment/talentscreen/TalentsDisplayController.h"

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talents/TalentManager.h"
#include "equipment/talentscreen/TalentSound.h"
#include "equipment/talentscreen/UpgradeTalentContext.h"
#include "equipment/talentscreen/UpgradeTalentReturnContext.h"

#include "view/behaviours/ObjectValue.h"
#include "view/behaviours/ParentViewBehaviour.h"
#include "view/windows/WindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "economy/records/CurrencyAmountInt.h"

#include "core/services/Services.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentsDisplayController, "Quarnis.TalentsDisplayController", "Quarnis", AViewBehaviour);

void TalentsDisplayController::Awake() {
    AViewBehaviour::Awake();
    if (PurchaseWithIngameCurrencyButton* button = upgradeButton.Get())
        button->SignalOnPurchaseSuccess().AddListener(
            base::runtime::Delegate<void()>::Bind(this, &TalentsDisplayController::Upgrade));
    _animatingTalentFlyIn = false;
    if (engine::Button* whole = wholeScreenButton.Get())
        whole->OnClick().AddListener(
            base::runtime::Delegate<void()>::Bind(this, &TalentsDisplayController::HideAllAnimated));
    for (const TalentDisplaySet& set : talentDisplays) {
        ToggleablePopup* popup = set.popup.Get();
        if (popup == nullptr) continue;
        // The popup is toggled by its cell's button, so the two are joined here; a set without a
        // cell leaves the popup's own button as it was.
        if (TalentItemDisplay* cell = set.display.Get()) popup->SetButton(cell->button.Get());
        popup->ToggleButtonPressed().AddListener(
            base::runtime::Delegate<void(ToggleablePopup*)>::Bind(this, &TalentsDisplayController::OnPopupPressed));
        popup->UpdateState(false, false, false);
    }
}

void TalentsDisplayController::OnShow() {
    AViewBehaviour::OnShow();
    if (!_animatingTalentFlyIn) UpdateDisplays();
    SetAllTogglesOff(true);
}

void TalentsDisplayController::OnDestroy() {
    _flyIn.Kill();
    AViewBehaviour::OnDestroy();
}

// Closes the popup of each set but `except`; with null none is spared.
void TalentsDisplayController::SetAllTogglesOff(const ToggleablePopup* except, bool immediate) {
    for (const TalentDisplaySet& set : talentDisplays)
        if (ToggleablePopup* popup = set.popup.Get(); popup != nullptr && popup != except)
            popup->UpdateState(false, immediate, false);
}

TalentItemDisplay*
TalentsDisplayController::GetDisplayForTalent(const std::shared_ptr<TalentDefinition>& talent) const {
    // Compares pointers, so a set matches only if it holds the same talent object, and the first
    // match wins. A null result means either no match or a set whose cell is empty.
    for (const TalentDisplaySet& set : talentDisplays)
        if (set.talent == talent) return set.display.Get();
    return nullptr;
}

void TalentsDisplayController::SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

engine::Button* TalentsDisplayController::UpgradePurchaseButton() const {
    const PurchaseWithIngameCurrencyButton* button = upgradeButton.Get();
    return button != nullptr ? button->PurchaseButton() : nullptr;
}

void TalentsDisplayController::UpdateDisplays() {
    TalentManager* talents = Service<TalentManager>();
    // A talent counts as acquired from level 1; at level 0, or with no talent in the set, the cell
    // is passed as disabled. This runs before the manager check, so the cells are refreshed even
    // without a manager.
    for (const TalentDisplaySet& set : talentDisplays)
        if (TalentItemDisplay* cell = set.display.Get())
            cell->SetTalent(set.talent, !set.talent || set.talent->CurrentLevel() < 1);
    if (talents == nullptr) return;
    if (engine::Text* total = acquiredUpgradeCountText.Get()) total->SetText(std::to_string(talents->TotalLevel()));
    if (PlayerLevelDisplayController* next = nextUpgradeLevelText.Get())
        next->SetLevel(talents->GetNextLevelAllowingUpgrade());

    // All three outcomes are hidden first and one is shown below: the button when the next level
    // is allowed and some talent can be raised, cannotUpgradeNotice when talents remain but the
    // level is not allowed, and allTalentsMaxedOutNotice when none can be raised, whatever the
    // player level.
    SetActive(cannotUpgradeNotice.Get(), false);
    SetActive(allTalentsMaxedOutNotice.Get(), false);
    PurchaseWithIngameCurrencyButton* button = upgradeButton.Get();
    if (button != nullptr) SetActive(button->GetSceneObject(), false);
    if (engine::Button* purchase = UpgradePurchaseButton()) purchase->SetInteractable(false);

    const bool upgradable = talents->AnyUpgradableTalents();
    if (talents->IsNextTalentLevelAllowed() && upgradable) {
        if (button != nullptr) {
            SetActive(button->GetSceneObject(), true);
            button->SetPurchaseCost(std::make_shared<CurrencyAmountInt>(talents->GetCurrentPrice()));
        }
        if (engine::Button* purchase = UpgradePurchaseButton()) purchase->SetInteractable(true);
    } else {
        SetActive(upgradable ? cannotUpgradeNotice.Get() : allTalentsMaxedOutNotice.Get(), true);
    }
}

void TalentsDisplayController::Upgrade() {
    SetAllTogglesOff(true);
    TalentManager* talents = Service<TalentManager>();
    std::shared_ptr<TalentDefinition> talent = talents != nullptr ? talents->GetTalentForUpgrade() : nullptr;
    if (!talent) {
        engine::Log::Error("[TalentsDisplayController] a purchase found no talent to raise", this);
        UpdateDisplays();
        return;
    }
    // Set before the window opens, because a window that closes while preparing calls
    // OnUpgradeWindowClosed from inside OpenWindowOnRoot, and that needs both fields.
    _animatingTalentFlyIn = true;
    _upgradingTalent = talent;
    // Raised before the window opens: the window takes the current level as the new one and the
    // level below as the old. The upgrade therefore stands even if the window never appears.
    talents->UpgradeTalent(talent);
    WindowManager* windows = Service<WindowManager>();
    const WindowManager::RecordPtr record =
        windows != nullptr && upgradeTalentWindow
            ? windows->OpenWindowOnRoot(
                  upgradeTalentWindow, ObjectValue::Of(UpgradeTalentContext{talent}),
                  WindowDetail::ClosedCallback::Bind(this, &TalentsDisplayController::OnUpgradeWindowClosed))
            : nullptr;
    // A window closed while it prepared has already answered through the callback.
    if (record == nullptr && _animatingTalentFlyIn) {
        // Also reached without a window manager or with no upgradeTalentWindow assigned.
        engine::Log::Warning("[TalentsDisplayController] the upgrade window did not open", this);
        AbandonFlyIn();
    }
}

// Ends an upgrade without a landing. The level is already raised, so the refresh shows it at once,
// only without the reveal effect.
void TalentsDisplayController::AbandonFlyIn() {
    _animatingTalentFlyIn = false;
    _upgradingTalent.reset();
    UpdateDisplays();
}

void TalentsDisplayController::OnUpgradeWindowClosed(const WindowDetail::ReturnDataPtr& data) {
    // No data, a result of another type and an icon that is already gone all end the same way, in
    // AbandonFlyIn.
    const UpgradeTalentReturnContext* returned =
        data != nullptr ? data->Result().As<UpgradeTalentReturnContext>() : nullptr;
    ParentViewBehaviour* icon = returned != nullptr ? returned->ReturnedTalentView.Get() : nullptr;
    if (icon == nullptr || !_upgradingTalent) {
        AbandonFlyIn();
        return;
    }
    FlyIn(*icon, _upgradingTalent);
}

void TalentsDisplayController::FlyIn(ParentViewBehaviour& icon, const std::shared_ptr<TalentDefinition>& talent) {
    PlayTalentSound(&SoundModel::TalentFlyin);
    // Confirm put the icon on the top UI layer; it is taken off there before it gets its new
    // parent.
    if (WindowManager* windows = Service<WindowManager>()) windows->RemoveViewFromTopUI(&icon);
    engine::Transform* transform = icon.GetTransform();
    if (engine::Transform* root = animationRoot.Get()) transform->SetParent(root, false);
    if (engine::Button* purchase = UpgradePurchaseButton()) purchase->SetInteractable(false);

    // The target is the cell's image, or the cell itself if it has no image. Without a cell it
    // stays the icon's own position, so the icon only grows and shrinks in place.
    engine::Vector3 target = transform->Position();
    if (TalentItemDisplay* cell = GetDisplayForTalent(talent))
        target = cell->talentImage.Get() != nullptr ? cell->talentImage.Get()->GetTransform()->Position()
                                                    : cell->GetTransform()->Position();
    using platform::tween::Ease;
    using platform::tween::TransformTweens;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    sequence.Append(TransformTweens::Scale(transform, FlyInPeakScale, FlyInGrowTime).SetEase(Ease::OutSine));
    sequence.Append(TransformTweens::Scale(transform, 1.0f, FlyInLandTime).SetEase(Ease::OutSine));
    // Join runs the move alongside the shrink, so the icon first grows where it is and the flight
    // lasts FlyInGrowTime + FlyInLandTime in all.
    sequence.Join(TransformTweens::Move(transform, target, FlyInLandTime).SetEase(Ease::InCubic));
    const engine::Ref<ParentViewBehaviour> iconRef = &icon;
    const engine::Ref<TalentsDisplayController> self = this;
    // The capture copies the shared pointer. Here `talent` refers to _upgradingTalent itself,
    // which EndFlyIn resets before it looks up the cell.
    sequence.AppendCallback([self, talent, iconRef] {
        if (TalentsDisplayController* screen = self.Get()) screen->EndFlyIn(talent, iconRef);
    });
    // Cut short (the icon destroyed with its screen still up): nothing is left waiting.
    sequence.OnKill([self] {
        // After a completed flight EndFlyIn has already cleared the flag, so a kill that follows
        // changes nothing.
        if (TalentsDisplayController* screen = self.Get(); screen != nullptr && screen->_animatingTalentFlyIn)
            screen->AbandonFlyIn();
    });
    sequence.SetTarget(this);
    _flyIn = sequence;
}

void TalentsDisplayController::EndFlyIn(const std::shared_ptr<TalentDefinition>& talent,
                                        const engine::Ref<ParentViewBehaviour>& icon) {
    // UpdateDisplays has the last word: it disables the button again if no further upgrade is
    // possible.
    if (engine::Button* purchase = UpgradePurchaseButton()) purchase->SetInteractable(true);
    _animatingTalentFlyIn = false;
    _upgradingTalent.reset();
    UpdateDisplays();
    // Played after the refresh, so the effect runs over a cell that already shows the new level.
    if (TalentItemDisplay* cell = GetDisplayForTalent(talent))
        if (TalentRevelEffectController* reveal = cell->revealEffect.Get()) reveal->Play();
    // The icon left its window in Confirm, so this screen destroys it on landing; the Ref is empty
    // if it is already gone.
    if (ParentViewBehaviour* view = icon.Get()) engine::Object::Destroy(view->GetSceneObject());
}

} // namespace quarnis
