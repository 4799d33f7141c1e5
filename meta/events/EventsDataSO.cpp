#include "meta/events/EventsDataSO.h"

#include "persistence/savedata/SaveData.h"

namespace quarnis {
namespace {

// The save data registry makes its "eventsdata" storage of this type once this file is linked.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<EventsDataSO>(SaveData::Slot::EventsData);
    return true;
}();

} // namespace
} // namespace quarnis
