#pragma once
// A world with a game object and a window service on three UI layers, started without the loader (its
// loading routine run on it directly). Definitions and window templates are the JSON fixtures of
// tests/fixtures/view/windows; the doubles write into WindowLog().

#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"
#include "tests/view/windows/WindowTestTypes.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class WindowTest : public engine::test::EngineTest {
protected:
    WindowTest() {
        // In a running game the code's load hooks have run before any service exists; run first in a
        // process, the first frame would run them after the service listened and drop its listeners.
        engine::LoadHooks::RunPending();
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/windows");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        engine::SceneObject* object = engine::SceneObject::Create("Windows");
        service = object->AddComponent<WindowManager>();
        service->_DestroyProtectionType = DestroyProtectionType::None;
        service->PreloadWindowsOnStart = false;
        service->TopUI = Layer("TopUI", object);
        service->MainUI = Layer("MainUI", object);
        service->BottomUI = Layer("BottomUI", object);
    }
    ~WindowTest() override { RecordingWindow::onPrepare = nullptr; }

    static engine::RectTransform* Layer(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        layer->GetTransform()->SetParent(parent->GetTransform(), false);
        return static_cast<engine::RectTransform*>(layer->GetTransform());
    }

    // Runs the service's loading routine on it and steps frames until it has ended.
    void Start(int frameLimit = 20) {
        service->StartRoutine(service->LoadingRoutine());
        for (int i = 0; i < frameLimit && service->ServiceLoadingProgress < 1.0f; ++i) driver.Step();
        ASSERT_EQ(service->ServiceLoadingProgress, 1.0f) << "the loading routine did not end";
    }

    static std::shared_ptr<WindowDefinition> Def(const std::string& name) {
        return engine::Resources::Load<WindowDefinition>("Defs/" + name);
    }

    WindowDetail::Ptr Open(const std::string& name, const ObjectValue& context = {}) {
        return service->OpenWindowOnRoot(Def(name), context, Closed(), {});
    }

    // A closed callback that keeps every result it receives.
    WindowDetail::ClosedCallback Closed() {
        return WindowDetail::ClosedCallback::FromLambda(
            [this](const WindowDetail::ReturnDataPtr& data) { results.push_back(data); });
    }

    template <class T>
    static T* Controller(const WindowDetail::Ptr& record) {
        return record ? dynamic_cast<T*>(record->WindowController()) : nullptr;
    }
    static RecordingWindow* Window(const WindowDetail::Ptr& record) { return Controller<RecordingWindow>(record); }

    // The log entries that contain the text, in order.
    static std::vector<std::string> LogWith(const std::string& text) {
        std::vector<std::string> out;
        for (const std::string& entry : WindowLog()) {
            if (entry.find(text) != std::string::npos) out.push_back(entry);
        }
        return out;
    }

    engine::testing::TempDataFolder data{"windows"};
    WindowManager* service = nullptr;
    std::vector<WindowDetail::ReturnDataPtr> results;
};

} // namespace quarnis::test
