#include "core/extensions/ComponentExtensions.h"

#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis {
namespace {

// Each wait is a named value of its own statement: what a co_await expression builds can die early.
engine::Routine AfterTime(std::function<void()> action, float seconds) {
    engine::Seconds wait{seconds};
    co_await wait;
    action();
}

engine::Routine AfterRealTime(std::function<void()> action, float seconds) {
    engine::RealSeconds wait{seconds};
    co_await wait;
    action();
}

engine::Routine InFrames(std::function<void()> action, int frames) {
    for (int counter = 0; counter < frames; ++counter) {
        engine::NextFrame wait;
        co_await wait;
    }
    action();
}

engine::Routine OnEndOfFrame(std::function<void()> action) {
    engine::EndOfFrame wait;
    co_await wait;
    action();
}

engine::Routine When(std::function<bool()> condition, std::function<void()> action) {
    engine::Until wait{std::move(condition)};
    co_await wait;
    action();
}

void Require(const std::function<void()>& action) {
    if (!action) throw std::invalid_argument("Value cannot be null.");
}

} // namespace

void ComponentExtensions::SortChildren(engine::Transform& transform,
                                       const std::function<int(engine::Transform*, engine::Transform*)>& comparison) {
    std::vector<engine::Transform*> children;
    children.reserve(transform.ChildCount());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) children.push_back(transform.GetChild(i));
    std::sort(children.begin(), children.end(),
              [&](engine::Transform* a, engine::Transform* b) { return comparison(a, b) < 0; });
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

engine::RoutineHandle ComponentExtensions::InvokeAfterTime(engine::ScriptBehaviour& component,
                                                           std::function<void()> action, float seconds) {
    Require(action);
    return component.StartRoutine(AfterTime(std::move(action), seconds));
}

engine::RoutineHandle ComponentExtensions::InvokeAfterTimeRealtime(engine::ScriptBehaviour& component,
                                                                   std::function<void()> action, float seconds) {
    Require(action);
    return component.StartRoutine(AfterRealTime(std::move(action), seconds));
}

engine::RoutineHandle ComponentExtensions::InvokeInFrames(engine::ScriptBehaviour& component,
                                                          std::function<void()> action, int frames) {
    Require(action);
    return component.StartRoutine(InFrames(std::move(action), frames));
}

engine::RoutineHandle ComponentExtensions::InvokeNextFrame(engine::ScriptBehaviour& component,
                                                           std::function<void()> action) {
    return InvokeInFrames(component, std::move(action), 1);
}

engine::RoutineHandle ComponentExtensions::InvokeOnEndOfFrame(engine::ScriptBehaviour& component,
                                                              std::function<void()> action) {
    Require(action);
    return component.StartRoutine(OnEndOfFrame(std::move(action)));
}

engine::RoutineHandle ComponentExtensions::InvokeWhen(engine::ScriptBehaviour& component,
                                                      std::function<bool()> condition, std::function<void()> action) {
    Require(action);
    return component.StartRoutine(When(std::move(condition), std::move(action)));
}

} // namespace quarnis
