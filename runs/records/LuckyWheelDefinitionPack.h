#pragma once
// The lucky wheel a world offers in its starting room or before a boss. The wheels themselves and their
// window come with the lucky wheel of the meta game, which completes this asset.

#include "engine/assets/Asset.h"

namespace quarnis {

class LuckyWheelDefinitionPack : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
