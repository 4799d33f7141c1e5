#pragma once
// A routine wait that holds while the save data is not loaded.

#include "persistence/savedata/SaveData.h"

#include "engine/routines/Waits.h"

namespace quarnis {

class WaitForSaveData : public engine::CustomWait {
public:
    bool KeepWaiting() override { return !SaveData::IsLoaded(); }
};

} // namespace quarnis
