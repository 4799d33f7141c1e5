#pragma once
// The clean slate every engine test starts from: a reset world with one active scene "Test" and a
// headless driver stepping 0.02 s frames (one fixed step per frame). Recorder is a behaviour that
// writes each callback into a shared event log, so tests compare the log with a table.

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine::test {

using EventLog = std::vector<std::string>;

class Recorder : public ScriptBehaviour {
public:
    Recorder(std::string tag, EventLog& log) : _tag(std::move(tag)), _log(log) { Record("ctor"); }

    const std::string& TagName() const { return _tag; }
    // Optional extra work per callback, run after the entry is recorded.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }
    void OnTransformParentChanged() override { Record("ParentChanged"); }

    void Record(const std::string& what, const std::function<void()>& then = {}) {
        _log.push_back(what + ":" + _tag);
        // A copy: the callback may replace itself.
        if (std::function<void()> call = then) call();
    }

private:
    std::string _tag;
    EventLog& _log;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : _assetsRoot(Resources::AssetsRoot()) {
        World::Reset();
        scene = Scenes::CreateScene("Test");
    }
    // A test that points the assets at its own fixtures leaves the next test the folder it found.
    ~EngineTest() override {
        World::Reset();
        Resources::SetAssetsRoot(_assetsRoot);
    }

    Recorder* AddRecorder(SceneObject* object, const std::string& tag) {
        return object->AddComponent<Recorder>(tag, log);
    }
    // The log entries that start with a prefix ("Update:"), in order.
    EventLog Only(const std::string& prefix) const {
        EventLog out;
        for (const auto& e : log) {
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        }
        return out;
    }

    EventLog log;
    Scene scene;
    HeadlessDriver driver{0.02f};

private:
    std::filesystem::path _assetsRoot;
};

} // namespace engine::test
