#pragma once
// The authored list of every stat asset of the game; its order is the order of every walk over the
// stats.

#include "combat/units/ADynamicAttribute.h"

#include "core/data/RefreshableDefinitionsList.h"

namespace quarnis {

class DynamicAttributesList : public Vanto::DataStructures::RefreshableDefinitionsList<ADynamicAttribute> {};

} // namespace quarnis
