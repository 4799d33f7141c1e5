/*
 * Turns a press into a paid run, or into the energy window when the wallet is short. OnClicked
 * takes the price from CurrentCost, spends it and hands over to the AnimateMatchStart routine,
 * which hides the button, clears the menu around it and starts the run. The price display uses the
 * same CurrentCost and is redrawn on each difficulty change. SetStartButtonState owns the scale
 * tween and _currentState, and both the routine and outside callers go through it.
 */
#include "menus/play/StartRunButton.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"

#include "view/game/WindowProvider.h"
#include "view/hub/ALevelLoadingOverlay.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/ui/CurrencyDisplay.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "platform/tween/TransformTweens.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StartRunButton, "Quarnis.StartRunButton", "Quarnis", engine::ScriptBehaviour);

namespace {

using ClickHandler = base::runtime::Delegate<void()>;
using DifficultyHandler = base::signals::Signal<WorldDifficultySetting>::Callback;
constexpr int kStartGameTrigger = engine::Animator::StringToHash("StartGame");
constexpr int kEndGameTrigger = engine::Animator::StringToHash("EndGame");
constexpr float kShowHideSeconds = 0.25f;

// The pointer to member lets the caller pick which sound of the model to play; without a model
// nothing is heard.
void PlaySound(std::string SoundModel::*sound) {
    if (const SoundModel* model = SoundModel::Instance()) engine::SoundMiddleware::PlaySoundAndForget(model->*sound);
}

} // namespace

// Awake calls this first, so a button found on the object is already stored in startButton when
// OnDestroy reads that field directly.
engine::Button* StartRunButton::Button() {
    if (!startButton) startButton = GetSceneObject()->GetComponent<engine::Button>();
    return startButton.Get();
}

void StartRunButton::Awake() {
    if (engine::Button* button = Button())
        button->OnClick().AddListener(ClickHandler::Bind(this, &StartRunButton::OnClicked));
}

void StartRunButton::Start() {
    if (GameModeManager* worlds = Service<GameModeManager>()) {
        worlds->GameModeDifficultyChanged().AddListener(
            DifficultyHandler::Bind(this, &StartRunButton::OnDifficultyChanged));
        _listensToWorlds = true;
    }
    // Drawn once by hand, because the event reports only later changes.
    UpdatePriceDisplay();
}

void StartRunButton::OnDestroy() {
    if (engine::Button* button = startButton.Get())
        button->OnClick().RemoveListener(ClickHandler::Bind(this, &StartRunButton::OnClicked));
    GameModeManager* worlds = Service<GameModeManager>();
    // The flag records that Start really added the listener; a service that turned up only
    // afterwards has nothing to remove.
    if (_listensToWorlds && worlds)
        worlds->GameModeDifficultyChanged().RemoveListener(
            DifficultyHandler::Bind(this, &StartRunButton::OnDifficultyChanged));
    // A tween left running would go on working on the transform of a destroyed object.
    _scaleTween.Kill();
    engine::ScriptBehaviour::OnDestroy();
}

// Null without a pricing asset or a world service. The pointer leads into the pricing record,
// which a remote update may replace, so it is fetched anew for each use and not kept.
const CurrencyAmountInt* StartRunButton::CurrentCost() const {
    GameModeManager* worlds = Service<GameModeManager>();
    if (!runStartPricing || !worlds) return nullptr;
    return &runStartPricing->GetRunCostForDifficulty(worlds->CurrentWorldDifficultySetting());
}

void StartRunButton::OnDifficultyChanged(WorldDifficultySetting) { UpdatePriceDisplay(); }

void StartRunButton::UpdatePriceDisplay() {
    const CurrencyAmountInt* cost = CurrentCost();
    if (CurrencyDisplay* display = energyCostDisplay.Get(); display && cost) display->SetAmount(cost->Copy());
}

