#pragma once
// The controller of the run screen: holds what the run needs from the screen (its camera, close
// button, camera controller, joystick, room selector and camera shaker), registers itself as the run
// service's view, shows the close button at each room load only once the tutorial is done, zooms in on
// the first room and starts the camera and joystick once the screen is ready.

#include "view/game/QuarnisBaseScreenController.h"

#include "runs/levels/LevelSelector.h"

#include "combat/units/Joystick.h"
#include "combat/units/SimpleCameraController.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/ui/Button.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class IGameLevelManager;

class GameViewController : public QuarnisBaseScreenController {
public:
    // The camera sizes of the run at a 9:16 screen; taller screens see more of the room.
    static constexpr float FirstRoomOrthographicSize = 19.0f;
    static constexpr float OrthographicSize = 12.0f;
    static constexpr float ZoomDuration = 1.7f;

    engine::Ref<engine::Camera> screenCamera;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<SimpleCameraController> cameraController;
    engine::Ref<quarnis::Joystick> joystick;
    engine::Ref<quarnis::LevelSelector> levelSelector;
    engine::Ref<engine::CameraShake> cameraShaker;

    engine::Camera* ScreenCamera() const { return screenCamera.Get(); }
    engine::Button* CloseButton() const { return closeButton.Get(); }
    SimpleCameraController* CameraController() const { return cameraController.Get(); }
    quarnis::Joystick* Joystick() const { return joystick.Get(); }
    quarnis::LevelSelector* LevelSelector() const { return levelSelector.Get(); }
    engine::CameraShake* CameraShaker() const { return cameraShaker.Get(); }

    // (screen height / width) / (16 / 9) × baseValue; the base value itself on a screen without a width.
    static float ComputeRatio(float baseValue);
    // Shows the close button only when the tutorial is completed.
    void UpdateCloseButton();
    // Sets the camera up (the first room of a run opens wide and zooms in), then the camera follows
    // and the joystick shows.
    void OnScreenReady() override;
    // Hides the joystick and clears the room.
    void OnScreenClosing() override;
    // The back key presses the close button (which opens the pause window) while it is shown.
    void HandleBackKeyPress() override;

    template <class V>
    void Fields(V& v) {
        QuarnisBaseScreenController::Fields(v);
        v("screenCamera", screenCamera);
        v("closeButton", closeButton);
        v("cameraController", cameraController);
        v("joystick", joystick);
        v("levelSelector", levelSelector);
        v("cameraShaker", cameraShaker);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IGameLevelManager* _gameLevelManager = nullptr;
    platform::tween::Tween _zoom;
};

} // namespace quarnis
