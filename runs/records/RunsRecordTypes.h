#pragma once
// The catalogue and data registrations of the run records, so that templates and scenes can hold
// them (a unit-count pair reads its unit's type). Included by exactly one source file of each program
// that reads them from data.

#include "runs/records/LootVisualRecord.h"
#include "runs/records/UnitCountPair.h"

#include "combat/records/UnitRecord.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UnitCountPair, "Quarnis.UnitCountPair", "Quarnis");
ENGINE_REGISTER_TYPE(LootVisualRecord, "Quarnis.LootVisualRecord", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
