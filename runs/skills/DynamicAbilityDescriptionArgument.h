#pragma once
// A description argument naming a stat's current value: a float or int stat in its shortest form,
// any other stat (or none) as the empty text.

#include "runs/skills/AbilityDescriptionArgument.h"

#include "combat/units/ADynamicAttribute.h"

#include <memory>
#include <string>

namespace quarnis {

class DynamicAbilityDescriptionArgument : public AbilityDescriptionArgument {
public:
    std::string Value() const override;

    std::shared_ptr<ADynamicAttribute> value;

    template <class V>
    void Fields(V& v) {
        AbilityDescriptionArgument::Fields(v);
        v("value", value);
    }
};

} // namespace quarnis
