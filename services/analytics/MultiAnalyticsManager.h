#pragma once
// A provider that fans every call out to its children in order. It is ready as soon as one child is,
// still waiting while one child waits, and failed when all failed (or it has none). Every change a
// child announces makes it announce its own state, recomputed.

#include "services/analytics/AAnalyticsImplementation.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class MultiAnalyticsManager : public AAnalyticsImplementation {
public:
    // Designer-set, in order; destroyed or missing children are skipped.
    std::vector<engine::Ref<AAnalyticsImplementation>> Implementations;

    AvailabilityState Availability() const override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int32_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    using AAnalyticsImplementation::LogEvent;
    // The children's, one after another, each to its end.
    engine::Routine Initialize() override;

    template <class V>
    void Fields(V& v) {
        v("Implementations", Implementations);
    }

protected:
    // Listens to every child not ready yet.
    void Awake() override;
    void OnDestroy() override;

private:
    AvailabilitySignal::Callback ChildChanged() {
        return AvailabilitySignal::Callback::Bind(this, &MultiAnalyticsManager::OnChildAvailabilityChanged);
    }
    void OnChildAvailabilityChanged(AvailabilityState state);
    template <class F>
    void ForEachChild(F&& call) const {
        for (const engine::Ref<AAnalyticsImplementation>& child : Implementations)
            if (AAnalyticsImplementation* alive = child.Get()) call(*alive);
    }

    std::vector<engine::Ref<AAnalyticsImplementation>> _listenedTo;
};

} // namespace quarnis
