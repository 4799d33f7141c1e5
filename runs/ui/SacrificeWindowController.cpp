/*
 * Offers a drawn skill in exchange for part of the character's health, with one reroll per opening
 * for a watched video. PrepareToOpenWindow shows the price and draws the skill into _currentSkill,
 * which RerollReward may replace. AcceptReward takes the skill out, works out the price afresh,
 * charges it through PayWithHealth and adds the skill. The listeners last from Awake to OnDestroy,
 * so they serve every opening of the window.
 */
#include "runs/ui/SacrificeWindowController.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillManager.h"

#include "combat/attack/DamageInfo.h"
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Player.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(SacrificeWindowController, "Quarnis.SacrificeWindowController", "Quarnis", BaseWindowController);

namespace {
using ClickListener = engine::PersistentEvent::Listener;
using VideoListener = base::signals::Signal<>::Callback;
} // namespace

void SacrificeWindowController::Awake() {
    BaseWindowController::Awake();
    if (engine::Button* button = acceptButton.Get())
        button->OnClick().AddListener(ClickListener::Bind(this, &SacrificeWindowController::AcceptReward));
    if (VideoButton* video = reRollButton.Get())
        video->SignalVideoWatched().AddListener(VideoListener::Bind(this, &SacrificeWindowController::RerollReward));
}

void SacrificeWindowController::OnDestroy() {
    if (engine::Button* button = acceptButton.Get())
        button->OnClick().RemoveListener(ClickListener::Bind(this, &SacrificeWindowController::AcceptReward));
    if (VideoButton* video = reRollButton.Get())
        video->SignalVideoWatched().RemoveListener(VideoListener::Bind(this, &SacrificeWindowController::RerollReward));
    BaseWindowController::OnDestroy();
}

// Both the shown price and the charged one come from here, and it is 0 when either service is
// missing. A multiplier of 0.25 on a base maximum of 450 gives 112.5, shown as 112 and charged as
// 112; on 454 it gives 113.5, shown as 113 but charged as 114.
float SacrificeWindowController::SacrificeCost() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    const RunDataManager* runData = Service<RunDataManager>();
    if (run == nullptr || runData == nullptr) return 0.0f;
    return run->SacrificeHealthMultiplierCost() * runData->PlayerBaseMaxHealth();
}

void SacrificeWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    BaseWindowController::PrepareToOpenWindow(context);
    // Shown with its fraction cut off; the hit is rounded.
    if (engine::RichTextLabel* text = healthText.Get())
        text->SetText(std::to_string(static_cast<long long>(std::trunc(SacrificeCost()))));
    // Brought back because a reroll in an earlier opening leaves the button hidden.
    if (VideoButton* video = reRollButton.Get()) video->GetSceneObject()->SetActive(true);
    GenerateReward();
    if (const SoundModel* sounds = SoundModel::Instance())
        if (!sounds->WindowPopup.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->WindowPopup);
}

void SacrificeWindowController::GenerateReward() {
    // The previous skill is replaced even when the new draw gives null, so after a reroll the
    // earlier one can no longer be accepted.
    _currentSkill = dropTable ? dropTable->GetRandomSkill(false, nullptr) : nullptr;
    if (SkillDisplayController* display = skillDisplay.Get()) {
        display->SetSkill(_currentSkill, true);
        // Nothing of an earlier opening shows when there is no skill to give.
        display->GetSceneObject()->SetActive(_currentSkill != nullptr);
    }
}

void SacrificeWindowController::RerollReward() {
    GenerateReward();
    // Hiding the button is what limits an opening to one reroll.
    if (VideoButton* video = reRollButton.Get()) video->GetSceneObject()->SetActive(false);
}

// The cost counts twice: first as a hit on the current health, then as a cut in the maximum.
void SacrificeWindowController::PayWithHealth(APlayer& player, float cost) {
    DamageInfo hit;
    hit.SetDamage(cost);
    // A paid hit: invulnerability after an earlier hit does not make the sacrifice free.
    if (auto* character = dynamic_cast<Player*>(&player))
        character->TakeDamageIgnoringInvulnerability(hit);
    else
        player.TakeDamage(hit);
    // Repeated sacrifices never take the maximum to nothing: it stops at 1.
    const float lowered = player.MaxHealth() - cost;
    // A maximum of 100 with a cost of 30 becomes 70, and with a cost of 100 it becomes 1. A
    // maximum already below 1, such as 0.5, stays as it is, since the floor must not raise it.
    player.SetMaxHealth(lowered >= 1.0f ? lowered : std::min(1.0f, player.MaxHealth()));
}

void SacrificeWindowController::AcceptReward() {
    // Taken out at once: a second click while the window closes pays nothing more.
    const std::shared_ptr<SkillDefinition> skill = std::move(_currentSkill);
    _currentSkill = nullptr;
    // With no skill to give, the window closes before the counter or the health is touched.
    if (skill == nullptr) {
        CloseWindow();
        return;
    }
    if (RunDataManager* runData = Service<RunDataManager>()) runData->SetSacrificeTaken(runData->SacrificeTaken() + 1);
    // Halves go to the even neighbour.
    const float cost = std::nearbyint(SacrificeCost());
    IGameLevelManager* run = Service<IGameLevelManager>();
    // Payment and skill depend on the same player: without a character no health is taken and no
    // skill is added, and the window just closes.
    if (APlayer* player = run != nullptr ? run->Player() : nullptr) {
        PayWithHealth(*player, cost);
        if (SkillManager* skills = Service<SkillManager>()) skills->AddSkill(skill, true);
    }
    CloseWindow();
}

} // namespace quarnis
