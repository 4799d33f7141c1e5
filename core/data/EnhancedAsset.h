#pragma once
// The asset base of the saved definitions: an asset the framework's definition tools know how to list
// and validate. At run time it adds nothing to engine::Asset.

#include "engine/assets/Asset.h"

namespace quarnis::Vanto {

class EnhancedAsset : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}

protected:
    EnhancedAsset() = default;
};

} // namespace quarnis::Vanto
