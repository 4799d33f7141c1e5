#pragma once
// The base of a pocket's save object: the currency's save id ("id"). The balance is kept by the
// derived classes only as the scrambled words of its scrambled number, never in plain form.

#include "economy/currencies/ICurrencyPocketSO.h"

#include <string>

namespace quarnis {

class ACurrencyPocketSO : public ICurrencyPocketSO {
public:
    const std::string& CurrencyID() const override { return _currencyID; }

    template <class V>
    void JsonMembers(V& v) {
        v("id", _currencyID);
    }

protected:
    ACurrencyPocketSO() = default;
    explicit ACurrencyPocketSO(std::string id) : _currencyID(std::move(id)) {}
    void SetCurrencyID(std::string id) { _currencyID = std::move(id); }

private:
    std::string _currencyID;
};

} // namespace quarnis
