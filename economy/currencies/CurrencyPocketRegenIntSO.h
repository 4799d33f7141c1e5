#pragma once
// The saved regenerating pocket, "_CRInt": beside the int pocket's id and value word ("V") the scrambled
// word of the initial deposit the value was last adjusted to ("i") and the scrambled word of the next
// regeneration time in epoch milliseconds of the local clock ("r", 0 for none).

#include "economy/currencies/CurrencyPocketIntSO.h"

#include "core/data/SInt.h"
#include "core/data/SLong.h"

#include <cstdint>
#include <string>

namespace quarnis {

class CurrencyPocketRegenIntSO : public CurrencyPocketIntSO {
public:
    using SLong = Vanto::DataStructures::Protected::SLong;

    CurrencyPocketRegenIntSO() = default;
    // The words as they stand (read from saves).
    CurrencyPocketRegenIntSO(std::string id, std::int32_t protectedValue, std::int32_t protectedInitialDeposit,
                             std::int64_t nextRegenTimeProtected)
        : CurrencyPocketIntSO(std::move(id), protectedValue), ProtectedInitialDeposit(protectedInitialDeposit),
          NextRegenTimeProtected(nextRegenTimeProtected) {}
    // The words of the scrambled numbers.
    CurrencyPocketRegenIntSO(std::string id, SInt value, SInt initialDeposit, SLong nextRegenTime)
        : CurrencyPocketRegenIntSO(std::move(id), value.ProtectedValue(), initialDeposit.ProtectedValue(),
                                   nextRegenTime.ProtectedValue()) {}

    // A regenerating pocket gives all three words; any other int pocket only its value.
    bool OverrideWith(const ICurrencyPocketSO* targetPocketSO) override {
        if (!CurrencyPocketIntSO::OverrideWith(targetPocketSO)) return false;
        if (const auto* target = dynamic_cast<const CurrencyPocketRegenIntSO*>(targetPocketSO)) {
            ProtectedInitialDeposit = target->ProtectedInitialDeposit;
            NextRegenTimeProtected = target->NextRegenTimeProtected;
        }
        return true;
    }

    template <class V>
    void JsonMembers(V& v) {
        CurrencyPocketIntSO::JsonMembers(v);
        v("i", ProtectedInitialDeposit);
        v("r", NextRegenTimeProtected);
    }

    std::int32_t ProtectedInitialDeposit = SInt(0).ProtectedValue();
    std::int64_t NextRegenTimeProtected = SLong(0).ProtectedValue();
};

} // namespace quarnis
