// The later subsystems' records that skins hold, registered for the persistence tests.
#include "combat/records/CombatRecordTypes.h"
#include "economy/records/EconomyRecordTypes.h"
#include "services/records/ServiceRecordTypes.h"
