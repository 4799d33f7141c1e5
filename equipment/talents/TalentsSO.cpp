#include "equipment/talents/TalentsSO.h"

#include "persistence/savedata/SaveData.h"

namespace quarnis {
namespace {

// The save data registry makes its "talents" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<TalentsSO>(SaveData::Slot::Talents);
    return true;
}();

} // namespace
} // namespace quarnis
