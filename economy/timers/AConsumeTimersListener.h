#pragma once
// The base of components that act once per expired timer that is not consumed: at the first frame
// the service's check runs and every such timer goes to OnConsume in list order; afterwards every
// refresh signal of such a timer does, whatever its event.

#include "economy/timers/ITimerInfo.h"
#include "economy/timers/TimerManagerRef.h"
#include "economy/timers/TimerRefreshEvent.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class AConsumeTimersListener : public engine::ScriptBehaviour {
protected:
    void Start() override;
    void OnDestroy() override;

    virtual void OnConsume(const std::shared_ptr<ITimerInfo>& timer) = 0;

private:
    void OnRefresh(TimerRefreshEvent event, std::shared_ptr<ITimerInfo> timer);
    void Consume(const std::shared_ptr<ITimerInfo>& timer) { OnConsume(timer); }

    TimerManagerRef _linkedService;
};

} // namespace quarnis
