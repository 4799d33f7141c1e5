#pragma once
// The base of the loot items the loot service puts on an enemy; the loot comes with the runs.

namespace quarnis {

class LootResource {
public:
    virtual ~LootResource() = default;

protected:
    LootResource() = default;
};

} // namespace quarnis
