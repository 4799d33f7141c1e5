#pragma once
// A world with a window service on three UI layers, loaded, whose definitions and window templates are
// the JSON fixtures of tests/fixtures/runs/Windows, on top of another fixture (Base) when a test needs
// one.

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {

template <class Base>
class RunWindowFixtureOf : public Base {
protected:
    // The root holds the window definitions and templates; the shipped assets' tests give their own.
    explicit RunWindowFixtureOf(const std::string& assetsRoot = std::string(QUARNIS_TEST_FIXTURES) + "/runs") {
        engine::Resources::SetAssetsRoot(assetsRoot);
        // In a running game the code's load hooks have run before any service exists; run first in a
        // process, the first frame would run them after the service listened and drop its listeners.
        engine::LoadHooks::RunPending();
        if (!AGame::HasInstance()) engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        engine::SceneObject* object = engine::SceneObject::Create("Windows");
        service = object->AddComponent<WindowManager>();
        service->_DestroyProtectionType = DestroyProtectionType::None;
        service->PreloadWindowsOnStart = false;
        service->TopUI = Layer("TopUI", object);
        service->MainUI = Layer("MainUI", object);
        service->BottomUI = Layer("BottomUI", object);
        service->StartRoutine(service->LoadingRoutine());
        for (int i = 0; i < 20 && service->ServiceLoadingProgress < 1.0f; ++i) this->driver.Step();
    }

    static engine::RectTransform* Layer(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        layer->GetTransform()->SetParent(parent->GetTransform(), false);
        return static_cast<engine::RectTransform*>(layer->GetTransform());
    }

    // Opens the window of that definition (Windows/<name>) and lets it finish opening.
    template <class T>
    T* Open(const std::string& name, const ObjectValue& context = {}) {
        record = service->OpenWindowOnRoot(engine::Resources::Load<WindowDefinition>("Windows/" + name), context);
        this->driver.Run(3);
        return record ? dynamic_cast<T*>(record->WindowController()) : nullptr;
    }

    bool IsOpen() const { return record != nullptr && record->State() == WindowState::Opened; }

    engine::testing::TempDataFolder data{"runwindows"};
    WindowManager* service = nullptr;
    WindowDetail::Ptr record;
};

using RunWindowFixture = RunWindowFixtureOf<engine::test::EngineTest>;

} // namespace quarnis::test
