#pragma once
// Adds a whole number to a stat. JSON "IntModAdd" with "V". Sums beyond the int range stop at its
// limits instead of wrapping to the other sign.

#include "visuals/effects/AIntModification.h"

#include <memory>

namespace quarnis {

class IntModificationAdd : public AIntModification {
public:
    int Value = 0;

    IntModificationAdd() = default;
    explicit IntModificationAdd(int value) : Value(value) {}

    int ApplyToValue(int toValue) const override;
    int GetValueDiff(int) const override { return Value; }
    std::shared_ptr<AIntModification> GetCopy() const override { return std::make_shared<IntModificationAdd>(Value); }

    template <class V>
    void JsonMembers(V& v) {
        v("V", Value);
    }
};

} // namespace quarnis
