// The economy records registered with the catalogue for the programs that link the economy library.
#include "economy/records/EconomyRecordTypes.h"
