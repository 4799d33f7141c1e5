#pragma once
// The saved double pocket, "_CDbl": the currency's id and the three words of the balance's SDouble
// ("P1", "P2", "S"), exactly as it holds them.

#include "economy/currencies/ACurrencyPocketSO.h"

#include "core/data/SDouble.h"

#include <cstdint>
#include <string>

namespace quarnis {

class CurrencyPocketDoubleSO : public ACurrencyPocketSO {
public:
    using SDouble = Vanto::DataStructures::Protected::SDouble;

    CurrencyPocketDoubleSO() = default;
    // The words as they stand (read from saves).
    CurrencyPocketDoubleSO(std::string id, std::int64_t p1, std::int64_t p2, bool side)
        : ACurrencyPocketSO(std::move(id)), P1(p1), P2(p2), Side(side) {}
    // The words of the scrambled number.
    CurrencyPocketDoubleSO(std::string id, const SDouble& sDouble)
        : CurrencyPocketDoubleSO(std::move(id), sDouble.P1, sDouble.P2, sDouble.Side) {}

    bool OverrideWith(const ICurrencyPocketSO* targetPocketSO) override {
        const auto* target = dynamic_cast<const CurrencyPocketDoubleSO*>(targetPocketSO);
        if (!target) return false;
        P1 = target->P1;
        P2 = target->P2;
        Side = target->Side;
        return true;
    }

    template <class V>
    void JsonMembers(V& v) {
        ACurrencyPocketSO::JsonMembers(v);
        v("P1", P1);
        v("P2", P2);
        v("S", Side);
    }

    std::int64_t P1 = SDouble(0.0).P1;
    std::int64_t P2 = SDouble(0.0).P2;
    bool Side = false;
};

} // namespace quarnis
