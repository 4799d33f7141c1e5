/*
 * Runs one opening from freeze to resume. PrepareToOpenWindow stops time, then Open lowers the
 * sound, picks the table and title and deals the offer with every card locked. The animation's
 * DisplaysLoaded signal unlocks the cards, and a click adds the skill and closes the window.
 * ReRoll deals again from the table that Open stored in _currentTable. ResumeRun undoes the freeze
 * and the lowered sound, both after a close and after an opening that threw.
 */
#include "runs/ui/LevelUpWindowController.h"

#include "runs/skills/SkillManager.h"
#include "runs/ui/LevelUpWindowContext.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/audio/VolumeManager.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "platform/localisation/LabelLocalizer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelUpWindowController, "Quarnis.LevelUpWindowController", "Quarnis", BaseWindowController);

namespace {
using ClickListener = engine::PersistentEvent::Listener;

// An empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which bytes of UTF-8 text can
// be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

void LevelUpWindowController::Awake() {
    BaseWindowController::Awake();
    if (LevelUpWindowAnimatorHandler* handler = animatorHandler.Get())
        handler->DisplaysLoaded().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &LevelUpWindowController::OnDisplaysLoaded));
    if (VideoButton* video = reRollButton.Get())
        video->SignalVideoWatched().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &LevelUpWindowController::ReRoll));
    ListenToCards(true);
    // Either service may still be missing here; the methods that use them look them up again when
    // the pointer is null.
    _skillManager = Service<SkillManager>();
    _volumeManager = Service<VolumeManager>();
}

// Builds the same callbacks as Awake, from the same object and methods, so that RemoveListener can
// find them. The signals and buttons belong to other objects, and a listener left there could call
// a window that is gone.
void LevelUpWindowController::OnDestroy() {
    if (LevelUpWindowAnimatorHandler* handler = animatorHandler.Get())
        handler->DisplaysLoaded().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &LevelUpWindowController::OnDisplaysLoaded));
    if (VideoButton* video = reRollButton.Get())
        video->SignalVideoWatched().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &LevelUpWindowController::ReRoll));
    ListenToCards(false);
    BaseWindowController::OnDestroy();
}

// One handler per card, told apart by the card, so that each is taken off again exactly.
void LevelUpWindowController::ListenToCards(bool listen) {
    for (const auto& card : skillDisplays) {
        SkillDisplayController* display = card.Get();
        engine::Button* button = display != nullptr ? display->Button() : nullptr;
        if (button == nullptr) continue;
        // The handler holds a Ref rather than the bare pointer, so a card destroyed in the
        // meantime arrives as null and OnCardClicked ignores it.
        const engine::Ref<SkillDisplayController> target = card;
        // Lambdas cannot be compared, and the removing call builds a new one. The identity made of
        // window and card is what lets it match the listener added earlier.
        const ClickListener listener = ClickListener::FromLambda(
            base::runtime::DelegateIdentity(static_cast<const LevelUpWindowController*>(this), display),
            [this, target] { OnCardClicked(target.Get()); });
        if (listen)
            button->OnClick().AddListener(listener);
        else
            button->OnClick().RemoveListener(listener);
    }
}

void LevelUpWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    BaseWindowController::PrepareToOpenWindow(context);
    engine::Time::SetTimeScale(0.0f);
    // The window service drops a window whose opening failed without closing it: the run must not
    // stay frozen behind it.
    try {
        Open(context);
    } catch (...) {
        // Brings time and sound back before the exception goes on to the caller, which still
        // learns that the opening failed.
        ResumeRun();
        throw;
    }
}

void LevelUpWindowController::Open(const ObjectValue& context) {
    if (_volumeManager == nullptr) _volumeManager = Service<VolumeManager>();
    if (_volumeManager != nullptr) {
        _volumeManager->DecreaseAmbient();
        _volumeManager->DecreaseMusic();
    }
    // Null when the opening brought no context of this type; the table and the title then both
    // fall back to the window's own.
    const LevelUpWindowContext* levelUp = context.As<LevelUpWindowContext>();
    _currentTable = levelUp != nullptr && levelUp->SkillDropOverride ? levelUp->SkillDropOverride : dropTable;
    ShowTitle(levelUp);
    GenerateOffer();
    // Restarts the appearing animation, whose event later unlocks the cards that GenerateOffer has
    // just locked.
    if (engine::Animator* animation = animator.Get()) animation->SetTrigger(RESTART);
    if (const SoundModel* sounds = SoundModel::Instance())
        if (!sounds->SpinLvlUp.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->SpinLvlUp);
    // Shown again at each opening, because a re-roll in an earlier one has hidden it.
    if (VideoButton* video = reRollButton.Get()) video->GetSceneObject()->SetActive(true);
}

