#pragma once
// The analytics service, as far as the start-up needs it today: user properties and events are kept
// and logged, and once the game is loaded the loading event is logged as "loading". The SDK providers
// come with the platform services.

#include "services/records/EventLoading.h"
#include "services/records/IAnalytics.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "engine/routines/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace quarnis {

class Analytics : public ALoadableServiceManager<IAnalytics>, public IAnalytics {
public:
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& eventName) override;
    // The events logged so far, in order.
    const std::vector<std::string>& LoggedEvents() const { return _loggedEvents; }
    // The value set last, or none.
    const std::string* UserProperty(const std::string& name) const;
    // The loading time of the loading events seen, -1 before the first.
    int LastLoadingTime() const { return _lastLoadingTime; }

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<IAnalytics>::Fields(v);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    void OnGameLoaded();
    void OnLoading(EventLoading& evt);

    std::map<std::string, std::string> _userProperties;
    std::vector<std::string> _loggedEvents;
    int _lastLoadingTime = -1;
    bool _handlersRegistered = false;
};

} // namespace quarnis
