/*
 * Checks the service that decides which camera is the active one: an override if there is a live
 * one, otherwise the default. The fixture registers the service with a default camera, and the
 * tests change the override directly or through override components. They then look at what
 * follows from it: the default's enabled flag, the change event, the culling mask and the camera
 * of a linked canvas. Components that look the service up when they start need a driver step
 * before their effect can be seen.
 */
#include "tests/view/cameras/CameraTest.h"

#include "view/cameras/GlobalCamera.h"
#include "view/cameras/GlobalCameraLayerBehaviour.h"
#include "view/cameras/GlobalCameraLinkToCanvas.h"
#include "view/cameras/GlobalCameraOverride.h"
#include "view/cameras/GlobalCameraRegisterOverlay.h"
#include "view/cameras/WindowCamerasRegisterOverlay.h"

#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class GlobalCameraTest : public CameraTest {
public:
    // The batch holds the new component back until the constructor ends, so it wakes with its
    // default camera already set.
    GlobalCameraTest() {
        defaultCamera = NewCamera("Default");
        engine::ConstructionBatch batch;
        global = Object("Global")->AddComponent<GlobalCamera>();
        global->DefaultBaseCamera = defaultCamera;
    }

    // (previous override) of every change event, in order.
    void RecordChanges() {
        global->OnOverrideBaseCameraChanged().Add(
            GlobalCamera::OverrideChangedEvent::DelegateType::Bind(this, &GlobalCameraTest::Record));
    }
    // Keeps the camera that was replaced, not the new one, so a first override is recorded as
    // null.
    void Record(GlobalCamera& sender, engine::Camera* previous) {
        EXPECT_EQ(&sender, global);
        previousOverrides.push_back(previous);
    }

    // Enabling the component is what sets the override, so its target has to be in place before
    // the batch ends on return. The effect is there at once, without a driver step.
    GlobalCameraOverride* NewOverride(const std::string& name, engine::Camera* target) {
        engine::ConstructionBatch batch;
        auto* component = Object(name)->AddComponent<GlobalCameraOverride>();
        component->TargetCamera = target;
        return component;
    }

    engine::Camera* defaultCamera = nullptr;
    GlobalCamera* global = nullptr;
    std::vector<engine::Camera*> previousOverrides;
};

TEST_F(GlobalCameraTest, RegistersItselfAndConvertsToItsActiveCamera) {
    EXPECT_EQ(Service<GlobalCamera>(), global);
    EXPECT_EQ(static_cast<engine::Camera*>(*global), defaultCamera);
    // The static form accepts a missing service and answers with no camera.
    EXPECT_EQ(GlobalCamera::CameraOf(nullptr), nullptr);
}

TEST_F(GlobalCameraTest, AnOverrideDisablesTheDefaultAndNoneBringsItBackWithTheOldOverrideReported) {
    RecordChanges();
    engine::Camera* chosen = NewCamera("Override");

    global->SetOverrideBaseCamera(chosen);
    global->SetOverrideBaseCamera(chosen); // already set: no event
    EXPECT_EQ(global->ActiveCamera(), chosen);
    EXPECT_FALSE(defaultCamera->Enabled());

    global->SetOverrideBaseCamera(nullptr);
    EXPECT_TRUE(defaultCamera->Enabled());
    EXPECT_EQ(global->ActiveCamera(), defaultCamera);
    // Three calls, two events: null was replaced by the chosen camera, then the chosen camera by
    // null.
    EXPECT_EQ(previousOverrides, (std::vector<engine::Camera*>{nullptr, chosen}));
}

TEST_F(GlobalCameraTest, ADestroyedOverrideCountsAsNone) {
    engine::Camera* chosen = NewCamera("Override");
    global->SetOverrideBaseCamera(chosen);
    engine::Object::DestroyImmediate(chosen->GetSceneObject());
    EXPECT_EQ(global->ActiveCamera(), defaultCamera);

    // Listening starts after the first override was set, so the list stays empty unless the next
    // call raises an event.
    RecordChanges();
    global->SetOverrideBaseCamera(nullptr);
    EXPECT_TRUE(previousOverrides.empty());
    // The default was disabled when the override was set, and a call that finds no change does not
    // touch it again.
    EXPECT_FALSE(defaultCamera->Enabled()); // nothing was changed
}

