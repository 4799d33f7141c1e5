/*
 * Ties the run screen to the run service: Awake registers the view and subscribes to
 * LevelLoadStarted, and OnDestroy undoes both. Screen events drive the rest, setting up the camera
 * and joystick when the screen is ready and clearing the room when it closes. Both camera sizes
 * pass through ComputeRatio, so they follow the screen's shape.
 */
#include "runs/ui/GameViewController.h"

#include "runs/rundata/RunDataManager.h"

#include "combat/units/IGameLevelManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "platform/tween/CameraTweens.h"
#include "platform/tween/Ease.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameViewController, "Quarnis.GameViewController", "Quarnis", QuarnisBaseScreenController);

namespace {

base::signals::Signal<>::Callback CloseButtonHandler(GameViewController* view) {
    return base::signals::Signal<>::Callback::Bind(view, &GameViewController::UpdateCloseButton);
}

} // namespace

float GameViewController::ComputeRatio(float baseValue) {
    const int width = engine::Screen::Width();
    if (width <= 0) return baseValue;
    // The casts keep the fraction that integer division would drop. At 1080 x 1920 the factor is
    // about 1, so 12 stays 12; at 1080 x 2400 it is about 1.25, giving 15.
    return static_cast<float>(engine::Screen::Height()) / static_cast<float>(width) / 1.7777778f * baseValue;
}

void GameViewController::Awake() {
    QuarnisBaseScreenController::Awake();
    _gameLevelManager = Service<IGameLevelManager>();
    if (_gameLevelManager == nullptr) return;
    _gameLevelManager->LevelLoadStarted().AddListener(CloseButtonHandler(this));
    _gameLevelManager->SetGameView(this);
}

void GameViewController::OnDestroy() {
    if (_zoom.IsActive()) _zoom.Kill(false);
    // The kept pointer is used only while it is still the registered service, because the service
    // may have been replaced or removed since Awake.
    if (_gameLevelManager != nullptr && Service<IGameLevelManager>() == _gameLevelManager) {
        _gameLevelManager->LevelLoadStarted().RemoveListener(CloseButtonHandler(this));
        // Another view may have registered itself in the meantime; its registration must survive
        // this one's destruction.
        if (_gameLevelManager->GameView() == this) _gameLevelManager->SetGameView(nullptr);
    }
    _gameLevelManager = nullptr;
    QuarnisBaseScreenController::OnDestroy();
}

void GameViewController::UpdateCloseButton() {
    engine::Button* button = closeButton.Get();
    if (button == nullptr) return;
    const AppDataSO* appData = SaveData::AppData();
    // Missing app data counts as an unfinished tutorial and hides the button.
    button->GetSceneObject()->SetActive(appData != nullptr && appData->TutorialCompleted());
}

void GameViewController::OnScreenReady() {
    QuarnisBaseScreenController::OnScreenReady();
    if (engine::Camera* camera = screenCamera.Get()) {
        const RunDataManager* runData = Service<RunDataManager>();
        // Without run data the room does not count as the first, so the camera starts at its
        // normal size.
        const bool firstRoom = runData != nullptr && runData->CurrentRoomNumber() == 0;
        // A zoom still running from an earlier call would go on changing the size set below.
        if (_zoom.IsActive()) _zoom.Kill(false);
        camera->SetOrthographicSize(ComputeRatio(firstRoom ? FirstRoomOrthographicSize : OrthographicSize));
        if (firstRoom)
            _zoom = platform::tween::CameraTweens::OrthoSize(camera, ComputeRatio(OrthographicSize), ZoomDuration)
                        .SetEase(platform::tween::Ease::OutCubic);
    }
    if (SimpleCameraController* camera = cameraController.Get()) camera->UpdateCameraPosition = true;
    if (quarnis::Joystick* stick = joystick.Get()) stick->SetVisibility(true);
}

void GameViewController::HandleBackKeyPress() {
    QuarnisBaseScreenController::HandleBackKeyPress();
    engine::Button* button = closeButton.Get();
    // A hidden, disabled or non-interactable button must not be pressed through the back key
    // either.
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) return;
    button->OnClick().Invoke();
}

void GameViewController::OnScreenClosing() {
    if (quarnis::Joystick* stick = joystick.Get()) stick->SetVisibility(false);
    if (quarnis::LevelSelector* selector = levelSelector.Get()) selector->ClearLevel();
    QuarnisBaseScreenController::OnScreenClosing();
}

} // namespace quarnis
