/*
 * Forwards analytics calls to the app services SDK once its dependency check has succeeded.
 * Initialize starts the check, the answer travels to the main thread, and OnDependencyCheck
 * settles the availability and announces it. Calls made before that, or after a failed check, are
 * dropped and not queued. The array and screen calls share _parameters as a buffer.
 */
#include "services/analytics/AppServicesAnalyticsImplementation.h"

#include "core/services/AGame.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/sdk/appservices/AppServices.h"

#include <exception>
#include <type_traits>
#include <variant>

namespace quarnis {

ENGINE_REGISTER_TYPE(AppServicesAnalyticsImplementation, "Vanto.Analytics.AppServicesAnalyticsImplementation", "Vanto",
                     AAnalyticsImplementation);

using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::DependencyStatus;
using platform::sdk::appservices::TaskStatus;

// The routine ends without waiting for the answer, so its end does not mean the provider is ready;
// the availability signal tells that.
engine::Routine AppServicesAnalyticsImplementation::Initialize() {
    engine::Routine base = AAnalyticsImplementation::Initialize();
    co_await std::move(base);
    // The answer may come after this provider is gone: it holds a handle, not the provider.
    const engine::Ref<AppServicesAnalyticsImplementation> self(this);
    try {
        AppServices::CheckAndFixDependenciesAsync([self](TaskStatus check, DependencyStatus status) {
            // Both must hold: a check that ran to completion but reports another status than
            // Available still counts as failed.
            const bool available = check == TaskStatus::RanToCompletion && status == DependencyStatus::Available;
            // The handle is resolved only inside the main-thread callback, so a provider destroyed
            // in the meantime is noticed there and the answer dropped.
            AGame::CallOnMainThread(AGame::Callback::FromLambda([self, available] {
                if (AppServicesAnalyticsImplementation* alive = self.Get()) alive->OnDependencyCheck(available);
            }));
        });
    } catch (const std::exception& e) {
        engine::Log::Exception(e, this);
        // A check that throws while starting counts as a failed one; otherwise the state could
        // stay Uninitialized for good.
        OnDependencyCheck(false);
    }
}

void AppServicesAnalyticsImplementation::OnDependencyCheck(bool available) {
    // The first answer wins: a later one changes nothing, and the signal is dispatched at most
    // once.
    if (_availability != AvailabilityState::Uninitialized) return;
    _availability = available ? AvailabilityState::Initialized : AvailabilityState::Failed;
    AvailabilityStateChangeSignal().Dispatch(_availability);
}

void AppServicesAnalyticsImplementation::LogEvent(const std::string& eventName) {
    if (IsInitialized()) Sdk::LogEvent(eventName);
}
// The single-parameter overloads pass the value on in its own type; only the array overload widens
// integers.
void AppServicesAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                                  std::int32_t parameterValue) {
    if (IsInitialized()) Sdk::LogEvent(eventName, parameterName, parameterValue);
}
void AppServicesAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                                  std::int64_t parameterValue) {
    if (IsInitialized()) Sdk::LogEvent(eventName, parameterName, parameterValue);
}
void AppServicesAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                                  double parameterValue) {
    if (IsInitialized()) Sdk::LogEvent(eventName, parameterName, parameterValue);
}
void AppServicesAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                                  const std::string& parameterValue) {
    if (IsInitialized()) Sdk::LogEvent(eventName, parameterName, parameterValue);
}

void AppServicesAnalyticsImplementation::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (!IsInitialized()) return;
    // Emptied before each use, or the entries of the previous array or screen call would be sent
    // again.
    _parameters.clear();
    for (const std::optional<AnalyticsParameter>& parameter : parameters) {
        if (!parameter) continue;
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::int32_t>) {
                    // An int32 is widened, so a 3 reaches the SDK as an int64 whether it was given
                    // as 32 or 64 bits. Doubles and text go through unchanged.
                    _parameters.emplace_back(parameter->ParameterName, static_cast<std::int64_t>(value));
                } else {
                    _parameters.emplace_back(parameter->ParameterName, value);
                }
            },
            parameter->Value);
    }
    Sdk::LogEvent(eventName, _parameters);
}

void AppServicesAnalyticsImplementation::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (IsInitialized()) Sdk::SetUserProperty(propertyName, value);
}

// A screen change is sent as an ordinary event, the SDK's screen-view one, with the name and the
// class as its two parameters.
void AppServicesAnalyticsImplementation::SetCurrentScreen(const std::string& screenName,
                                                          const std::string& screenClass) {
    if (!IsInitialized()) return;
    _parameters.clear();
    _parameters.emplace_back(Sdk::kParameterScreenName, screenName);
    _parameters.emplace_back(Sdk::kParameterScreenClass, screenClass);
    Sdk::LogEvent(Sdk::kEventScreenView, _parameters);
}

} // namespace quarnis
