#include "tests/view/screens/RecordingScreen.h"

#include "view/screens/AdditionalSceneRootComponentGetter.h"
#include "view/screens/BaseScreenController.h"
#include "view/screens/ScreenRootBehaviour.h"
#include "view/screens/ScreenRootCanvasBehaviour.h"
#include "view/screens/ScreenRootDeactivateBehaviour.h"
#include "view/screens/ScreenRootDisableBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "base/runtime/Delegate.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class BaseScreenControllerTest : public engine::test::EngineTest {
protected:
    RecordingScreen* NewScreen(const std::string& name = "S") {
        return engine::SceneObject::Create(name)->AddComponent<RecordingScreen>(name, screenLog);
    }
    // The screen activated and shown, with the log emptied.
    RecordingScreen* ActiveScreen(ScreenOcclusionMode mode) {
        RecordingScreen* screen = NewScreen();
        screen->OcclusionMode = mode;
        screen->SetActive(true);
        screenLog.clear();
        return screen;
    }
    ScreenLog screenLog;
};

TEST_F(BaseScreenControllerTest, FocusTwiceGivesOneChangeAndOneReadyUntilClosingRearmsIt) {
    RecordingScreen* screen = NewScreen();
    screen->SetFocus(true);
    screen->SetFocus(true);
    EXPECT_EQ(screenLog.entries, (Entries{"S:Focus(true)", "S:Ready"}));

    screenLog.clear();
    screen->SetFocus(false);
    screen->SetFocus(true);
    EXPECT_EQ(screenLog.entries, (Entries{"S:Focus(false)", "S:Focus(true)"}));

    screenLog.clear();
    screen->OnScreenClosing();
    screen->SetFocus(false);
    screen->SetFocus(true);
    EXPECT_EQ(screenLog.entries, (Entries{"S:Closing", "S:Focus(false)", "S:Focus(true)", "S:Ready"}));
    EXPECT_TRUE(screen->HasFocus());
}

TEST_F(BaseScreenControllerTest, OcclusionHidesOnlyAnActiveScreenInHideMode) {
    struct Case {
        ScreenOcclusionMode mode;
        bool active;
        Entries occludedLog;
        bool visibleWhileOccluded;
    };
    const Case cases[] = {
        {ScreenOcclusionMode::Hide, true, {"S:Hide", "S:Occluded(true)"}, false},
        {ScreenOcclusionMode::NoAction, true, {"S:Occluded(true)"}, true},
        {ScreenOcclusionMode::Hide, false, {"S:Occluded(true)"}, false},
        {ScreenOcclusionMode::NoAction, false, {"S:Occluded(true)"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode == ScreenOcclusionMode::Hide ? "Hide" : "NoAction") +
                     (c.active ? " active" : " inactive"));
        RecordingScreen* screen = NewScreen();
        screen->OcclusionMode = c.mode;
        if (c.active) screen->SetActive(true);
        screenLog.clear();
        screen->SetOccluded(true);
        screen->SetOccluded(true);
        EXPECT_EQ(screenLog.entries, c.occludedLog);
        EXPECT_TRUE(screen->IsOccluded());
        EXPECT_EQ(screen->IsVisible(), c.visibleWhileOccluded);

        screenLog.clear();
        screen->SetOccluded(false);
        const bool showsAgain = c.mode == ScreenOcclusionMode::Hide && c.active;
        EXPECT_EQ(screenLog.entries,
                  showsAgain ? (Entries{"S:Show", "S:Occluded(false)"}) : Entries{"S:Occluded(false)"});
        EXPECT_EQ(screen->IsVisible(), c.active);
        engine::Object::DestroyImmediate(screen->GetSceneObject());
    }
}

// A NoAction screen never hides for occlusion, so entering it again while occluded shows it.
TEST_F(BaseScreenControllerTest, ActivatingAnOccludedScreenShowsItOnlyInNoActionMode) {
    for (ScreenOcclusionMode mode : {ScreenOcclusionMode::NoAction, ScreenOcclusionMode::Hide}) {
        RecordingScreen* screen = NewScreen();
        screen->OcclusionMode = mode;
        screen->SetOccluded(true);
        screenLog.clear();
        screen->SetActive(true);
        const bool shows = mode == ScreenOcclusionMode::NoAction;
        EXPECT_EQ(screenLog.entries, shows ? (Entries{"S:Show", "S:Active(true)"}) : Entries{"S:Active(true)"});
        EXPECT_EQ(screen->IsVisible(), shows);
        EXPECT_TRUE(screen->IsActive());
        engine::Object::DestroyImmediate(screen->GetSceneObject());
    }
}

TEST_F(BaseScreenControllerTest, DeactivatingAnAlreadyHiddenTreeOnlyRecordsIt) {
    RecordingScreen* screen = ActiveScreen(ScreenOcclusionMode::Hide);
    screen->SetOccluded(true);
    screenLog.clear();
    screen->SetActive(false);
    screen->SetActive(false);
    EXPECT_EQ(screenLog.entries, (Entries{"S:Active(false)"}));
    EXPECT_FALSE(screen->IsActive());
}

