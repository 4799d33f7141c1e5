#pragma once
// The player character's named stats, registered in the global data registry.

#include "combat/records/FloatDynamicAttribute.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class PlayerAttributesStatic : public engine::Asset {
public:
    std::shared_ptr<FloatDynamicAttribute> health;

    template <class V>
    void Fields(V& v) {
        v("health", health);
    }
};

} // namespace quarnis
