#pragma once
// The play button: shows the run's energy price for the current difficulty; a press with the price in
// the wallet spends it and plays the start sequence, which starts a classic run once the loading
// overlay is opaque; a player who is short hears a click and gets the energy window. The chapter
// carousel shows and hides the button (SetStartButtonState).

#include "menus/play/RunPricingDefinition.h"

#include "runs/worlds/WorldDifficultySetting.h"

#include "platform/tween/Tween.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace engine {
class Animator;
class Behaviour;
class Button;
} // namespace engine

namespace quarnis {

class CurrencyDisplay;

class StartRunButton : public engine::ScriptBehaviour {
public:
    // Shows (scale one, interactable) or hides (scale zero, not interactable) the button; the same
    // state again does nothing.
    void SetStartButtonState(bool state, bool animate);
    bool CurrentState() const { return _currentState; }
    // The start sequence without the price test.
    void StartTheRun();

    // The button set, else the one on the same object (kept once found).
    engine::Button* Button();

    template <class V>
    void Fields(V& v) {
        v("startButton", startButton);
        v("startMatchAnimator", startMatchAnimator);
        v("runStartPricing", runStartPricing);
        v("energyCostDisplay", energyCostDisplay);
        v("scaler", scaler);
    }

    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Animator> startMatchAnimator;
    std::shared_ptr<RunPricingDefinition> runStartPricing;
    engine::Ref<CurrencyDisplay> energyCostDisplay;
    // The idle animation of the shown button, switched by its enabled flag.
    engine::Ref<engine::Behaviour> scaler;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void OnDifficultyChanged(WorldDifficultySetting);
    void UpdatePriceDisplay();
    const CurrencyAmountInt* CurrentCost() const;
    void SetScaler(bool enabled);
    engine::Routine AnimateMatchStart();

    bool _currentState = false;
    bool _listensToWorlds = false;
    platform::tween::Tween _scaleTween;
};

} // namespace quarnis
