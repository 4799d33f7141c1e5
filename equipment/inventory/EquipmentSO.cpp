#include "equipment/inventory/EquipmentSO.h"

#include "persistence/savedata/SaveData.h"

namespace quarnis {
namespace {

// The save data registry makes its "equipment" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<EquipmentSO>(SaveData::Slot::Equipment);
    return true;
}();

} // namespace
} // namespace quarnis
