#pragma once
// Making and loading the UI hub in tests: its loading routine run on it, and the frame it waits
// stepped, so that it is registered afterwards.

#include "tests/view/hub/FakeNavigationBar.h"

#include "view/hub/WindowExtensions.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"

namespace quarnis::test {

inline void LoadHub(WindowExtensions& hub, engine::HeadlessDriver& driver) {
    hub.StartRoutine(hub.LoadingRoutine());
    driver.Step();
}

struct HubWithBar {
    WindowExtensions* hub = nullptr;
    FakeNavigationBar* bar = nullptr;
};

// A hub whose navigation bar is a FakeNavigationBar; neither is loaded yet.
inline HubWithBar CreateHubWithBar() {
    HubWithBar made;
    made.hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    made.bar = engine::SceneObject::Create("Navigation")->AddComponent<FakeNavigationBar>();
    made.hub->navigation = made.bar;
    return made;
}

} // namespace quarnis::test
