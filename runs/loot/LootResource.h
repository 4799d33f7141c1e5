#pragma once
// What a drop of a run is and what a reward cell shows: an amount, a name, a sprite and colours, and
// what a pick-up applies. Kinds derive from it; the enemies carry them in their loot lists.

#include "runs/loot/ILootRarity.h"

#include "economy/records/IRewardInstance.h"

#include "base/signals/Signal.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <memory>
#include <string>

namespace quarnis {

class LootResource {
public:
    // XORed into the hash of the name.
    static constexpr std::size_t HashSalt = 84696351;

    LootResource(const LootResource&) = delete;
    LootResource& operator=(const LootResource&) = delete;
    virtual ~LootResource() = default;

    // Height in world units of the sprite on the ground.
    float OnGroundSize = 0.5f;
    bool ShineActive = false;
    // A rare drop shows its name, jumps higher and longer and lights a ray when it lands.
    bool IsRare = false;
    // A reward cell shows the name when the amount is not above 1.
    bool ShowName = false;
    // Dispatched when a reward cell showing the resource is clicked.
    base::signals::Signal<> OnResourceClickedSignal;

    virtual int GetAmount() const = 0;
    // None for kinds that give nothing through the reward claimers.
    virtual std::shared_ptr<IRewardInstance> CreateRewardInstance() { return nullptr; }
    virtual void SetAmount(int amount) = 0;
    virtual engine::Color TextColor() const { return engine::Color::White(); }
    virtual std::string LootName() const = 0;
    virtual std::shared_ptr<engine::Sprite> DisplaySprite() const = 0;
    // What a pick-up applies; nothing for most kinds.
    virtual void FakeLoot() {}
    virtual engine::Color GetRarityColor() const = 0;
    virtual const ILootRarity* ItemRarity() const { return nullptr; }
    // The short type name a written resource carries.
    virtual const char* JsonTypeName() const = 0;

    // Written drops carry their kind's short type name and only the members a kind marks; none by default.
    template <class V>
    void JsonMembers(V&) {}

    // Same kind, same rarity and same name.
    bool Equals(const LootResource& other) const;
    std::size_t GetHashCode() const;
    friend bool operator==(const LootResource& a, const LootResource& b) { return a.Equals(b); }

protected:
    LootResource() = default;
};

} // namespace quarnis
