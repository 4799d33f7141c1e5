/*
 * Writes lists of drops as JSON and reads them back through the shared serializer. The $type key
 * tells which class to build, and the sprite holders of orbs and healing drops are written as
 * names that the global asset converter's dictionary turns back into the registered objects. The
 * dictionary must therefore hold the assets before a test reads, which the fixture sees to.
 * Amounts are not stored, so an orb read back has its kind and sprite but an amount of 0.
 */
#include "runs/loot/AssetSprite.h"
#include "runs/loot/LootResource.h"
#include "runs/loot/LootResourceBossChoose.h"
#include "runs/loot/LootResourceChest.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"
#include "runs/loot/LootResourceExperience.h"
#include "runs/loot/LootResourceHealing.h"
#include "runs/loot/LootResourceRandomEquipment.h"
#include "tests/runs/loot/FakeLootItems.h"

#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"

#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Drops = std::vector<std::shared_ptr<LootResource>>;

class LootResourceJsonTest : public engine::test::EngineTest {
protected:
    LootResourceJsonTest() {
        // The assets get their names before they are registered, as it is by name that written
        // drops refer to them. Both pointers are already set here because members are initialised
        // before the constructor body runs.
        experience->SetName("ExperienceLoot");
        health->SetName("HealthLoot");
        const std::shared_ptr<AssetDictionary>& dictionary = SharedJsonSerializer::GlobalAssetConverter().Dictionary();
        dictionary->AddEntry(experience);
        dictionary->AddEntry(health);
        gold = engine::Asset::CreateInstance<BackendCurrencyDefinitionInt>();
        gold->SetUniqueID("Gold");
    }

    // Both helpers work on a list of base-class pointers, so the reader has to learn the concrete
    // kind from the text.
    static std::string Write(const Drops& drops) { return SharedJsonSerializer::Serializer().Serialize(drops); }
    static Drops Read(const std::string& text) { return SharedJsonSerializer::Serializer().Deserialize<Drops>(text); }

    std::shared_ptr<AssetSprite> experience = engine::Asset::CreateInstance<AssetSprite>();
    std::shared_ptr<AssetSprite> health = engine::Asset::CreateInstance<AssetSprite>();
    std::shared_ptr<BackendCurrencyDefinitionInt> gold;
    std::shared_ptr<FakeRarity> epic = std::make_shared<FakeRarity>("Rarity/Epic", engine::Color::Magenta());
};

// Only the sprite holders of orbs and healing drops are written: every other kind reads back as its kind
// with nothing set, so it is equal to the written one exactly when its name and rarity came from nothing.
TEST_F(LootResourceJsonTest, EachKindIsWrittenUnderItsShortTypeNameAndReadsBackAsThatKind) {
    // Given a name so that the boss drop has something that is not written, and compares unequal
    // after reading.
    engine::SceneObject* boss = engine::SceneObject::Create("forestBoss");
    // Equality ignores amounts: the orb written with 234 reads back with 0 and still compares
    // equal. The blade and the epic group lose their rarity on the way and do not.
    const struct {
        std::shared_ptr<LootResource> drop;
        std::string json;
        bool equalAfterRead;
    } cases[] = {
        {std::make_shared<LootResourceExperience>(234, experience),
         R"({"$type":"EXP","_spriteObjectReference":"ExperienceLoot"})", true},
        {std::make_shared<LootResourceHealing>(40, health),
         R"({"$type":"Healing","_spriteObjectReference":"HealthLoot"})", true},
        {std::make_shared<LootResourceCurrency>(CurrencyAmountInt(gold, 16)), R"({"$type":"Money"})", true},
        {std::make_shared<LootResourceEquipment>(nullptr, true), R"({"$type":"EquipDrop"})", true},
        {std::make_shared<LootResourceEquipment>(std::make_shared<FakeItem>("Blade", epic), true),
         R"({"$type":"EquipDrop"})", false},
        {std::make_shared<LootResourceRandomEquipment>(LootResourceRandomEquipment::ItemConfig(epic, nullptr, 2)),
         R"({"$type":"RandomEquipDrop"})", false},
        {std::make_shared<LootResourceChest>(nullptr, 3), R"({"$type":"LootChest"})", true},
        {std::make_shared<LootResourceChest>(std::make_shared<FakeChest>("Chests/Gold"), 3), R"({"$type":"LootChest"})",
         true},
        {std::make_shared<LootResourceBossChoose>(boss, nullptr, nullptr), R"({"$type":"Boss"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string text = Write({c.drop});
        EXPECT_EQ(text, "[" + c.json + "]");
        const Drops read = Read(text);
        // This check and the next stop the test before read[0] is dereferenced.
        ASSERT_EQ(read.size(), 1u);
        ASSERT_NE(read[0], nullptr);
        // typeid on the dereferenced pointers gives the dynamic class; on the shared pointers
        // themselves it would give the same type on both sides and pass for any pair.
        EXPECT_EQ(typeid(*read[0]), typeid(*c.drop));
        EXPECT_EQ(*read[0] == *c.drop, c.equalAfterRead);
        // Writing the result again must give the same text, even for the kinds that compare
        // unequal.
        EXPECT_EQ(Write(read), text);
    }
}

TEST_F(LootResourceJsonTest, SpriteHoldersReadBackAsTheRegisteredAssetsAndUnregisteredOnesAsNone) {
    // The third orb's holder is created on the spot and not added to the dictionary. Its drop must
    // still be read, so the list stays three long and just the holder is lost.
    const Drops drops = Read(Write(
        {std::make_shared<LootResourceExperience>(5, experience), std::make_shared<LootResourceHealing>(30, health),
         std::make_shared<LootResourceExperience>(5, engine::Asset::CreateInstance<AssetSprite>())}));
    ASSERT_EQ(drops.size(), 3u);
    // These are raw pointers into the list, so drops must stay alive and unchanged until the last
    // check.
    const auto* orb = dynamic_cast<const LootResourceExperience*>(drops[0].get());
    const auto* healing = dynamic_cast<const LootResourceHealing*>(drops[1].get());
    const auto* stray = dynamic_cast<const LootResourceExperience*>(drops[2].get());
    ASSERT_NE(orb, nullptr);
    ASSERT_NE(healing, nullptr);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(orb->SpriteObjectReference(), experience);
    EXPECT_EQ(healing->SpriteObjectReference(), health);
    EXPECT_EQ(stray->SpriteObjectReference(), nullptr);
    // Amounts are not written: the gathering prices drops anew.
    EXPECT_EQ(orb->GetAmount(), 0);
    EXPECT_EQ(healing->GetAmount(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
