#pragma once
// A parameter showing a currency amount as a display preset formats it (rich text once an amount was
// given).

#include "persistence/localisation/ILocalizeParam.h"
#include "persistence/localisation/IUTCurrencyAmountParamPreset.h"

#include "economy/records/CurrencyAmount.h"

#include <string>

namespace quarnis {

class CurrencyAmountLocalizeParam : public ILocalizeParam {
public:
    CurrencyAmountLocalizeParam() = default;
    CurrencyAmountLocalizeParam(std::string paramName, const CurrencyAmount<int>& amount,
                                const IUTCurrencyAmountParamPreset& preset)
        : _ParamName(std::move(paramName)) {
        SetCurrencyAmount(amount, preset);
    }

    const std::string& ParamName() const override { return _ParamName; }
    std::string GetParamValue() const override { return _value; }
    bool IsRichText() const override { return _isRichText; }
    void SetIsRichText(bool value) { _isRichText = value; }

    void SetCurrencyAmount(const CurrencyAmount<int>& amount, const IUTCurrencyAmountParamPreset& preset) {
        _value = preset.GetParamValue(amount);
        _isRichText = true;
    }

    template <class V>
    void Fields(V& v) {
        v("ParamName", _ParamName);
        v("IsRichText", _isRichText);
        v("_value", _value);
    }

private:
    std::string _ParamName;
    bool _isRichText = false;
    std::string _value;
};

} // namespace quarnis
