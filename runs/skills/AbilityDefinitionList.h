#pragma once
// The authored list of every ability.

#include "runs/skills/AbilityDefinition.h"

#include "core/data/RefreshableDefinitionsList.h"

namespace quarnis {

class AbilityDefinitionList : public Vanto::DataStructures::RefreshableDefinitionsList<AbilityDefinition> {};

} // namespace quarnis
