/*
 * Keeps user properties and events in memory, logs them, and records the loading time.
 * Registration has two stages: ServiceLoadingRoutine listens for the game-loaded signal, and that
 * signal registers the loading-event handler. OnDestroy undoes both.
 */
#include "services/analytics/Analytics.h"

#include "persistence/startup/Game.h"

#include "core/services/IGlobalEventAggregator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(Analytics, "Quarnis.Analytics", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);

engine::Routine Analytics::ServiceLoadingRoutine() {
    Game::GameLoaded().AddListener(base::signals::Signal<>::Callback::Bind(this, &Analytics::OnGameLoaded));
    co_return;
}

void Analytics::OnDestroy() {
    Game::GameLoaded().RemoveListener(base::signals::Signal<>::Callback::Bind(this, &Analytics::OnGameLoaded));
    if (_handlersRegistered) {
        // The aggregator is asked for again rather than kept, and may be null by now.
        if (IGlobalEventAggregator* aggregator = AGame::GlobalEventAggregator())
            aggregator->Unregister<EventLoading>(EventHandler<EventLoading>::Bind(this, &Analytics::OnLoading));
    }
    ALoadableServiceManager<IAnalytics>::OnDestroy();
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    _userProperties[name] = value;
    engine::Log::Info("[Analytics] user property " + name + " = " + value);
}

void Analytics::LogEvent(const std::string& eventName) {
    _loggedEvents.push_back(eventName);
    engine::Log::Info("[Analytics] event " + eventName);
}

// The pointer leads into the map: entries are never erased, so it holds while the service lives,
// but its text changes when the property is set again.
const std::string* Analytics::UserProperty(const std::string& name) const {
    auto it = _userProperties.find(name);
    return it != _userProperties.end() ? &it->second : nullptr;
}

void Analytics::OnGameLoaded() {
    // A repeated signal must not register the handler twice. Without an aggregator the flag stays
    // false, so a later signal tries again.
    if (_handlersRegistered) return;
    IGlobalEventAggregator* aggregator = AGame::GlobalEventAggregator();
    if (aggregator == nullptr) return;
    aggregator->Register<EventLoading>(EventHandler<EventLoading>::Bind(this, &Analytics::OnLoading));
    _handlersRegistered = true;
}

void Analytics::OnLoading(EventLoading& evt) {
    _lastLoadingTime = evt.LoadingTime;
    engine::Log::Info("[Analytics] loading " + std::to_string(evt.LoadingTime));
}

} // namespace quarnis
