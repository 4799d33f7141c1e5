#include "equipment/talents/TalentsSO.h"

#include "equipment/talents/TalentDefinition.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

namespace quarnis {
namespace {

// The save data registry makes its "talents" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<TalentsSO>(SaveData::Slot::Talents);
    return true;
}();

} // namespace

bool TalentsSO::TryGetTalentData(const TalentDefinition& talent, std::shared_ptr<quarnis::TalentData>& data) const {
    const auto found = _talentData.find(talent.UniqueID());
    if (found == _talentData.end() || !found->second) return false;
    data = found->second;
    return true;
}

void TalentsSO::SetTalentData(const TalentDefinition* talent, std::shared_ptr<quarnis::TalentData> data) {
    if (talent == nullptr || !data) return;
    _talentData[talent->UniqueID()] = std::move(data);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

} // namespace quarnis
