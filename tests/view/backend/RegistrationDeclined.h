#pragma once
// For tests that boot the shipped game without a player: the registration that a first start offers is
// declined as soon as its not-now button can be pressed, as a player who skips it would. The decliner
// lives in the kept-across-loads scene, so reboots of the game meet it too; a world reset ends it.

#include "view/backend/BackendRegisterAndLinkWindowController.h"
#include "view/windows/WindowState.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Button.h"

namespace quarnis::test {

class RegistrationDecliner : public engine::ScriptBehaviour {
public:
    int declined = 0;

protected:
    void Update() override {
        for (BackendRegisterAndLinkWindowController* window :
             engine::SceneObject::FindObjectsOfType<BackendRegisterAndLinkWindowController>()) {
            // Once per opening: a window that is closing is no longer opened.
            if (window->State() != WindowState::Opened || !window->Interactive()) continue;
            engine::Button* notNow = window->notNowButton.Get();
            if (notNow == nullptr || !notNow->IsActiveAndEnabled() || !notNow->IsInteractable()) continue;
            ++declined;
            notNow->OnClick().Invoke();
        }
    }
};

inline RegistrationDecliner* DeclineRegistrationOffers() {
    engine::SceneObject* object = engine::SceneObject::Create("RegistrationDecliner");
    engine::Scenes::DontDestroyOnLoad(object);
    return object->AddComponent<RegistrationDecliner>();
}

} // namespace quarnis::test
