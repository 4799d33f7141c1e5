#pragma once
// Shows one currency amount as prefix + number + suffix, the number written by the formatter asset
// when there is one, else by the amount itself; the skin visuals follow the amount's currency.

#include "economy/ui/ABaseCurrencyDisplay.h"
#include "economy/ui/ABaseCurrencyFormatter.h"

#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/ICurrencyAmountOf.h"

#include <memory>
#include <string>
#include <type_traits>

namespace quarnis {

class CurrencyDisplay : public ABaseCurrencyDisplay {
public:
    TextField _ValueText;
    std::string _Prefix;
    std::string _Suffix;
    bool _UseThousandsSeparator = true;
    std::shared_ptr<ABaseCurrencyFormatter> _CurrencyFormatter;

    CurrencyDisplay();

    // The current amount's currency; none without one.
    std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition() const override {
        return _CurrentAmount ? _CurrentAmount->CurrencyDefinition() : nullptr;
    }
    // The current amount becomes the currency's empty amount; none is ignored.
    void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) override;

    const std::shared_ptr<ICurrencyAmount>& CurrentAmount() const { return _CurrentAmount; }
    void SetCurrentAmount(std::shared_ptr<ICurrencyAmount> amount) { SetAmount(std::move(amount)); }

    // None is ignored.
    void SetAmount(std::shared_ptr<ICurrencyAmount> amount);
    // The pocket's displayed value, not its real one; none is ignored.
    void SetAmount(const ACurrencyPocket* pocket);
    template <class T>
        requires std::is_arithmetic_v<T>
    void SetAmount(std::shared_ptr<ABaseCurrencyDefinition> definition, T value) {
        SetAmount(std::shared_ptr<ICurrencyAmount>(CurrencyAmount<T>::CreateNew(std::move(definition), value)));
    }
    // The value replaces the current amount's when that holds values of type T; else nothing changes.
    template <class T>
        requires std::is_arithmetic_v<T>
    bool TrySetAmount(T value) {
        const auto* typed = dynamic_cast<const ICurrencyAmountOf<T>*>(_CurrentAmount.get());
        if (!typed) return false;
        SetAmount(std::shared_ptr<ICurrencyAmount>(typed->CopyWithValue(value)));
        return true;
    }
    template <class T>
        requires std::is_arithmetic_v<T>
    void SetAmount(T value) { TrySetAmount<T>(value); }

    virtual void UpdateText();
    // Prefix + text + suffix, on the switched-on value label.
    virtual void SetValueText(const std::string& text);

    template <class V>
    void Fields(V& v) {
        ABaseCurrencyDisplay::Fields(v);
        v("_ValueText", _ValueText);
        v("_Prefix", _Prefix);
        v("_Suffix", _Suffix);
        v("_UseThousandsSeparator", _UseThousandsSeparator);
        v("_CurrencyFormatter", _CurrencyFormatter);
    }

protected:
    std::shared_ptr<ICurrencyAmount> _CurrentAmount;
};

} // namespace quarnis
