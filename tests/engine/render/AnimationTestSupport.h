#pragma once
// Small worlds for animator tests: clips with events made in a line, and a receiver on the animator's
// object that writes every animation event it handles into a shared log.

#include "engine/core/ScriptBehaviour.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/AnimatorController.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

std::vector<std::string>& AnimationEventLog();

// An event of a clip, as tests list them: function name and time.
struct TimedEvent {
    std::string name;
    float time = 0.0f;
};

inline std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, bool loop,
                                               const std::vector<TimedEvent>& events = {}) {
    auto clip = AnimationClip::Create(name, length);
    clip->SetLooping(loop);
    std::vector<AnimationEvent> made;
    for (const TimedEvent& e : events) {
        AnimationEvent event;
        event.functionName = e.name;
        event.time = e.time;
        made.push_back(std::move(event));
    }
    clip->SetEvents(std::move(made));
    return clip;
}

// A combat unit's controller. Parameters: Move (bool, default true), Shoot (bool), Hit and Dead
// (triggers), Speed (float, default 1), Pose (int). Layer "Base": Idle (clip "DefaultIdle", 1 s,
// looping) <-> Attack (clip "DefaultAttack", 1 s, "PerformAttackByAnim" at 0.2) on Shoot; from any state
// Hit (clip "DefaultHit", 0.4 s) on the trigger Hit, back to Idle at its end. Layer "Dead": Alive, and
// from any state Dead (clip "DefaultDead", 0.5 s) on the trigger Dead.
std::shared_ptr<AnimatorController> MakeUnitController();

// Handles the attack events by name, and one event per argument kind, writing "Name[:argument]".
class EventReceiver : public ScriptBehaviour {
public:
    // Run after the entry of any handled event is written.
    std::function<void(const std::string&)> after;

    void PerformAttackByAnim() { Write("PerformAttackByAnim"); }
    void StopAttackByAnim() { Write("StopAttackByAnim"); }
    void WithFloat(float value) { Write("WithFloat:" + std::to_string(value)); }
    void WithInt(int value) { Write("WithInt:" + std::to_string(value)); }
    void WithString(const std::string& value) { Write("WithString:" + value); }
    void WithObject(const std::shared_ptr<Asset>& value) { Write("WithObject:" + (value ? value->Name() : "none")); }
    // The clip that fired the event, and how many events it has.
    void WithEvent(const AnimationEvent& e) {
        Write("WithEvent:" + (e.Clip() ? e.Clip()->Name() + "/" + std::to_string(e.Clip()->Events().size()) : "none"));
    }

    template <class V>
    void Fields(V&) {}

private:
    void Write(const std::string& entry) {
        AnimationEventLog().push_back(entry);
        if (std::function<void(const std::string&)> call = after) call(entry);
    }
};

// Inherits the receiver's handlers and adds one of its own.
class LateReceiver : public EventReceiver {
public:
    void StopAttackByAnim() { AnimationEventLog().push_back("LateReceiver.StopAttackByAnim"); }
};

} // namespace engine::test
