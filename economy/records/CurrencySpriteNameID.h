#pragma once
// The key of a currency skin's sprite name table.

#include "economy/records/ABaseVisualID.h"

namespace quarnis {

class CurrencySpriteNameID : public ABaseVisualID {};

} // namespace quarnis
