/*
 * Fills the window from an AfterLevelContext, books the profile experience and handles the
 * doubling video. Preparing resets what an earlier opening left, credits the experience and fills
 * the slots; only when the window is ready does the profile bar update. A watched video claims an
 * extra set of rewards and fills the slots again. The video listener lasts from preparation until
 * the window closes or is destroyed, and a context of the wrong type makes the window close as
 * soon as it is ready.
 */
#include "runs/ui/AfterLevelWindowController.h"

#include "runs/ui/AfterLevelProgress.h"
#include "runs/ui/RewardFlyIn.h"
#include "runs/ui/RunLootReveal.h"
#include "runs/ui/RunRewardsDoubler.h"

#include "runs/levels/ILevelFlow.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameWorld.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "persistence/worldskins/AGameWorldSkin.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(AfterLevelWindowController, "Quarnis.AfterLevelWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GetSceneObject()->SetActive(active);
}

// Null when there is no bundle or its flow is not an ILevelFlow; both callers handle that.
const ILevelFlow* FlowOf(const AfterLevelContext& context) {
    return context.GameBundle ? dynamic_cast<const ILevelFlow*>(context.GameBundle->LevelFlow()) : nullptr;
}

} // namespace

void AfterLevelWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // A window prepared again without having been closed would otherwise listen twice to the same
    // video button.
    Detach();
    _doubled = false;
    // Undoes the button switch that OnVideoWatched made in an earlier opening.
    SetActive(closeButton.Get(), true);
    SetActive(continueButton.Get(), false);
    const AfterLevelContext* afterLevel = context.As<AfterLevelContext>();
    if (afterLevel == nullptr) {
        // Closed once ready: a window closed while it prepares would be opened again by the rest of the
        // opening.
        _context.reset();
        _closeWhenOpened = true;
        UpdateSlots();
        return;
    }
    _closeWhenOpened = false;
    _context = *afterLevel;
    _resultType = afterLevel->Result;
    const bool completed = _resultType == RunResultType::Completed;

    if (engine::Image* image = worldImage.Get()) {
        std::shared_ptr<engine::Sprite> sprite;
        // The picture changes only when the skin has a sprite for the ID; otherwise the image
        // keeps the one it had.
        const std::shared_ptr<AGameWorldSkin> skin = _context->GameBundle ? _context->GameBundle->WorldSkin() : nullptr;
        if (skin && skin->GameWorldSpriteTryGet(worldImageID, sprite)) image->SetSprite(sprite);
    }
    AddProfileExperience(*_context);
    // Both objects must be set: with one missing, neither is switched and no sound plays.
    if (winObject && loseObject) {
        if (SoundModel* sounds = SoundModel::Instance())
            engine::SoundMiddleware::PlaySoundAndForget(completed ? sounds->WinRun : sounds->LoseRun);
        winObject->SetActive(completed);
        loseObject->SetActive(!completed);
    }
    if (VideoButton* video = videoButton.Get()) {
        video->GetSceneObject()->SetActive(true);
        video->SignalVideoWatched().AddListener(WatchedListener());
    }
    if (engine::Text* text = chapterText.Get()) {
        if (const auto* world = dynamic_cast<const GameWorld*>(_context->GameBundle.get()))
            text->SetText(world->NameLocalized().ToString());
    }
    if (engine::Text* text = levelNumber.Get()) {
        // The context's room, not the run data's: a finished world's room number is reset for the next.
        const ILevelFlow* flow = FlowOf(*_context);
        // With 10 rooms and a current stage of 11 the text is 10. Without a flow the count is 0,
        // so a positive stage shows as 0.
        text->SetText(std::to_string(
            AfterLevelProgress::RoomsReached(flow != nullptr ? flow->LevelCount() : 0, _context->CurrentStage)));
    }
    UpdateSlots();
}

// Runs once per preparation with a valid context and adds to the stored experience each time.
// Without a flow or a profile nothing is added.
void AfterLevelWindowController::AddProfileExperience(const AfterLevelContext& context) {
    try {
        const ILevelFlow* flow = FlowOf(context);
        PlayerProfileManager* profile = Service<PlayerProfileManager>();
        if (flow == nullptr || profile == nullptr) return;
        const int gained = AfterLevelProgress::ProfileExperienceGained(context.Result, flow->ExpForWorldStart(),
                                                                       context.CurrentStage, flow->LevelCount());
        // A negative gain is ignored, so a run cannot lower the profile's experience.
        if (gained >= 0) profile->SetCurrentExperience(profile->CurrentExperience() + gained);
    } catch (const std::exception& e) {
        // The window opens all the same.
        engine::Log::Warning(std::string("[AfterLevelWindowController] profile experience: ") + e.what(), this);
    }
}

// Called when the window is prepared and again after a doubling; both pass the same _reveal
// handle, so the reveal of an earlier call stays within reach of the next.
void AfterLevelWindowController::UpdateSlots() {
    RunLootReveal::Show(lootDisplay.Get(), revealController, *this, _reveal);
}

void AfterLevelWindowController::OnWindowReady() {
    WindowControllerExtended::OnWindowReady();
    // Carries out the close that PrepareToOpenWindow put off. The flag is cleared first, and the
    // bar is left alone, as no experience was added.
    if (_closeWhenOpened) {
        _closeWhenOpened = false;
        CloseWindow();
        return;
    }
    if (ProfileLevelUpDisplayController* bar = profileLevelUpDisplayController.Get()) bar->PerformUpdate();
}

void AfterLevelWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    Detach();
}

void AfterLevelWindowController::OnDestroy() {
    Detach();
    WindowControllerExtended::OnDestroy();
}

// Also runs before any listener was added, at the first opening, and again on destruction after a
// close, so it relies on RemoveListener accepting an absent listener.
void AfterLevelWindowController::Detach() {
    if (VideoButton* video = videoButton.Get()) video->SignalVideoWatched().RemoveListener(WatchedListener());
}

void AfterLevelWindowController::OnVideoWatched() {
    if (_doubled) return;
    // Set before any reward is touched, so that a second signal in the same opening does nothing.
    // The buttons switch next, even when there is no run data: the player can then go on but not
    // ask for another video.
    _doubled = true;
    SetActive(closeButton.Get(), false);
    SetActive(continueButton.Get(), true);
    SetActive(videoButton.Get(), false);
    RunDataManager* run = Service<RunDataManager>();
    if (run == nullptr) return;
    if (run->RunRewards) {
        const std::shared_ptr<IRewardInstance> extra = RunRewardsDoubler::Double(*run->RunRewards);
        IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
        std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
        std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
        // The extra rewards are claimed only if all of them fit. The claim fills both lists, and
        // the fly-in shows just what they hold.
        if (claimer != nullptr && claimer->CanBeFullyClaimed(extra) &&
            claimer->TryClaimSilently(extra, true, currencies, items)) {
            RewardFlyIn::Perform(currencies, items, nullptr);
        }
    }
    run->DoubleCoins = true;
    // Comes last, so that the slots are filled after the run data has changed.
    UpdateSlots();
}

} // namespace quarnis
