// The platform-service records registered with the catalogue for the programs that link the services
// library.
#include "services/records/ServiceRecordTypes.h"
