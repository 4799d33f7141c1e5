#pragma once
// The key of a currency skin's colour table.

#include "economy/records/ABaseVisualID.h"

namespace quarnis {

class CurrencyColorID : public ABaseVisualID {};

} // namespace quarnis
