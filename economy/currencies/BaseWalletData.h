#pragma once
// The saved wallet data: the saved pockets under "CItms", each written with its short type name. A
// read replaces the list; an element the reader cannot build is dropped.

#include "economy/currencies/ACurrencyPocketSO.h"
#include "economy/currencies/IWalletData.h"

#include <cstddef>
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
    // Replaces the list (none: no list).
    void SetCurrencyPocketSOs(std::optional<PocketSOs> currencyPocketSOs) {
        _currencyPocketSOs = std::move(currencyPocketSOs);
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
        // The reader fills a copy of the current list; only what it read is kept, so a read replaces.
        v.Property(
            "CItms", [this]() -> const std::optional<PocketSOs>& { return _currencyPocketSOs; },
            [this](std::optional<PocketSOs> read) {
                const std::size_t old = _currencyPocketSOs ? _currencyPocketSOs->size() : 0;
                if (read && read->size() >= old)
                    read->erase(read->begin(), read->begin() + static_cast<std::ptrdiff_t>(old));
                _currencyPocketSOs = std::move(read);
            });
    }

private:
    std::optional<PocketSOs> _currencyPocketSOs;
};

} // namespace quarnis
