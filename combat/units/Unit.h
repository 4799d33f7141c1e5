#pragma once
// The unit as the runs see it: the base of every unit, with its kind, its numbers and its boss flag.

#include "combat/records/Unit.h"