TEST_F(GlobalCameraTest, ALaterOverrideReplacesAnEarlierOneWhoseDisablingThenChangesNothing) {
    engine::Camera* first = NewCamera("First");
    engine::Camera* second = NewCamera("Second");
    GlobalCameraOverride* earlier = NewOverride("Earlier", first);
    GlobalCameraOverride* later = NewOverride("Later", second);
    EXPECT_EQ(global->OverrideBaseCamera(), second);

    // A component takes back the override only while its own camera is the current one. Here the
    // second camera has replaced the first, so there is nothing to take back.
    earlier->SetEnabled(false);
    EXPECT_EQ(global->OverrideBaseCamera(), second);

    later->SetEnabled(false);
    EXPECT_EQ(global->OverrideBaseCamera(), nullptr);
    EXPECT_TRUE(defaultCamera->Enabled());
}

TEST_F(GlobalCameraTest, TheLayerViewAddsItsBitsToTheActiveCameraOnShowAndRemovesThemOnHide) {
    defaultCamera->SetCullingMask(0b0001);
    auto* root = Add<RecordingParent>("root");
    auto* a = Add<Recording<GlobalCameraLayerBehaviour>>("a", root->GetSceneObject());
    auto* b = Add<Recording<GlobalCameraLayerBehaviour>>("b", root->GetSceneObject());
    a->mask = 0b0110;
    b->mask = 0b0100;

    // Showing the parent shows both views, and their bits are joined to the camera's own: 0001 |
    // 0110 | 0100 = 0111.
    root->OnShowView(nullptr);
    EXPECT_EQ(defaultCamera->CullingMask().value, 0b0111);

    // Bits are not counted: hiding one view takes away the bit it shares with the other.
    b->SetForceHidden(true);
    EXPECT_EQ(defaultCamera->CullingMask().value, 0b0011);
    // The remaining view removes 0110 from 0011, which leaves the camera's own 0001. Its bit 0100
    // was already gone, and removing it twice does no harm.
    root->OnHideView(nullptr);
    EXPECT_EQ(defaultCamera->CullingMask().value, 0b0001);
}

TEST_F(GlobalCameraTest, ALinkedCanvasFollowsEveryChange) {
    auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvasObject->AddComponent<GlobalCameraLinkToCanvas>();
    driver.Step(); // starts: applies once
    EXPECT_EQ(canvas->WorldCamera(), defaultCamera);

    engine::Camera* chosen = NewCamera("Override");
    global->SetOverrideBaseCamera(chosen);
    // No step since the override was set: the link hears the event and updates the canvas within
    // the call.
    EXPECT_EQ(canvas->WorldCamera(), chosen);
    global->SetOverrideBaseCamera(nullptr);
    EXPECT_EQ(canvas->WorldCamera(), defaultCamera);
}

TEST_F(GlobalCameraTest, ACanvasLinkMadeBeforeTheServiceListensFromItsStart) {
    // Takes the fixture's service away, so that the link is created while there is none to find.
    // The default camera sits on its own object and survives.
    engine::Object::DestroyImmediate(global->GetSceneObject());
    auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<GlobalCameraLinkToCanvas>();
    {
        // The inner block ends the batch before the step, so the new service is registered by the
        // time the link starts.
        engine::ConstructionBatch batch;
        global = Object("Global")->AddComponent<GlobalCamera>();
        global->DefaultBaseCamera = defaultCamera;
    }
    driver.Step();
    EXPECT_EQ(canvas->WorldCamera(), defaultCamera);
    engine::Camera* chosen = NewCamera("Override");
    global->SetOverrideBaseCamera(chosen);
    EXPECT_EQ(canvas->WorldCamera(), chosen);
}

TEST_F(GlobalCameraTest, TheOverlayRegistrationsFailAsNotImplementedWhenTheyStart) {
    // Has to exist before the step, as the messages are logged during it.
    engine::LogCapture capture;
    Object("A")->AddComponent<GlobalCameraRegisterOverlay>();
    Object("B")->AddComponent<WindowCamerasRegisterOverlay>();
    driver.Step(); // the engine logs what a start throws
    EXPECT_TRUE(capture.Contains("GlobalCameraRegisterOverlay.Initialize is not implemented"));
    EXPECT_TRUE(capture.Contains("WindowCamerasRegisterOverlay.Initialize is not implemented"));
}

TEST_F(GlobalCameraTest, ListenersDoNothingWithoutTheService) {
    engine::Object::DestroyImmediate(global->GetSceneObject());
    engine::LogCapture capture;
    Object("A")->AddComponent<GlobalCameraRegisterOverlay>();
    // The start finds no service and so never gets as far as Initialize, whose message would be in
    // the log.
    driver.Step();
    EXPECT_FALSE(capture.Contains("not implemented"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
