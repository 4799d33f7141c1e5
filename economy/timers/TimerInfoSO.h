#pragma once
// One stored timer. Only the timer service changes it; everybody else reads it through ITimerInfo.

#include "economy/timers/ITimerInfo.h"

#include "base/runtime/Members.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quarnis {

class LocalTimerManager;

class TimerInfoSO : public ITimerInfo {
public:
    TimerInfoSO() = default;
    TimerInfoSO(std::string id, std::optional<std::string> param, float duration, std::int64_t expireTicks)
        : _id(std::move(id)), _param(std::move(param)), _duration(duration), _expireTicks(expireTicks) {}

    const std::string& ID() const override { return _id; }
    const std::optional<std::string>& Param() const override { return _param; }
    float Duration() const override { return _duration; }
    std::int64_t ExpireTicks() const override { return _expireTicks; }
    std::int64_t PauseTicks() const override { return _pauseTicks; }
    bool IsExpired() const override { return _isExpired; }
    bool IsConsumed() const override { return _isConsumed; }
    bool IsPaused() const override { return _pauseTicks > 0; }

private:
    friend class LocalTimerManager;
    friend struct base::runtime::MemberAccess;

    template <class V>
    void JsonMembers(V& v) {
        v("ID", _id);
        v("Param", _param);
        v("Duration", _duration);
        v("ExpireTicks", _expireTicks);
        v("PauseTicks", _pauseTicks);
        v("IsExpired", _isExpired);
        v("IsConsumed", _isConsumed);
    }

    std::string _id;
    std::optional<std::string> _param;
    float _duration = 0;
    std::int64_t _expireTicks = 0;
    std::int64_t _pauseTicks = 0;
    bool _isExpired = false;
    bool _isConsumed = false;
    // Not saved: the service's count of insertions into the running list when this one went in.
    std::uint64_t _insertSerial = 0;
};

} // namespace quarnis
