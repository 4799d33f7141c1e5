#pragma once
// A whole-number currency.

#include "economy/records/ACurrencyDefinition.h"

namespace quarnis {

class CurrencyDefinitionInt : public ACurrencyDefinition<int> {};

} // namespace quarnis
