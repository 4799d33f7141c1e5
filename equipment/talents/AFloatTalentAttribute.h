#pragma once
// A float talent effect: 0 at level 0, else baseValue + increment per level above 1, set under
// "Talent '<id>'" (the key is made once per talent, so a refresh builds no text).

#include "equipment/talents/ATalentAttribute.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <string>

namespace quarnis {

class AFloatTalentAttribute : public ATalentAttribute {
public:
    float baseValue = 0;
    float increment = 0;

    float GetValue(int level) const {
        return level == 0 ? 0.0f : baseValue + increment * static_cast<float>(level - 1);
    }
    virtual const std::string& Suffix() const = 0;

    template <class V>
    void Fields(V& v) {
        ATalentAttribute::Fields(v);
        v("baseValue", baseValue);
        v("increment", increment);
    }

protected:
    const std::string& KeyFor(const std::string& talentId) const {
        if (_keyTalentId != talentId || _key.empty()) {
            _keyTalentId = talentId;
            _key = "Talent '" + talentId + "'";
        }
        return _key;
    }

private:
    mutable std::string _keyTalentId;
    mutable std::string _key;
};

} // namespace quarnis
