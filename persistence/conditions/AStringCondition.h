#pragma once
// A condition that holds when its text value equals the activation value (ordinal; two nulls equal).

#include "persistence/conditions/ICondition.h"

#include <optional>
#include <string>

namespace quarnis {

class AStringCondition : public ICondition {
public:
    std::optional<std::string> ActivationVal;

    bool Evaluate() override { return GetValue() == ActivationVal; }
    // The context plays no part.
    bool Evaluate(const void* /*context*/) { return Evaluate(); }
    virtual std::optional<std::string> GetValue() = 0;

    // Designer data holds a text (never null); JSON may hold null.
    template <class V>
    void Fields(V& v) {
        v.Property(
            "ActivationVal", [this] { return ActivationVal.value_or(std::string()); },
            [this](const std::string& text) { ActivationVal = text; });
    }
    template <class V>
    void JsonMembers(V& v) {
        v("ActivationVal", ActivationVal);
    }
};

} // namespace quarnis
