#pragma once
// A kind of room tile; its identity is the asset itself.

#include "engine/assets/Asset.h"

namespace quarnis {

class TileType : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
