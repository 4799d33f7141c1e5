#pragma once
// A currency display that writes a regenerating currency as value "/" maximum, each with the prefix and
// suffix; any other currency as the usual display does.

#include "economy/ui/CurrencyDisplay.h"

#include <string>

namespace quarnis {

class CurrencyDisplayRegen : public CurrencyDisplay {
public:
    void SetValueText(const std::string& text) override;

    template <class V>
    void Fields(V& v) {
        CurrencyDisplay::Fields(v);
    }
};

} // namespace quarnis
