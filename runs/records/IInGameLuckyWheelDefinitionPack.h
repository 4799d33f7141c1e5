#pragma once
// The lucky wheels a world offers in its starting room or before a boss, as the run sees them: the
// wheels themselves belong to the meta game, whose pack completes this asset, and the run only hands
// the pack to the wheel's trigger and window.

#include "engine/assets/Asset.h"

namespace quarnis {

class IInGameLuckyWheelDefinitionPack : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}

protected:
    IInGameLuckyWheelDefinitionPack() = default;
};

} // namespace quarnis