TEST_F(BaseScreenControllerTest, HideAfterLoadHidesAndDeactivatesWhateverTheState) {
    RecordingScreen* screen = ActiveScreen(ScreenOcclusionMode::NoAction);
    screen->HideScreenAfterLoad();
    EXPECT_EQ(screenLog.entries, (Entries{"S:Hide", "S:Active(false)"}));
    EXPECT_FALSE(screen->IsActive());
    EXPECT_FALSE(screen->IsVisible());
    screenLog.clear();
    screen->HideScreenAfterLoad();
    EXPECT_EQ(screenLog.entries, (Entries{"S:Hide", "S:Active(false)"}));
}

TEST_F(BaseScreenControllerTest, GetParamGivesTheFirstValueOfTheTypeElseTheDefault) {
    RecordingScreen* screen = NewScreen();
    const ScreenParams params{ObjectValue::Of(3), ObjectValue::Of(std::string("a")), ObjectValue::Of(std::string("b")),
                              ObjectValue(screen)};
    EXPECT_EQ(BaseScreenController::GetParam<std::string>(&params), "a");
    EXPECT_EQ(BaseScreenController::GetParam<int>(&params), 3);
    EXPECT_EQ(BaseScreenController::GetParam<float>(&params), 0.0f);
    EXPECT_EQ(BaseScreenController::GetParam<BaseScreenController*>(&params), screen);
    EXPECT_EQ(BaseScreenController::GetParam<std::string>(nullptr), "");
    const ScreenParams empty;
    EXPECT_EQ(BaseScreenController::GetParam<BaseScreenController*>(&empty), nullptr);
}

TEST_F(BaseScreenControllerTest, ScreenRootsFollowTheControllerOfTheirScene) {
    RecordingScreen* screen = NewScreen();
    engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas");
    auto* canvasRoot = canvasObject->AddComponent<ScreenRootCanvasBehaviour>();
    auto* deactivateRoot = engine::SceneObject::Create("Deactivate")->AddComponent<ScreenRootDeactivateBehaviour>();
    engine::SceneObject* disableObject = engine::SceneObject::Create("Disable");
    auto* disabled = disableObject->AddComponent<engine::test::Recorder>("part", log);
    ScreenRootDisableBehaviour* disableRoot = nullptr;
    {
        engine::ConstructionBatch batch;
        disableRoot = disableObject->AddComponent<ScreenRootDisableBehaviour>();
        disableRoot->ComponentsToDisable = {engine::Ref<engine::Behaviour>(disabled)};
    }
    EXPECT_TRUE(screen->IsViewBehaviorLinked(canvasRoot));
    EXPECT_TRUE(screen->IsViewBehaviorLinked(deactivateRoot));
    EXPECT_TRUE(screen->IsViewBehaviorLinked(disableRoot));
    engine::CanvasGroup* group = canvasRoot->CanvasGroup();
    engine::GraphicRaycaster* raycaster = canvasRoot->GraphicRaycaster();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(raycaster, nullptr);

    screen->HideScreenAfterLoad();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(deactivateRoot->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(disabled->Enabled());

    screen->SetActive(true);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(deactivateRoot->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(disabled->Enabled());
    EXPECT_TRUE(disableRoot->IsVisible());
}

TEST_F(BaseScreenControllerTest, ARootWithoutAControllerInItsSceneStaysUnlinked) {
    auto* root = engine::SceneObject::Create("Root")->AddComponent<ScreenRootBehaviour>();
    EXPECT_FALSE(root->IsLinked());
    EXPECT_FALSE(root->FindAndLinkToScreenController());
    RecordingScreen* screen = NewScreen();
    EXPECT_TRUE(root->FindAndLinkToScreenController());
    EXPECT_TRUE(screen->IsViewBehaviorLinked(root));
}

struct Target : engine::ScriptBehaviour {};

TEST_F(BaseScreenControllerTest, AComponentGetterServesItsRequestOnceThenGoes) {
    Target* target = engine::SceneObject::Create("Holder")->AddComponent<Target>();
    std::vector<Target*> found;
    int notFound = 0;
    const auto onFound = base::runtime::Delegate<void(Target*)>::FromLambda([&](Target* t) { found.push_back(t); });
    const auto onMissing = base::runtime::Delegate<void()>::FromLambda([&] { ++notFound; });

    AdditionalSceneRootComponentGetter* getter =
        AdditionalSceneRootComponentGetter::Create<Target>(scene, onFound, onMissing);
    EXPECT_EQ(getter->GetScreenPreparePriority(), -10);
    EXPECT_FALSE(getter->_InvokeOnStart);
    EXPECT_EQ(getter->GetSceneObject()->GetScene(), scene);
    getter->OnScreenStart(nullptr); // served in OnScreenAwake, not here
    EXPECT_TRUE(found.empty());
    getter->OnScreenAwake(nullptr);
    EXPECT_EQ(found, std::vector<Target*>{target});
    const engine::Ref<AdditionalSceneRootComponentGetter> kept(getter);
    driver.Step();
    EXPECT_FALSE(kept);

    engine::Scene other = engine::Scenes::CreateScene("Other");
    AdditionalSceneRootComponentGetter* late =
        AdditionalSceneRootComponentGetter::Create<Target>(other, true, onFound, onMissing, 5);
    EXPECT_EQ(late->GetScreenPreparePriority(), 5);
    late->OnScreenAwake(nullptr);
    EXPECT_EQ(notFound, 0);
    late->OnScreenStart(nullptr);
    EXPECT_EQ(notFound, 1);
    EXPECT_EQ(found.size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
