#pragma once
// The base of the visual ids: empty assets whose identity is the key under which a currency skin keeps
// a colour, a sprite or a sprite name. Two ids are the same key only when they are the same asset.

#include "engine/assets/Asset.h"

namespace quarnis {

class ABaseVisualID : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}

protected:
    ABaseVisualID() = default;
};

} // namespace quarnis
