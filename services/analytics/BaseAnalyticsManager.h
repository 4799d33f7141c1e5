#pragma once
// The analytics service: a loadable service that forwards every call to its provider and registers
// under IAnalytics only once the provider is ready: when loading ends, or later, at the moment the
// provider announces it. A provider that fails keeps it out of the registry for good.
//
// For the game's own analytics manager it offers parameter builders, the time in game, and signal
// listeners and event handlers that are removed again when the manager is destroyed.

#include "services/analytics/AAnalyticsImplementation.h"
#include "services/analytics/AvailabilityState.h"
#include "services/records/AnalyticsParameter.h"
#include "services/records/IAnalytics.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "core/services/EventAggregator.h"
#include "core/services/EventHandler.h"
#include "core/services/HandlerPriority.h"
#include "core/services/IEvent.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class BaseAnalyticsManager : public ALoadableServiceManager<IAnalytics>, public IAnalytics {
public:
    // Designer-set, required: without it the service never registers and the calls go nowhere.
    engine::Ref<AAnalyticsImplementation> Implementation;

    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int32_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    // The same pair twice in a row reaches the provider once (empty texts stand for none, so a first
    // pair of empty texts is dropped).
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    using IAnalytics::LogEvent;

    // The class of the last screen passed on; empty at first.
    const std::string& LastScreenClass() const { return _lastScreenClass; }
    virtual std::string ParamTimeInGameID() const { return "timeInGame"; }

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<IAnalytics>::Fields(v);
        v("Implementation", Implementation);
    }

protected:
    using UndoAction = std::function<void()>;

    void OnDestroy() override;
    void OnLoaded() override;
    // Runs the provider's initialisation to its end.
    engine::Routine ServiceLoadingRoutine() override;

    static AnalyticsParameter Param(std::string name, std::int32_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Param(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static AnalyticsParameter Param(std::string name, std::int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Param(std::string name, double value) { return {std::move(name), value}; }
    template <UnsupportedAnalyticsValue T>
    static AnalyticsParameter Param(std::string name, T value) = delete;

    // The engagement tracker's total as a 64-bit "timeInGame"; none without a tracker, for a user it
    // does not track, or without a total. The registered tracker is asked every time, so one destroyed
    // by a reboot is never read.
    std::optional<AnalyticsParameter> ParamTimeInGame() const;

    // Adds the listener; the manager's destruction removes it again. The signal must last until then
    // (a signal of a component destroyed in the same teardown does: it is freed only afterwards).
    template <class... Args>
        requires(sizeof...(Args) <= 2)
    void RegisterSignalListener(base::signals::Signal<Args...>& signal,
                                const typename base::signals::Signal<Args...>::Callback& listener) {
        signal.AddListener(listener);
        _callbacksOnDestruction.push_back([&signal, listener] { signal.RemoveListener(listener); });
    }

    // Registers the handler (normal priority, not once) on the game's event aggregator; the manager's
    // destruction unregisters it, from that aggregator only while it is still the game's one. Without
    // an aggregator nothing is registered (said once).
    template <std::derived_from<IEvent> TEvt>
    void RegisterEventHandler(const EventHandler<TEvt>& handler) {
        quarnis::EventAggregator* aggregator = GameEventAggregator();
        if (aggregator == nullptr) return;
        aggregator->Register<TEvt>(handler, HandlerPriority::Normal, false);
        _callbacksOnDestruction.push_back([aggregator, handler] {
            if (IsGameEventAggregator(aggregator)) aggregator->Unregister<TEvt>(handler);
        });
    }

    // Run at destruction, in order; each failure is logged and the rest still run.
    std::vector<UndoAction>& CallbacksOnDestruction() { return _callbacksOnDestruction; }

private:
    void OnAvailabilityStateChanged(AvailabilityState state);
    AAnalyticsImplementation::AvailabilitySignal::Callback AvailabilityListener() {
        return AAnalyticsImplementation::AvailabilitySignal::Callback::Bind(
            this, &BaseAnalyticsManager::OnAvailabilityStateChanged);
    }
    void Register();
    void RunCallbacksOnDestruction();
    // The game's aggregator; none (said once) without a game.
    quarnis::EventAggregator* GameEventAggregator();
    // Compared by address only, so an aggregator already gone is never touched.
    static bool IsGameEventAggregator(const quarnis::EventAggregator* aggregator);

    std::string _lastScreenName;
    std::string _lastScreenClass;
    std::vector<UndoAction> _callbacksOnDestruction;
    bool _listeningToImplementation = false;
    bool _saidNoAggregator = false;
};

} // namespace quarnis
