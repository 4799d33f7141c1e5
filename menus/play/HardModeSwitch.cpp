/*
 * Turns a button into the difficulty switch and mirrors the manager's state. A click just asks
 * GameModeManager to switch; the look changes when the manager's difficulty signal calls
 * OnDifficultyChanged. The world data signal separately decides whether the switch is visible at
 * all, from HardModeUnlocked. Awake subscribes to both signals and then calls both handlers once.
 */
#include "menus/play/HardModeSwitch.h"

#include "runs/worlds/GameModeManager.h"

#include "view/states/AMultiStateBehaviour.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "base/runtime/EnumReflection.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(HardModeSwitch, "Quarnis.HardModeSwitch", "Quarnis", engine::ScriptBehaviour);

namespace {
using ClickHandler = base::runtime::Delegate<void()>;
using DifficultyHandler = base::signals::Signal<WorldDifficultySetting>::Callback;
using DataHandler = base::signals::Signal<>::Callback;
} // namespace

void HardModeSwitch::Awake() {
    // Connected before the service check, so the button works even if the manager appears later;
    // OnSwitchClicked looks it up on each click.
    if (engine::Button* button = switchButton.Get())
        button->OnClick().AddListener(ClickHandler::Bind(this, &HardModeSwitch::OnSwitchClicked));
    GameModeManager* worlds = Service<GameModeManager>();
    if (!worlds) return;
    // Set together with the two subscriptions below; OnDestroy removes them only if they were
    // made.
    _listens = true;
    worlds->GameModeDifficultyChanged().AddListener(
        DifficultyHandler::Bind(this, &HardModeSwitch::OnDifficultyChanged));
    worlds->WorldDataChanged().AddListener(DataHandler::Bind(this, &HardModeSwitch::OnWorldDataChanged));
    // The signals report later changes, so the handlers are run by hand to show the present
    // difficulty and unlock state.
    OnDifficultyChanged(worlds->CurrentWorldDifficultySetting());
    OnWorldDataChanged();
}

void HardModeSwitch::OnDestroy() {
    if (engine::Button* button = switchButton.Get())
        button->OnClick().RemoveListener(ClickHandler::Bind(this, &HardModeSwitch::OnSwitchClicked));
    // The manager is fetched again instead of being kept from Awake, as it may already be gone
    // during teardown.
    if (GameModeManager* worlds = Service<GameModeManager>(); worlds && _listens) {
        worlds->GameModeDifficultyChanged().RemoveListener(
            DifficultyHandler::Bind(this, &HardModeSwitch::OnDifficultyChanged));
        worlds->WorldDataChanged().RemoveListener(DataHandler::Bind(this, &HardModeSwitch::OnWorldDataChanged));
    }
    engine::ScriptBehaviour::OnDestroy();
}

void HardModeSwitch::OnSwitchClicked() {
    if (GameModeManager* worlds = Service<GameModeManager>()) worlds->SwitchDifficulty();
}

void HardModeSwitch::OnDifficultyChanged(WorldDifficultySetting difficulty) {
    // Passes the difficulty straight on as the state; without a state behaviour the change has no
    // visible effect here.
    if (AMultiStateBehaviour* states = multiStateBehaviour.Get()) states->ApplyState(difficulty);
}

void HardModeSwitch::OnWorldDataChanged() {
    GameModeManager* worlds = Service<GameModeManager>();
    // Runs on each data change, so the switch can appear as soon as hard mode is unlocked. Without
    // the manager the root keeps its current visibility.
    if (engine::SceneObject* root = contentRoot.Get(); root && worlds) root->SetActive(worlds->HardModeUnlocked());
}

} // namespace quarnis