void LevelUpWindowController::ShowTitle(const LevelUpWindowContext* context) {
    engine::RichTextLabel* label = titleText.Get();
    if (label == nullptr) return;
    auto* localizer = label->GetSceneObject()->GetComponent<platform::localisation::LabelLocalizer>();
    // An override of spaces only is treated like none: the localised title stays.
    const bool overridden = context != nullptr && context->TitleOverride && !IsBlank(*context->TitleOverride);
    if (overridden) {
        // Off first, so that it cannot write its own title over the override.
        if (localizer != nullptr) localizer->SetEnabled(false);
        label->SetText(*context->TitleOverride);
    } else if (localizer != nullptr) {
        // Switched on again it shows the localised title; already on, it is shown anew.
        if (localizer->Enabled())
            localizer->ForceLocalize();
        else
            localizer->SetEnabled(true);
    }
}

void LevelUpWindowController::GenerateOffer() {
    const auto count = static_cast<int>(skillDisplays.size());
    // Fewer eligible skills than cards gives an empty list: the cards without a skill stay hidden.
    const SkillStaticDropTable::SkillList offer = _currentTable
                                                      ? _currentTable->GetRandomSkills(count, false, false, nullptr)
                                                      : SkillStaticDropTable::SkillList{};
    for (std::size_t i = 0; i < skillDisplays.size(); ++i) {
        SkillDisplayController* display = skillDisplays[i].Get();
        if (display == nullptr) continue;
        // Locked before the new skill is shown, so that a card cannot be clicked until
        // DisplaysLoaded arrives, on a re-roll as well as on an opening.
        if (engine::Button* button = display->Button()) button->SetInteractable(false);
        // The index check covers a list shorter than the row of cards. With three cards and an
        // empty list, each card gets a null skill and is switched off below.
        const std::shared_ptr<SkillDefinition> skill = i < offer.size() ? offer[i] : nullptr;
        display->SetSkill(skill, true);
        display->GetSceneObject()->SetActive(skill != nullptr);
    }
}

// Unlocking skips cards without a skill, so a card that has nothing to give stays locked even when
// the others open.
void LevelUpWindowController::SetCardsInteractable(bool interactable) {
    for (const auto& card : skillDisplays) {
        SkillDisplayController* display = card.Get();
        if (display == nullptr) continue;
        if (engine::Button* button = display->Button())
            button->SetInteractable(interactable && display->CurrentSkill() != nullptr);
    }
}

void LevelUpWindowController::ReRoll() {
    if (engine::Animator* animation = animator.Get()) animation->SetTrigger(RESTART);
    GenerateOffer();
    if (VideoButton* video = reRollButton.Get()) video->GetSceneObject()->SetActive(false);
}

// A click on a card that is gone or empty does nothing and leaves the window open. Otherwise the
// window closes whether or not a skill manager was found, so the run is not held up.
void LevelUpWindowController::OnCardClicked(SkillDisplayController* display) {
    if (display == nullptr || display->CurrentSkill() == nullptr) return;
    if (_skillManager == nullptr) _skillManager = Service<SkillManager>();
    if (_skillManager != nullptr) _skillManager->AddSkill(display->CurrentSkill(), true);
    CloseWindow();
}

void LevelUpWindowController::OnWindowClosed(bool onPreload) {
    BaseWindowController::OnWindowClosed(onPreload);
    ResumeRun();
}

// Raises the music and ambient that Open lowered and sets the time scale to a fixed 1, not to the
// value it had before the opening.
void LevelUpWindowController::ResumeRun() {
    if (_volumeManager == nullptr) _volumeManager = Service<VolumeManager>();
    if (_volumeManager != nullptr) {
        _volumeManager->IncreaseMusic();
        _volumeManager->IncreaseAmbient();
    }
    engine::Time::SetTimeScale(1.0f);
}

} // namespace quarnis
