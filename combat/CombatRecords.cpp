// The combat records registered with the catalogue for the programs that link the combat library.
#include "combat/records/CombatRecordTypes.h"
