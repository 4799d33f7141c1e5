#pragma once
// A parameter source that answers with a currency amount as its display preset formats it (with
// CheckParamName only for its own ParamName). The formatted text is kept between requests.

#include "persistence/localisation/UTCurrencyAmountParamSOPreset.h"

#include "economy/records/CurrencyAmount.h"

#include "platform/localisation/IParameterSource.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

class LocalizedCurrencyParam : public engine::ScriptBehaviour, public platform::localisation::IParameterSource {
public:
    bool CheckParamName = false;
    std::string ParamName;
    std::shared_ptr<UTCurrencyAmountParamSOPreset> DisplayPreset;

    const std::shared_ptr<quarnis::CurrencyAmount<int>>& CurrencyAmount() const { return _currencyAmount; }
    // Stores and formats the amount at once, then makes the label show its term again.
    void SetCurrencyAmount(std::shared_ptr<quarnis::CurrencyAmount<int>> amount);

    std::optional<std::string> GetParameterValue(std::string_view name) override;

    template <class V>
    void Fields(V& v) {
        v("CheckParamName", CheckParamName);
        v("ParamName", ParamName);
        v("_currencyAmount", _currencyAmount);
        v("DisplayPreset", DisplayPreset);
    }

private:
    void Format();

    std::shared_ptr<quarnis::CurrencyAmount<int>> _currencyAmount;
    std::optional<std::string> _paramValue;
};

} // namespace quarnis
