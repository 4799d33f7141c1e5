/*
 * Gives the loot code fixed rarities, items, rewards and chests to show, without the real
 * equipment or meta game. An item points to its rarity and makes a reward that shares ownership of
 * the item, so the item lives as long as a reward for it does. The getters hand back public
 * fields, so a test can compare against them or change them after construction.
 */
#pragma once
// Stand-ins for what the equipment and the meta game give the run's loot: rarities, item types, items,
// item rewards and chests with fixed looks.

#include "runs/loot/ILootChest.h"
#include "runs/loot/ILootItem.h"
#include "runs/loot/ILootItemType.h"
#include "runs/loot/ILootRarity.h"

#include "economy/records/ARewardInstance.h"

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis::test {

class FakeRarity : public ILootRarity {
public:
    // Each rarity makes a frame sprite of its own, so a test can tell by the pointer whose frame
    // is shown.
    FakeRarity(std::string term, engine::Color color)
        : name(std::move(term)), color(color), frame(engine::Asset::CreateInstance<engine::Sprite>()) {}

    platform::localisation::LocalizedString NameLocalized() const override { return name; }
    engine::Color Color() const override { return color; }
    engine::Color LightTextColor() const override { return lightTextColor; }
    std::shared_ptr<engine::Sprite> FrameImage() const override { return frame; }

    platform::localisation::LocalizedString name;
    engine::Color color;
    engine::Color lightTextColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> frame;
};

class FakeItemType : public ILootItemType {
public:
    std::shared_ptr<engine::Sprite> BigIcon() const override { return bigIcon; }
    std::shared_ptr<engine::Sprite> bigIcon = engine::Asset::CreateInstance<engine::Sprite>();
};

class FakeItemReward : public ARewardInstance, public ILootItemReward {
public:
    explicit FakeItemReward(std::shared_ptr<ILootItem> item) : item(std::move(item)) {}
    // The copy is a new reward around the same item, not a copy of the item; the flag makes no
    // difference.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override { return std::make_shared<FakeItemReward>(item); }
    std::shared_ptr<ILootItem> LootItem() const override { return item; }
    std::shared_ptr<ILootItem> item;
};

class FakeItem : public ILootItem {
public:
    FakeItem(std::string name, std::shared_ptr<FakeRarity> rarity, int level = 1)
        : name(std::move(name)), rarity(std::move(rarity)), level(level) {}

    std::string LootItemName() const override { return name; }
    std::shared_ptr<engine::Sprite> LootItemIcon() const override { return icon; }
    // A plain pointer into the item's shared rarity: the caller must not keep it longer than the
    // item, and it is null when the item was made without one.
    const ILootRarity* LootItemRarity() const override { return rarity.get(); }
    int LootItemLevel() const override { return level; }
    // The reward needs shared ownership, which the bare this pointer cannot give, so the caller
    // passes the item's own shared pointer. A pointer to another item, or an empty one, yields
    // null and no reward.
    std::shared_ptr<IRewardInstance> CreateItemReward(const std::shared_ptr<ILootItem>& self) const override {
        return self.get() == this ? std::make_shared<FakeItemReward>(self) : nullptr;
    }

    std::string name;
    std::shared_ptr<FakeRarity> rarity;
    int level = 1;
    std::shared_ptr<engine::Sprite> icon = engine::Asset::CreateInstance<engine::Sprite>();
};

// Has a name and an opened sprite of its own, made with the chest, so two chests differ by pointer
// even under the same name.
class FakeChest : public ILootChest {
public:
    explicit FakeChest(std::string term) : name(std::move(term)) {}
    platform::localisation::LocalizedString ChestNameLocalized() const override { return name; }
    std::shared_ptr<engine::Sprite> ChestSpriteOpened() const override { return opened; }

    platform::localisation::LocalizedString name;
    std::shared_ptr<engine::Sprite> opened = engine::Asset::CreateInstance<engine::Sprite>();
};

} // namespace quarnis::test