// The price is read at the press and not taken from the display, so the charge follows the
// difficulty set at that moment.
void StartRunButton::OnClicked() {
    const CurrencyAmountInt* cost = CurrentCost();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (!cost || !currencies) return;
    if (currencies->HasEnoughCurrency(cost)) {
        // Paid before the start sequence begins, in the same call as the wallet test, so no wait
        // lies between test and payment.
        currencies->SpendCurrency(cost, DirtyFlag::OnApplicationPause);
        StartTheRun();
        return;
    }
    PlaySound(&SoundModel::ButtonClick);
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (IWindowManager* windows = Service<IWindowManager>(); windows && provider)
        windows->OpenWindowOnRoot(provider->Energy(), ObjectValue());
}

void StartRunButton::StartTheRun() { StartRoutine(AnimateMatchStart()); }

void StartRunButton::SetScaler(bool enabled) {
    if (engine::Behaviour* idle = scaler.Get()) idle->SetEnabled(enabled);
}

void StartRunButton::SetStartButtonState(bool state, bool animate) {
    // _currentState begins as false, so a first call with false returns here and leaves scale and
    // button as they are.
    if (state == _currentState) return;
    _currentState = state;
    if (engine::Button* button = Button()) button->SetInteractable(state);
    // Ends a tween still under way, so that a show during a hide does not leave two tweens pulling
    // the scale in opposite directions.
    _scaleTween.Kill();
    engine::Transform* transform = GetTransform();
    if (!animate) {
        transform->SetLocalScale(engine::Vector3::One() * (state ? 1.0f : 0.0f));
        SetScaler(state);
        return;
    }
    // The idle animation rests while the tween runs. It comes back on completion, and only for a
    // shown button.
    SetScaler(false);
    _scaleTween = platform::tween::TransformTweens::Scale(transform, state ? 1.0f : 0.0f, kShowHideSeconds)
                      .SetEase(state ? platform::tween::Ease::OutBack : platform::tween::Ease::InBack)
                      .SetUpdate(true)
                      .OnComplete([self = engine::Ref<StartRunButton>(this), state] {
                          // The callback holds a Ref and not a bare pointer, so it can tell when
                          // the button is gone by the time the tween ends.
                          if (self && state) self->SetScaler(true);
                      });
}

// All waits are real time: the menu may be paused. The room behind the overlay is built by the run,
// so the run starts only once the overlay is opaque.
engine::Routine StartRunButton::AnimateMatchStart() {
    PlaySound(&SoundModel::ButtonPlayClick);
    auto* hub = Service<WindowExtensions>();
    if (ALevelLoadingOverlay* overlay = hub ? hub->LevelLoadingOverlay() : nullptr) overlay->ShowInvisible();
    SetStartButtonState(false, true);
    // Needed besides the call above, which returns early when the button already counts as hidden,
    // as it may when StartTheRun is called directly. This line blocks further presses in that case
    // too.
    if (engine::Button* button = Button()) button->SetInteractable(false);
    if (engine::Animator* animator = startMatchAnimator.Get()) animator->SetTrigger(kStartGameTrigger);
    // The animator acts on a trigger at its next update, so the state's length is read one frame
    // later.
    co_await engine::NextFrame{};

    engine::Animator* animator = startMatchAnimator.Get();
    // The length sets the pace of the sequence. With 1.2 seconds the navigation goes at once, the
    // required currencies are cleared after 0.6 and the fade begins after 1.2; without an animator
    // both waits are zero.
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    // The hub is looked up again after each wait, since it may have gone in the meantime.
    hub = Service<WindowExtensions>();
    if (hub) hub->SetNavigationVisibility(false);
    co_await engine::RealSeconds{length * 0.5f};

    hub = Service<WindowExtensions>();
    if (hub) hub->SetRequiredCurrencies(nullptr);
    co_await engine::RealSeconds{length * 0.5f};

    co_await GameLevelManager::FadeInLoadingOverlay();
    if (GameLevelManager* run = Service<GameLevelManager>()) run->StartNormalRun(false);
    // Only the button's own flag is restored: _currentState stays false, so the next
    // SetStartButtonState(true, ...) is not taken for a repeat and scales the button up again.
    if (engine::Button* button = Button()) button->SetInteractable(true);
    if (engine::Animator* end = startMatchAnimator.Get()) end->SetTrigger(kEndGameTrigger);
}

} // namespace quarnis
