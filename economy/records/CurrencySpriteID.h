#pragma once
// The key of a currency skin's sprite table.

#include "economy/records/ABaseVisualID.h"

namespace quarnis {

class CurrencySpriteID : public ABaseVisualID {};

} // namespace quarnis
