// The run records registered with the catalogue for the programs that link the runs library.
#include "runs/records/RunsRecordTypes.h"
