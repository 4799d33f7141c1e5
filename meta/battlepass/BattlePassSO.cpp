#include "meta/battlepass/BattlePassSO.h"

#include "persistence/savedata/SaveData.h"

namespace quarnis {
namespace {

// The save data registry makes its "battlepass" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<BattlePassSO>(SaveData::Slot::BattlePass);
    return true;
}();

} // namespace
} // namespace quarnis
