#include "runs/worlds/WorldProgressionSO.h"

#include "persistence/savedata/SaveData.h"

namespace quarnis {
namespace {

// The save data registry makes its "worldprogress" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<WorldProgressionSO>(SaveData::Slot::WorldProgress);
    return true;
}();

} // namespace
} // namespace quarnis
