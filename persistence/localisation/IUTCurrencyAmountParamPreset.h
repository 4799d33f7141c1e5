#pragma once
// How a currency amount is shown as a parameter: bold, with its sign, in the currency's text colour,
// followed by the currency's icon (in its icon colour).

#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyColorID.h"
#include "economy/records/CurrencySpriteNameID.h"

#include <memory>
#include <string>

namespace quarnis {

class IUTCurrencyAmountParamPreset {
public:
    virtual ~IUTCurrencyAmountParamPreset() = default;
    virtual bool BoldText() const = 0;
    virtual bool ShowNumberSign() const = 0;
    virtual bool ChangeTextColor() const = 0;
    virtual const std::shared_ptr<CurrencyColorID>& TextColorID() const = 0;
    virtual const std::shared_ptr<CurrencySpriteNameID>& SpriteNameID() const = 0;
    virtual bool ChangeIconColor() const = 0;
    virtual const std::shared_ptr<CurrencyColorID>& IconColorID() const = 0;
    virtual std::string GetParamValue(const CurrencyAmount<int>& amount) const = 0;
};

} // namespace quarnis
