/*
 * Plays the reveal of a talent whose level has already been raised. PrepareToOpenWindow takes the
 * talent from the context, OnShow fills the texts and starts the roll, and EndRoll uncovers the
 * rest. Two tweens run side by side, _roll stepping through _rollList and _rollEnd timing the
 * finish; StopRoll kills both before a new roll and when the window is prepared, closed or
 * destroyed. Confirm closes the window with the icon view as its result.
 */
#include "equipment/talentscreen/TalentUpgradeWindowController.h"

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talents/TalentManager.h"
#include "equipment/talentscreen/TalentSound.h"
#include "equipment/talentscreen/TalentValueText.h"
#include "equipment/talentscreen/UpgradeTalentContext.h"
#include "equipment/talentscreen/UpgradeTalentReturnContext.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/WindowManager.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/Services.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentUpgradeWindowController, "Quarnis.TalentUpgradeWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

} // namespace

// A count of 30 gives 29 draws and the target as item 30. A count of 1 or less gives the target
// alone, so the list is never empty and StartRoll may call front() on it.
TalentUpgradeWindowController::Talents
TalentUpgradeWindowController::MakeRollList(const Talents& allTalents, const std::shared_ptr<TalentDefinition>& target,
                                            int count) {
    using Bag = Vanto::Utils::Helpers::Random::WeightedRandomBag<std::shared_ptr<TalentDefinition>>;
    Bag bag;
    int drawable = 0;
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents) {
        if (!talent) continue;
        bag.AddEntry(talent, talent->BaseRandomWeight());
        if (talent->BaseRandomWeight() > 0.0f) ++drawable;
    }
    Talents roll;
    const int draws = std::max(0, count - 1);
    roll.reserve(static_cast<std::size_t>(draws) + 1);
    for (int i = 0; i < draws; ++i) {
        std::shared_ptr<TalentDefinition> drawn;
        if (!bag.TryGetRandom(drawn)) {
            drawn = target;
        } else if (drawable >= 2) {
            // Only then can a draw differ from the previous one; with one talent it fills the roll.
            while (!roll.empty() && drawn == roll.back()) drawn = bag.GetRandom();
        }
        roll.push_back(std::move(drawn));
    }
    roll.push_back(target);
    return roll;
}

void TalentUpgradeWindowController::Awake() {
    WindowControllerExtended::Awake();
    if (engine::Button* button = confirmButton.Get())
        button->OnClick().AddListener(
            base::runtime::Delegate<void()>::Bind(this, &TalentUpgradeWindowController::Confirm));
}

void TalentUpgradeWindowController::OnDestroy() {
    StopRoll();
    WindowControllerExtended::OnDestroy();
}

void TalentUpgradeWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    StopRoll();
    _rolled = false;
    // Reset so that the same window object can be confirmed again at its next opening; Confirm
    // does nothing while this is true.
    _confirmed = false;
    _rollList.clear();
    const UpgradeTalentContext* upgrade = context.As<UpgradeTalentContext>();
    if (upgrade == nullptr || !upgrade->TalentToUpgrade) {
        // An empty target also makes OnShow skip the roll and Confirm return early, should either
        // still run for this opening.
        _targetTalent.reset();
        engine::Log::Error("[TalentUpgradeWindowController] opened without an UpgradeTalentContext of a talent", this);
        CloseWindowImmediately();
        return;
    }
    _targetTalent = upgrade->TalentToUpgrade;
    SetActive(afterRolledContent.Get(), false);
}

void TalentUpgradeWindowController::OnWindowClosed(bool onPreload) {
    StopRoll();
    WindowControllerExtended::OnWindowClosed(onPreload);
}

void TalentUpgradeWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    if (!_targetTalent) return;
    ShowTalent();
    StartRoll();
}

void TalentUpgradeWindowController::ShowTalent() {
    SetActive(afterRolledContent.Get(), false);
    TalentDefinition& talent = *_targetTalent;
    const int level = talent.CurrentLevel();
    SetText(talentName.Get(), talent.NameLocalized().ToString());
    SetText(levelText.Get(), std::to_string(level));
    SetText(talentDescription.Get(), talent.DescriptionLocalized().ToString());
    // The level was raised before the window opened, so the old value is the one at level - 1: at
    // level 3 the texts compare 2 with 3. A talent without a float effect hides the whole block.
    const std::optional<std::string> before = TalentValueText(talent, level - 1);
    SetActive(upgradeValueTextRoot.Get(), before.has_value());
    if (before) {
        SetText(prevValueText.Get(), *before);
        SetText(nextValueText.Get(), TalentValueText(talent, level).value_or(""));
    }
}

