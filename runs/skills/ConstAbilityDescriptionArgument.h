#pragma once
// A description argument with an authored text.

#include "runs/skills/AbilityDescriptionArgument.h"

#include <string>

namespace quarnis {

class ConstAbilityDescriptionArgument : public AbilityDescriptionArgument {
public:
    std::string Value() const override { return value; }

    std::string value;

    template <class V>
    void Fields(V& v) {
        AbilityDescriptionArgument::Fields(v);
        v("value", value);
    }
};

} // namespace quarnis
