/*
 * Ties the analytics service to its provider through loading, readiness and destruction. The
 * loading routine runs the provider's initialisation, and OnLoaded then either registers the
 * service at once or listens for the provider's announcement; both ways meet in Register. Log
 * calls go straight to the provider and do not depend on registration. OnDestroy takes everything
 * back: the registration, the listener, then the stored undo callbacks.
 */
#include "services/analytics/BaseAnalyticsManager.h"

#include "services/records/IEngagementTimeTracker.h"

#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseAnalyticsManager, "Vanto.Analytics.BaseAnalyticsManager", "Vanto", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

// Without a provider the routine ends at once, so loading goes on and OnLoaded reports the
// problem.
engine::Routine BaseAnalyticsManager::ServiceLoadingRoutine() {
    AAnalyticsImplementation* implementation = Implementation.Get();
    if (implementation == nullptr) co_return;
    engine::Routine initialize = implementation->Initialize();
    co_await std::move(initialize);
}

void BaseAnalyticsManager::OnLoaded() {
    AAnalyticsImplementation* implementation = Implementation.Get();
    if (implementation == nullptr) {
        engine::Log::Error("[BaseAnalyticsManager] no Implementation: the analytics service stays unregistered", this);
        return;
    }
    // The provider may have become ready while loading, before anyone listened; waiting for a
    // signal here would then miss it.
    if (implementation->Availability() == AvailabilityState::Initialized) {
        Register();
        return;
    }
    // Reached for a waiting provider and for a failed one alike. The flag keeps AddListener's
    // answer, so OnDestroy removes only a listener that was really added.
    _listeningToImplementation = implementation->AvailabilityStateChangeSignal().AddListener(AvailabilityListener());
}

// States other than Initialized are ignored and the listener stays, so a later Initialized still
// registers the service.
void BaseAnalyticsManager::OnAvailabilityStateChanged(AvailabilityState state) {
    if (state == AvailabilityState::Initialized) Register();
}

void BaseAnalyticsManager::Register() {
    // A fan-out announces its state at every change of a child: register once.
    if (Service<IAnalytics>() == static_cast<IAnalytics*>(this)) return;
    // The call must name the base class: an unqualified OnLoaded would come back to this class's
    // override, which would call Register again without end.
    ALoadableServiceManager<IAnalytics>::OnLoaded();
}

void BaseAnalyticsManager::OnDestroy() {
    ALoadableServiceManager<IAnalytics>::OnDestroy();
    // The provider is looked up again because it may have been destroyed first; then there is
    // nothing to unhook. The freshly built callback matches the added one because it binds the
    // same object and method.
    if (_listeningToImplementation) {
        if (AAnalyticsImplementation* implementation = Implementation.Get())
            implementation->AvailabilityStateChangeSignal().RemoveListener(AvailabilityListener());
        _listeningToImplementation = false;
    }
    RunCallbacksOnDestruction();
}

// Swapping the list into a local leaves the member empty, so a second run does nothing and a
// callback that registers another one cannot disturb the loop.
void BaseAnalyticsManager::RunCallbacksOnDestruction() {
    std::vector<UndoAction> actions;
    actions.swap(_callbacksOnDestruction);
    for (const UndoAction& action : actions) {
        try {
            if (action) action();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), this);
        }
    }
}

quarnis::EventAggregator* BaseAnalyticsManager::GameEventAggregator() {
    quarnis::EventAggregator* aggregator = Game::EventAggregator();
    if (aggregator == nullptr && !_saidNoAggregator) {
        // Set before logging, so repeated registrations without an aggregator give one error per
        // manager.
        _saidNoAggregator = true;
        engine::Log::Error("[BaseAnalyticsManager] no game event aggregator: event handlers are not registered", this);
    }
    return aggregator;
}

bool BaseAnalyticsManager::IsGameEventAggregator(const quarnis::EventAggregator* aggregator) {
    return aggregator != nullptr && Game::EventAggregator() == aggregator;
}

std::optional<AnalyticsParameter> BaseAnalyticsManager::ParamTimeInGame() const {
    IEngagementTimeTracker* tracker = Service<IEngagementTimeTracker>();
    if (tracker == nullptr || !tracker->IsUserEligibleForTracking()) return std::nullopt;
    const std::optional<std::int64_t> total = tracker->TotalUserEngagement();
    // Tests presence, not value: a total of 0 still gives a parameter.
    if (!total) return std::nullopt;
    return AnalyticsParameter(ParamTimeInGameID(), *total);
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName) {
    if (AAnalyticsImplementation* implementation = Implementation.Get()) implementation->LogEvent(eventName);
}
// One overload per value type, so the provider receives the number in the width it was given,
// without a conversion here.
void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                    std::int32_t parameterValue) {
    if (AAnalyticsImplementation* implementation = Implementation.Get())
        implementation->LogEvent(eventName, parameterName, parameterValue);
}
void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                    std::int64_t parameterValue) {
    if (AAnalyticsImplementation* implementation = Implementation.Get())
        implementation->LogEvent(eventName, parameterName, parameterValue);
}
void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                    double parameterValue) {
    if (AAnalyticsImplementation* implementation = Implementation.Get())
        implementation->LogEvent(eventName, parameterName, parameterValue);
}
void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) {
    if (AAnalyticsImplementation* implementation = Implementation.Get())
        implementation->LogEvent(eventName, parameterName, parameterValue);
}
void BaseAnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (AAnalyticsImplementation* implementation = Implementation.Get())
        implementation->LogEvent(eventName, parameters);
}
void BaseAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (AAnalyticsImplementation* implementation = Implementation.Get())
        implementation->SetUserProperty(propertyName, value);
}

// Only the directly preceding pair counts: (A, X), (A, X), (B, X), (A, X) makes three provider
// calls, the second being dropped.
void BaseAnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    if (screenName == _lastScreenName && screenClass == _lastScreenClass) return;
    if (AAnalyticsImplementation* implementation = Implementation.Get())
        implementation->SetCurrentScreen(screenName, screenClass);
    _lastScreenName = screenName;
    _lastScreenClass = screenClass;
}

} // namespace quarnis
