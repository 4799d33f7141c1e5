#pragma once
// The saved wallet data: the saved pockets under "CItms", each written with its short type name. A
// read replaces the list; an element the reader cannot build is dropped.

#include "economy/currencies/ACurrencyPocketSO.h"
#include "economy/currencies/IWalletData.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis {

class BaseWalletData : public IWalletData {
public:
    const PocketSOs* CurrencyPocketSOs() const override { return _currencyPocketSOs ? &*_currencyPocketSOs : nullptr; }
    // A second saved pocket of one currency is a std::runtime_error.
    void AddCurrencyPocketSO(std::shared_ptr<ACurrencyPocketSO> currencyPocketSO) override {
        if (!_currencyPocketSOs) _currencyPocketSOs.emplace();
        for (const std::shared_ptr<ACurrencyPocketSO>& existing : *_currencyPocketSOs) {
            if (existing && existing->CurrencyID() == currencyPocketSO->CurrencyID())
                throw std::runtime_error("[WalletSO] already contains definition for currency '" +
                                         currencyPocketSO->CurrencyID() + "'");
        }
        _currencyPocketSOs->push_back(std::move(currencyPocketSO));
    }
    virtual void WriteDefaults() { _currencyPocketSOs.reset(); }

    // The first pocket of the target with the same currency takes each given pocket's words; a pocket
    // without a match is appended.
    static PocketSOs& OverrideCurrencyPockets(PocketSOs& targetList, const PocketSOs& pocketsToOverride) {
        for (const std::shared_ptr<ACurrencyPocketSO>& pocket : pocketsToOverride) {
            if (!pocket) continue;
            bool matched = false;
            for (const std::shared_ptr<ACurrencyPocketSO>& target : targetList) {
                if (target && target->CurrencyID() == pocket->CurrencyID()) {
                    target->OverrideWith(pocket.get());
                    matched = true;
                    break;
                }
            }
            if (!matched) targetList.push_back(pocket);
        }
        return targetList;
    }

    template <class V>
    void JsonMembers(V& v) {
        v("CItms", _currencyPocketSOs);
    }

private:
    std::optional<PocketSOs> _currencyPocketSOs;
};

} // namespace quarnis
