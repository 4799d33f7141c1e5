#pragma once
// The saved int pocket, "_CInt": the currency's id and the scrambled word of the balance ("V"), exactly
// as its SInt holds it.

#include "economy/currencies/ACurrencyPocketSO.h"

#include "core/data/SInt.h"

#include <cstdint>
#include <string>

namespace quarnis {

class CurrencyPocketIntSO : public ACurrencyPocketSO {
public:
    using SInt = Vanto::DataStructures::Protected::SInt;

    CurrencyPocketIntSO() = default;
    // The word as it stands (read from saves).
    CurrencyPocketIntSO(std::string id, std::int32_t protectedValue)
        : ACurrencyPocketSO(std::move(id)), ProtectedValue(protectedValue) {}
    // The word of the scrambled number.
    CurrencyPocketIntSO(std::string id, SInt sInt) : CurrencyPocketIntSO(std::move(id), sInt.ProtectedValue()) {}

    bool OverrideWith(const ICurrencyPocketSO* targetPocketSO) override {
        const auto* target = dynamic_cast<const CurrencyPocketIntSO*>(targetPocketSO);
        if (!target) return false;
        ProtectedValue = target->ProtectedValue;
        return true;
    }

    template <class V>
    void JsonMembers(V& v) {
        ACurrencyPocketSO::JsonMembers(v);
        v("V", ProtectedValue);
    }

    std::int32_t ProtectedValue = SInt(0).ProtectedValue();
};

} // namespace quarnis
