#pragma once
// A world with a game object, a window service and a screen service, both started without the loader
// (their loading routines run on them directly). Screens are scenes made by builders that put a
// RecordingScreen (and whatever a test adds) on their roots; the service's six signals write into the
// same log as the screens ("Signal:Changed:B"). Scene loads take one frame.

#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"
#include "tests/view/screens/RecordingScreen.h"

#include "view/screens/ScreenChangingData.h"
#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

#include "core/services/DefaultGame.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/Resources.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quarnis::test {

class ScreenTest : public engine::test::EngineTest {
protected:
    ScreenTest() {
        // In the game the load hooks have run (at the first scene's load) before any service starts;
        // run alone, a test's first scene change would run them and drop the listeners the services
        // added in their loading routines.
        engine::LoadHooks::RunPending();
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/screens");
        engine::SceneManager::SetLoadFrames(1);
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        engine::SceneObject* object = engine::SceneObject::Create("Windows");
        windows = object->AddComponent<WindowManager>();
        windows->_DestroyProtectionType = DestroyProtectionType::None;
        windows->PreloadWindowsOnStart = false;
        windows->TopUI = Layer("TopUI", object);
        windows->MainUI = Layer("MainUI", object);
        windows->BottomUI = Layer("BottomUI", object);
        screens = engine::SceneObject::Create("Screens")->AddComponent<ScreenManager>();
        screens->_DestroyProtectionType = DestroyProtectionType::None;
    }

    static engine::RectTransform* Layer(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        layer->GetTransform()->SetParent(parent->GetTransform(), false);
        return static_cast<engine::RectTransform*>(layer->GetTransform());
    }

    // Both services' loading routines, stepped until they have ended; the signals are recorded then.
    void Start() {
        windows->StartRoutine(windows->LoadingRoutine());
        screens->StartRoutine(screens->LoadingRoutine());
        StepUntil([&] { return windows->ServiceLoadingProgress >= 1.0f && screens->ServiceLoadingProgress >= 1.0f; });
        RecordSignals();
    }

    void RecordSignals() {
        screens->OnScreenWillChangeSignal().AddListener(
            base::runtime::Delegate<void()>::FromLambda([this] { screenLog.push_back("Signal:WillChange"); }));
        screens->OnScreenStartChangingSignal().AddListener(
            base::runtime::Delegate<void(const ScreenChangingData&)>::FromLambda([this](const ScreenChangingData& d) {
                screenLog.push_back("Signal:StartChanging:" + d.NewScreenName + "<-" +
                                    d.OldScreenName.value_or("null"));
            }));
        screens->OnNewScreenShownSignal().AddListener(base::runtime::Delegate<void(ScreenDetail*)>::FromLambda(
            [this](ScreenDetail* d) { screenLog.push_back("Signal:NewShown:" + d->ScreenName); }));
        screens->OnOldScreenHiddenSignal().AddListener(base::runtime::Delegate<void(ScreenDetail*)>::FromLambda(
            [this](ScreenDetail* d) { screenLog.push_back("Signal:OldHidden:" + d->ScreenName); }));
        screens->OnScreenChangedSignal().AddListener(base::runtime::Delegate<void(const std::string&)>::FromLambda(
            [this](const std::string& name) { screenLog.push_back("Signal:Changed:" + name); }));
    }

    // A screen scene: a root "Controller" with a RecordingScreen named after the scene, then what
    // `extra` adds. builds[name] counts the scene's loads.
    void Screen(const std::string& name, std::function<void(engine::Scene)> extra = {}) {
        engine::SceneManager::RegisterBuilder(name, [this, name, extra](engine::Scene scene) {
            ++builds[name];
            engine::SceneObject::Create("Controller")->AddComponent<RecordingScreen>(name, screenLog);
            if (extra) extra(scene);
        });
    }

    RecordingScreen* Controller(const std::string& name) {
        return dynamic_cast<RecordingScreen*>(screens->GetScreenDetail(name)->ScreenController());
    }

    // Steps frames until the condition holds (at most `limit`); returns the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 60) {
        int frames = 0;
        while (!done() && frames < limit) {
            driver.Step();
            ++frames;
        }
        EXPECT_TRUE(done()) << "not reached in " << limit << " frames";
        return frames;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step();
    }

    // Asks for the change and steps until it has ended; false when it was refused.
    bool Change(const std::string& name, ScreenParams params = {}) {
        if (!screens->ChangeScreen(name, std::move(params))) return false;
        StepUntil([&] { return !screens->IsChanging(); });
        return true;
    }

    WindowDetail::Ptr OpenPopup() {
        return windows->OpenWindowOnRoot(engine::Resources::Load<WindowDefinition>("Defs/Popup"), {}, {}, {});
    }

    engine::testing::TempDataFolder data{"screens"};
    WindowManager* windows = nullptr;
    ScreenManager* screens = nullptr;
    ScreenLog screenLog;
    std::map<std::string, int> builds;
};

} // namespace quarnis::test
