/*
 * Builds what the backend window tests share: a canvas, a BackendWindows component wired to the
 * loaded definitions and templates, and helpers that start the services and work the windows. The
 * constructor starts no service, so each test chooses whether windows open through a window
 * service or from their templates. Time moves on when a helper steps the driver, hence the waiting
 * helpers with a frame limit. Parts of a window are addressed by a path of names, which the tap,
 * type, label and visibility helpers all resolve in the same way.
 */
#pragma once
// The backend windows as the player meets them: loaded saves, the backend fake on a folder of its own,
// the backend and migration services, the shipped window templates and definitions, and a window
// service on a full-screen canvas, so that tests tap the windows' buttons through the input.

#include "view/backend/BackendWindows.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

#include "persistence/backend/BackendManager.h"

#include "tests/engine/UiTestSupport.h"
#include "tests/persistence/backend/BackendTest.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {

class BackendWindowsTest : public BackendTest {
protected:
    BackendWindowsTest() {
        // Has to come before the Def() and Template() calls below, which load by paths under this
        // root.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        // Reachability is application-wide and some tests switch it off, so each fixture starts
        // connected.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Marks the offer as already made, so a plain StartBackend() is not held up by it. Tests
        // of the offer set this to false before the start-up.
        SaveData::AppData()->SetRegistrationDisplayed(true);
        screen = engine::SceneObject::CreateWith<engine::RectTransform>("Screen");
        screen->AddComponent<engine::Canvas>();
        screen->AddComponent<engine::GraphicRaycaster>();
        windows = engine::SceneObject::Create("BackendWindows")->AddComponent<BackendWindows>();
        // Windows made from templates go under this transform, where the tests look for their
        // instances.
        windows->root = screen->GetTransform();
        windows->errorWindowDefinition = Def("InternetNeeded");
        windows->logInWindowDefinition = Def("BackendLogIn");
        windows->registerWindowDefinition = Def("RegisterWindow");
        windows->migrationWindowDefinition = Def("MigrationWindow");
        windows->errorWindowTemplate = Template("InternetNeeded");
        windows->logInWindowTemplate = Template("BackendLogIn");
        windows->registerWindowTemplate = Template("RegisterWindow");
        windows->connectingOverlayTemplate = Template("ConnectingOverlay");
    }

    // A window service whose three layers fill the screen, each a canvas of its own.
    void StartWindowService() {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Windows");
        object->GetTransform()->SetParent(screen->GetTransform(), false);
        Fill(object);
        service = object->AddComponent<WindowManager>();
        service->_DestroyProtectionType = DestroyProtectionType::None;
        // The flags and layers are all set before the loading routine starts, so it finds them
        // from its first step.
        service->PreloadWindowsOnStart = false;
        service->TopUI = Layer("TopUI", object);
        service->MainUI = Layer("MainUI", object);
        service->BottomUI = Layer("BottomUI", object);
        service->StartRoutine(service->LoadingRoutine());
        // Waits at most 20 frames. After a timeout the assertion below fails, but it returns from
        // this helper alone and the test body goes on.
        for (int i = 0; i < 20 && service->ServiceLoadingProgress < 1.0f; ++i) driver.Step();
        ASSERT_EQ(Service<IWindowManager>(), service);
    }

    // The backend service, logged in silently by the custom id (each id is its own account).
    BackendManager* StartBackend(const std::string& customId) {
        // Stored before the routine starts, because the silent login uses this id to pick the
        // account.
        SaveData::AppData()->SetBackendClientID(customId);
        backend = engine::SceneObject::Create("Backend")->AddComponent<BackendManager>();
        backend->_DestroyProtectionType = DestroyProtectionType::None;
        backend->StartRoutine(backend->LoadingRoutine());
        // The wait ends as soon as a BackendManager is registered, so an earlier one must be gone
        // before this is called.
        for (int i = 0; i < 20 && Service<BackendManager>() == nullptr; ++i) driver.Step();
        EXPECT_TRUE(backend->LoginData);
        return backend;
    }

    // "RegisterWindow" loads the definition from "Windows/Definitions/RegisterWindow"; Template()
    // takes the same name directly under "Windows/".
    static std::shared_ptr<WindowDefinition> Def(const std::string& name) {
        return engine::Resources::Load<WindowDefinition>("Windows/Definitions/" + name);
    }
    static std::shared_ptr<engine::Template> Template(const std::string& name) {
        return engine::Resources::Load<engine::Template>("Windows/" + name);
    }

    // The window's part at a path of names below its root.
    static engine::SceneObject* Part(const engine::SceneObject* window, const std::string& path) {
        engine::Transform* part = window->GetTransform();
        std::size_t start = 0;
        // For "Username/Valid/Ok" the slashes are at 8 and 14, so the names start at 0, 9 and 15;
        // the last one finds no slash and ends the loop. A name that is not found leaves part null
        // and stops the walk.
        while (part != nullptr && start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            part = part->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        // Throwing fails the test with the missing path in the message, so callers may use the
        // result without a null check.
        if (part == nullptr) throw std::runtime_error("no part '" + path + "'");
        return part->GetSceneObject();
    }
    void Tap(const engine::SceneObject* window, const std::string& path) {
        engine::test::PressAtCentre(driver, *Part(window, path));
    }
    static void Type(const engine::SceneObject* window, const std::string& path, const std::string& text) {
        // Sets the text on the component directly and not through key presses. The part itself
        // must carry the InputField.
        Part(window, path)->GetComponent<engine::InputField>()->SetText(text);
    }
    static std::string Label(const engine::SceneObject* window, const std::string& path) {
        return engine::test::LabelText(*Part(window, path));
    }
    static bool Shown(const engine::SceneObject* window, const std::string& path) {
        // A part below a hidden parent counts as hidden, so "Username/Valid/Ok" needs its Valid
        // parent active as well.
        return Part(window, path)->ActiveInHierarchy();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step();
    }
    // Frames until the condition holds (at most 60); whether it did.
    template <class F>
    bool StepUntil(F&& done) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is called once more for the result and therefore must not have side effects.
        for (int i = 0; i < 60 && !done(); ++i) driver.Step();
        return done();
    }

    static void Fill(engine::SceneObject* object) {
        // The cast holds only for objects created with a RectTransform. Anchors at the parent's
        // corners and no extra size make the rectangle as large as the parent.
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
    }
    static engine::RectTransform* Layer(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        layer->GetTransform()->SetParent(parent->GetTransform(), false);
        Fill(layer);
        layer->AddComponent<engine::Canvas>();
        layer->AddComponent<engine::GraphicRaycaster>();
        return static_cast<engine::RectTransform*>(layer->GetTransform());
    }

    // Plain pointers to scene objects and components. service and backend stay null until their
    // start helpers run, and backend then names the latest manager started.
    engine::SceneObject* screen = nullptr;
    BackendWindows* windows = nullptr;
    WindowManager* service = nullptr;
    BackendManager* backend = nullptr;
};

} // namespace quarnis::test
