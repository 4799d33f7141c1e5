#pragma once
// An ability that only carries stats: always active, it tells StateChanged when any of them changes.

#include "runs/skills/AAbilityBehaviour.h"

#include <memory>

namespace quarnis {

class AttributePackBehaviour : public AAbilityBehaviour {
public:
    Attributes SupportedAttributes() const override { return attributes; }
    bool IsActive() const override { return true; }

    Attributes attributes;

    template <class V>
    void Fields(V& v) {
        v("attributes", attributes);
    }
};

} // namespace quarnis
