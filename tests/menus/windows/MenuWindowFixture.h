#pragma once
// A loaded save and a window service whose definitions and templates are the menu windows of
// tests/fixtures/menus/Windows; helpers click buttons by path and read the closed windows' results.

#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "view/windows/WindowReturnData.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace quarnis::test {

class MenuWindowFixture : public RunWindowFixtureOf<SaveDataTest> {
protected:
    // A fixture that registers global data the load reads loads the save itself.
    explicit MenuWindowFixture(bool load = true)
        : RunWindowFixtureOf<SaveDataTest>(std::string(QUARNIS_TEST_FIXTURES) + "/menus") {
        if (load) LoadAll();
    }

    // Opens the window and keeps its closed result.
    template <class T>
    T* OpenWindow(const std::string& name, const ObjectValue& context = {}) {
        record = service->OpenWindowOnRoot(
            engine::Resources::Load<WindowDefinition>("Windows/" + name), context,
            WindowDetail::ClosedCallback::FromLambda(
                [this](const WindowDetail::ReturnDataPtr& data) { results.push_back(data); }));
        driver.Run(3);
        return record ? dynamic_cast<T*>(record->WindowController()) : nullptr;
    }
    void Close() {
        if (record) service->CloseWindow(record, {});
        driver.Run(3);
    }

    // The child of the window's object at that path.
    template <class T = engine::SceneObject>
    T* Part(const BaseWindowController* window, const std::string& path) const {
        engine::Transform* found = window->GetSceneObject()->GetTransform()->Find(path);
        if (found == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return found->GetSceneObject();
        } else {
            return found->GetSceneObject()->template GetComponent<T>();
        }
    }
    void Click(const BaseWindowController* window, const std::string& path) const {
        engine::Button* button = Part<engine::Button>(window, path);
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().Invoke();
    }

    // The last closed result as a T; false when there is none or it is not a T.
    template <class T>
    bool LastResult(T& value) const {
        return !results.empty() && results.back() && results.back()->TryCastResult(value);
    }

    std::vector<WindowDetail::ReturnDataPtr> results;
};

} // namespace quarnis::test
