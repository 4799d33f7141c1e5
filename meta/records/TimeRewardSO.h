#pragma once
// The save object of the "timereward" storage: the offline earnings' start and the multi reward
// gathered so far. The reward stays as JSON text on disk and is read when first asked for, so that a
// damaged reward spoils neither the load of the storage nor the start time.

#include "persistence/storage/AJsonSaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/KeptJson.h"

#include "economy/records/MultiRewardInstance.h"

#include "core/data/UDateTime.h"

#include "base/runtime/DateTime.h"

#include <memory>

namespace quarnis {

class TimeRewardSO : public AJsonSaveObjectDirty {
public:
    using UDateTime = Vanto::DataStructures::UDateTime;
    static constexpr const char* EmptyRewardJson = R"({"clmd":false,"rews":[]})";

    void WriteDefaults() override {
        _startTimeReward = UDateTime(base::runtime::DateTime::MinValue);
        _currentOfflineReward.Json = EmptyRewardJson;
        _reward.reset();
    }

    const UDateTime& StartTimeReward() const { return _startTimeReward; }
    void SetStartTimeReward(UDateTime value) {
        _startTimeReward = value;
        SetDirty(DirtyFlag::OnEndOfFrame);
    }
    // The saved reward; one that cannot be read is an empty reward (with a warning), which the next
    // write replaces.
    const std::shared_ptr<MultiRewardInstance>& CurrentOfflineReward();
    void SetCurrentOfflineReward(std::shared_ptr<MultiRewardInstance> value);
    const KeptJson& CurrentOfflineRewardJson() const { return _currentOfflineReward; }

    template <class V>
    void JsonMembers(V& v) {
        v("_startTimeReward", _startTimeReward);
        v("_currentOfflineReward", _currentOfflineReward);
        _reward.reset(); // read again after a load
    }

private:
    UDateTime _startTimeReward;
    KeptJson _currentOfflineReward;
    std::shared_ptr<MultiRewardInstance> _reward;
};

} // namespace quarnis
