#pragma once
// The save object of the "timereward" storage: the offline earnings' start and the reward gathered so
// far (a multi reward, kept as written until the offline earnings come with the meta game).

#include "persistence/storage/AJsonSaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/KeptJson.h"

#include "core/data/UDateTime.h"

#include "base/runtime/DateTime.h"

namespace quarnis {

class TimeRewardSO : public AJsonSaveObjectDirty {
public:
    using UDateTime = Vanto::DataStructures::UDateTime;

    void WriteDefaults() override {
        _startTimeReward = UDateTime(base::runtime::DateTime::MinValue);
        _currentOfflineReward.Json = R"({"clmd":false,"rews":[]})";
    }

    const UDateTime& StartTimeReward() const { return _startTimeReward; }
    void SetStartTimeReward(UDateTime value) {
        _startTimeReward = value;
        SetDirty(DirtyFlag::OnEndOfFrame);
    }
    const KeptJson& CurrentOfflineReward() const { return _currentOfflineReward; }
    void SetCurrentOfflineReward(KeptJson value) {
        _currentOfflineReward = std::move(value);
        SetDirty(DirtyFlag::OnEndOfFrame);
    }

    template <class V>
    void JsonMembers(V& v) {
        v("_startTimeReward", _startTimeReward);
        v("_currentOfflineReward", _currentOfflineReward);
    }

private:
    UDateTime _startTimeReward;
    KeptJson _currentOfflineReward;
};

} // namespace quarnis
