/*
 * Lets a test read the order of transition hooks, swipe calls and screen entries from one log.
 * Copies of RecordingTransition reach that log through a static pointer, which TransitionTest sets
 * and clears, while swipe controllers hold it by reference. A test declares its screens with
 * SwipeScreen, adds rows with Preset, changes screens through the base fixture and picks the
 * entries it compares with Filtered.
 */
#pragma once
// The screen-service world of ScreenTest with a transition service, a transition double that writes
// its hooks into the screen log ("T:Animate"), and a swipe-controller double that does the same.

#include "tests/view/screens/ScreenTest.h"

#include "view/transitions/AScreenTransition.h"
#include "view/transitions/ISwipeTransitionController.h"
#include "view/transitions/TransitionManager.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/scenes/Scenes.h"

#include <memory>
#include <string>

namespace quarnis::test {

class RecordingTransition : public AScreenTransition {
public:
    // Where every copy writes; set by the fixture.
    static inline ScreenLog* sink = nullptr;

    bool DisposeFirst = true;

    // The co_return makes the body a coroutine, as the Routine return type needs. It awaits
    // nothing, so it adds no frame of its own.
    engine::Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail>) override {
        Write("T:OldClosing");
        co_return;
    }
    engine::Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail>) override {
        Write("T:NewLoaded");
        co_return;
    }
    void EnableTransitionOverlay() override { Write("T:Overlay"); }
    bool DisposeOldScreenBeforeAnimation() const override { return DisposeFirst; }
    engine::Routine Animate(bool) override {
        Write("T:Animate");
        // One frame passes between the two entries, so a caller that does not wait for the
        // animation shows up by its own entries landing between them.
        co_await engine::NextFrame{};
        Write("T:Animated");
    }
    void Cleanup() override { Write("T:Cleanup"); }

    template <class V>
    void Fields(V& v) {
        // The base's fields come first. A member left out here stays unknown to whatever visits
        // the fields.
        AScreenTransition::Fields(v);
        v("DisposeFirst", DisposeFirst);
    }

private:
    static void Write(const std::string& entry) {
        // Without a sink the hooks stay silent, so a transition that outlives the fixture writes
        // nowhere.
        if (sink != nullptr) sink->push_back(entry);
    }
};

class RecordingSwipeController : public engine::ScriptBehaviour, public ISwipeTransitionController {
public:
    RecordingSwipeController(std::string name, ScreenLog& log) : _name(std::move(name)), _log(log) {}

    SwipeDirection Direction() const override { return _direction; }
    void SetDirection(SwipeDirection direction) override { _direction = direction; }
    SwipeMode Mode() const override { return _mode; }
    void SetMode(SwipeMode mode) override { _mode = mode; }
    void PrepareAnimation() override {
        _log.push_back(_name + ":Prepare:" + (_mode == SwipeMode::Leaving ? "Leaving" : "Arriving"));
    }
    void Animate(float progress) override {
        // A negative first means that no progress has arrived yet. Calls with 0, 0.5 and 1 leave
        // first at 0, last at 1 and steps at 3.
        if (first < 0.0f) first = progress;
        last = progress;
        ++steps;
    }
    void CleanUpAfterAnimation() override { _log.push_back(_name + ":CleanUp"); }

    float first = -1.0f, last = -1.0f;
    int steps = 0;

private:
    std::string _name;
    // Held by reference, so the log must outlive the component.
    ScreenLog& _log;
    SwipeDirection _direction = SwipeDirection::Left;
    SwipeMode _mode = SwipeMode::Arriving;
};

class TransitionTest : public ScreenTest {
protected:
    TransitionTest() {
        RecordingTransition::sink = &screenLog;
        engine::ConstructionBatch batch;
        transitions = engine::SceneObject::Create("Transitions")->AddComponent<TransitionManager>();
        transitions->_DestroyProtectionType = DestroyProtectionType::None;
    }
    // Runs before the base fixture's members are destroyed, so the static pointer is cleared while
    // the log it points to still exists.
    ~TransitionTest() override { RecordingTransition::sink = nullptr; }

    // The first root object of a screen's scene: its controller's object.
    static engine::SceneObject* ControllerObject(engine::Scene scene) { return scene.GetRootObjects().front(); }

    // A screen whose controller object carries a recording swipe controller.
    void SwipeScreen(const std::string& name) {
        // The name is captured by value, so the callback does not depend on the caller's string
        // still existing when the scene is built.
        Screen(name, [this, name](engine::Scene scene) {
            ControllerObject(scene)->AddComponent<RecordingSwipeController>(name, screenLog);
        });
    }
    RecordingSwipeController* Swiper(const std::string& name) {
        return Controller(name)->GetSceneObject()->GetComponent<RecordingSwipeController>();
    }

    // The manager takes the first row that matches, so the order of the Preset calls decides
    // between rows for the same pair of screens.
    void Preset(const std::string& from, const std::string& to, std::shared_ptr<AScreenTransition> transition,
                bool waitForUnload = false, int frames = 0) {
        transitions->TransitionPresets.emplace_back(from, to, waitForUnload, frames, std::move(transition));
    }

    // The entries of the screen log that are in `wanted`, in order.
    Entries Filtered(std::initializer_list<std::string> wanted) const {
        Entries out;
        // An entry logged twice comes out twice, which lets a test count repeated calls as well as
        // check their order.
        for (const std::string& e : screenLog.entries) {
            for (const std::string& w : wanted) {
                if (e == w) out.push_back(e);
            }
        }
        return out;
    }

    TransitionManager* transitions = nullptr;
};

} // namespace quarnis::test
