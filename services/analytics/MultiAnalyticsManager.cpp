/*
 * Makes several providers look like one. Log calls go through ForEachChild, while availability is
 * computed from the children at each request and never stored. Awake hooks the children that are
 * not ready, their announcements lead to a recomputed one of its own, and OnDestroy unhooks them.
 */
#include "services/analytics/MultiAnalyticsManager.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MultiAnalyticsManager, "Vanto.Analytics.MultiAnalyticsManager", "Vanto", AAnalyticsImplementation);

// One ready child decides at once; otherwise a waiting child outweighs failed ones. So Failed,
// Uninitialized gives Uninitialized, Failed, Failed gives Failed, and adding one Initialized to
// either gives Initialized.
AvailabilityState MultiAnalyticsManager::Availability() const {
    bool waiting = false;
    for (const engine::Ref<AAnalyticsImplementation>& child : Implementations) {
        const AAnalyticsImplementation* alive = child.Get();
        // A destroyed child counts neither as waiting nor as failed.
        if (alive == nullptr) continue;
        const AvailabilityState state = alive->Availability();
        if (state == AvailabilityState::Initialized) return AvailabilityState::Initialized;
        if (state == AvailabilityState::Uninitialized) waiting = true;
    }
    return waiting ? AvailabilityState::Uninitialized : AvailabilityState::Failed;
}

void MultiAnalyticsManager::Awake() {
    ForEachChild([this](AAnalyticsImplementation& child) {
        // A ready child already makes the whole ready, so its announcement is not needed. A failed
        // child is still listened to.
        if (child.Availability() == AvailabilityState::Initialized) return;
        // Only children whose listener was really added are noted, which is what OnDestroy relies
        // on.
        if (child.AvailabilityStateChangeSignal().AddListener(ChildChanged())) _listenedTo.emplace_back(&child);
    });
}

// Walks the noted children, not the designer list, which may have changed since Awake. Children
// destroyed earlier are skipped.
void MultiAnalyticsManager::OnDestroy() {
    for (const engine::Ref<AAnalyticsImplementation>& child : _listenedTo)
        if (AAnalyticsImplementation* alive = child.Get())
            alive->AvailabilityStateChangeSignal().RemoveListener(ChildChanged());
    _listenedTo.clear();
}

// The child's own state is ignored, since it need not be that of the whole: if one child fails
// while another is ready, Initialized is announced, perhaps again. Listeners must therefore accept
// repeats.
void MultiAnalyticsManager::OnChildAvailabilityChanged(AvailabilityState) {
    AvailabilityStateChangeSignal().Dispatch(Availability());
}

engine::Routine MultiAnalyticsManager::Initialize() {
    engine::Routine base = AAnalyticsImplementation::Initialize();
    co_await std::move(base);
    // A copy: a child's initialisation may change the designer list.
    const std::vector<engine::Ref<AAnalyticsImplementation>> children = Implementations;
    // Each child is awaited before the next starts, so a slow one delays those after it. The
    // reference is resolved only at its turn, because a child may be destroyed during an earlier
    // wait.
    for (const engine::Ref<AAnalyticsImplementation>& child : children) {
        AAnalyticsImplementation* alive = child.Get();
        if (alive == nullptr) continue;
        engine::Routine initialize = alive->Initialize();
        co_await std::move(initialize);
    }
}

void MultiAnalyticsManager::LogEvent(const std::string& eventName) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.LogEvent(eventName); });
}
void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     std::int32_t parameterValue) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.LogEvent(eventName, parameterName, parameterValue); });
}
void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     std::int64_t parameterValue) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.LogEvent(eventName, parameterName, parameterValue); });
}
void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     double parameterValue) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.LogEvent(eventName, parameterName, parameterValue); });
}
void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     const std::string& parameterValue) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.LogEvent(eventName, parameterName, parameterValue); });
}
// Every child receives the same parameter list by const reference; none gets a copy made here.
void MultiAnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.LogEvent(eventName, parameters); });
}
void MultiAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.SetUserProperty(propertyName, value); });
}
void MultiAnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    ForEachChild([&](AAnalyticsImplementation& child) { child.SetCurrentScreen(screenName, screenClass); });
}

} // namespace quarnis