void TalentUpgradeWindowController::StartRoll() {
    StopRoll();
    TalentManager* talents = Service<TalentManager>();
    _rollList = MakeRollList(talents != nullptr ? talents->AllTalents() : Talents{}, _targetTalent, rollImagesCount);
    _rolled = false;
    _shownIndex = 0;
    // Item 0 is set here, without a sound, because SetShownIndex ignores an index equal to the
    // current one.
    SetImage(talentIcon.Get(), _rollList.front());
    const engine::Ref<TalentUpgradeWindowController> self = this;
    // Moves _shownIndex from 0 to the last item, 29 for a list of 30. The lambdas hold a Ref, so a
    // step that comes after the window is gone does nothing.
    _roll = platform::tween::Tweens::To<int>([self] { return self.Get() != nullptr ? self.Get()->_shownIndex : 0; },
                                             [self](int index) {
                                                 if (TalentUpgradeWindowController* window = self.Get())
                                                     window->SetShownIndex(index);
                                             },
                                             static_cast<int>(_rollList.size()) - 1, rollImagesTime)
                .SetEase(rollImagesEase)
                .SetTarget(this);
    platform::tween::Sequence end = platform::tween::Tweens::NewSequence();
    // With the default 3.0 and 0.3 the finish comes after 2.7 seconds, while the roll is still
    // easing out. An offset longer than the roll is clamped to no wait.
    end.AppendInterval(std::max(0.0f, rollImagesTime - endRollTimeOffset));
    end.AppendCallback([self] {
        if (TalentUpgradeWindowController* window = self.Get()) window->EndRoll();
    });
    end.SetTarget(this);
    _rollEnd = end;
}

void TalentUpgradeWindowController::SetShownIndex(int index) {
    // An eased int tween can report the same index many times in a row; dropping the repeats plays
    // one rolling sound per change of icon.
    if (index == _shownIndex || index < 0 || index >= static_cast<int>(_rollList.size())) return;
    _shownIndex = index;
    PlayTalentSound(&SoundModel::TalentRolling);
    SetImage(talentIcon.Get(), _rollList[static_cast<std::size_t>(index)]);
}

void TalentUpgradeWindowController::EndRoll() {
    // The roll may have steps left; one that ran later would replace the target's icon set below.
    _roll.Kill();
    _rolled = true;
    PlayTalentSound(&SoundModel::TalentReceived);
    if (TalentRevelEffectController* reveal = revealEffect.Get()) reveal->Play();
    SetActive(afterRolledContent.Get(), true);
    // Set outright, because the roll can be cut off before it reaches the target at the end of the
    // list.
    SetImage(talentIcon.Get(), _targetTalent);
}

void TalentUpgradeWindowController::StopRoll() {
    _roll.Kill();
    _rollEnd.Kill();
}

void TalentUpgradeWindowController::SetImage(engine::Image* image, const std::shared_ptr<TalentDefinition>& talent) {
    if (image != nullptr && talent) image->SetSprite(talent->Image());
}

void TalentUpgradeWindowController::Confirm() {
    // A second click while the window is closing does nothing, so the icon is handed over once.
    if (_confirmed || !_targetTalent) return;
    _confirmed = true;
    ParentViewBehaviour* icon = talentIconView.Get();
    if (icon != nullptr) {
        engine::Transform* transform = icon->GetTransform();
        // Read before the view changes layer and written back afterwards, so that the change of
        // parent cannot shift it.
        const engine::Vector3 at = transform->Position();
        if (WindowManager* windows = Service<WindowManager>()) {
            windows->AddViewToTopUI(transform, icon, false);
            transform->SetPosition(at);
        }
    }
    // The icon is null when no view is assigned; the talent screen then refreshes its grid without
    // a flight.
    CloseWindow(ObjectValue::Of(UpgradeTalentReturnContext{icon}));
}

} // namespace quarnis
