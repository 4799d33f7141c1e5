#pragma once
// The base of components that act on one timer id once it has expired and is not consumed: when the
// id is set (at the first frame from the designer's id) and on every refresh signal of that timer.

#include "economy/timers/ITimerInfo.h"
#include "economy/timers/TimerManagerRef.h"
#include "economy/timers/TimerRefreshEvent.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <string>

namespace quarnis {

class ITimerManager;

class AConsumeSpecificTimerListener : public engine::ScriptBehaviour {
public:
    // An empty id counts as none and stops the listening; otherwise listens and checks the timer.
    void SetTimerID(const std::string& timerID);
    const std::string& TimerID() const { return _timerID; }
    ITimerManager* TimerManager() { return _timerManager.Get(); }

    // Editor data.
    std::string _timerID;

    template <class V>
    void Fields(V& v) {
        v("_timerID", _timerID);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopListening(); }

    virtual void OnConsume(const std::shared_ptr<ITimerInfo>& timer) = 0;

private:
    void Listen();
    void StopListening();
    void Check();
    void OnRefresh(TimerRefreshEvent event, std::shared_ptr<ITimerInfo> timer);

    TimerManagerRef _timerManager;
    TimerManagerRef _linkedService;
    std::shared_ptr<ITimerInfo> _currentTimerInfo;
    bool _started = false;
    // Set while a check runs, when a signal of that check already handed the timer over.
    bool _checking = false;
    bool _consumedDuringCheck = false;
};

} // namespace quarnis
