/*
 * Tests loot drops through the common LootResource interface and through the currency, experience,
 * healing and boss-choice kinds. The equality and type-name tests build resources directly and
 * compare them. The pick-up test calls FakeLoot and reads the effect from the run data and player
 * that PlayerFixture supplies, with stats and run values set before MakePlayer. The boss test
 * follows a click from the resource's own signal to a shared click signal.
 */
#include "runs/loot/LootResource.h"
#include "runs/loot/LootResourceBossChoose.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceExperience.h"
#include "runs/loot/LootResourceHealing.h"

#include "tests/combat/support/PlayerFixture.h"

#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Two kinds that differ only in their type, with a name of choice.
class NamedLoot : public LootResource {
public:
    explicit NamedLoot(std::string name) : _name(std::move(name)) {}
    int GetAmount() const override { return 0; }
    void SetAmount(int) override {}
    std::string LootName() const override { return _name; }
    std::shared_ptr<engine::Sprite> DisplaySprite() const override { return nullptr; }
    engine::Color GetRarityColor() const override { return engine::Color::White(); }
    const char* JsonTypeName() const override { return "Named"; }

private:
    std::string _name;
};

// Adds no behaviour of its own and inherits the constructors, so a Sword of this class differs
// from a NamedLoot Sword in dynamic type alone.
class OtherNamedLoot : public NamedLoot {
public:
    using NamedLoot::NamedLoot;
};

using LootResourceTest = PlayerFixture;

TEST_F(LootResourceTest, ResourcesAreEqualByKindAndNameAndHashTheirName) {
    const NamedLoot sword("Sword");
    // The member other is a reference bound to a temporary. Aggregate initialisation with braces
    // extends the temporaries' lives to that of the array; building the entries through a
    // constructor or push_back would leave them dangling.
    const struct {
        const LootResource& other;
        bool equal;
    } cases[] = {{NamedLoot("Sword"), true}, {NamedLoot("Bow"), false}, {OtherNamedLoot("Sword"), false}};
    for (const auto& c : cases) {
        // Asked from both sides, since a type check that looks at one operand only could accept a
        // base and derived pair one way and refuse it the other way.
        EXPECT_EQ(sword == c.other, c.equal) << c.other.LootName();
        EXPECT_EQ(c.other == sword, c.equal) << c.other.LootName();
    }
    EXPECT_EQ(sword.GetHashCode(), std::hash<std::string>{}("Sword") ^ 84696351u);
    EXPECT_EQ(sword.GetHashCode(), NamedLoot("Sword").GetHashCode());
    EXPECT_FALSE(LootResourceExperience(5, nullptr) == LootResourceHealing(5, nullptr));
    // Amounts 5 and 70 still compare equal, because the amount is not part of a resource's
    // identity.
    EXPECT_TRUE(LootResourceExperience(5, nullptr) == LootResourceExperience(70, nullptr));
}

TEST_F(LootResourceTest, EachKindWritesItsShortTypeName) {
    const std::shared_ptr<ABaseCurrencyDefinition> none;
    EXPECT_STREQ(LootResourceCurrency(CurrencyAmountInt(none, 1)).JsonTypeName(), "Money");
    EXPECT_STREQ(LootResourceExperience(1, nullptr).JsonTypeName(), "EXP");
    EXPECT_STREQ(LootResourceHealing(1, nullptr).JsonTypeName(), "Healing");
}

TEST_F(LootResourceTest, ACurrencyDropKeepsItsRareFlagOnlyWithASpriteOfItsOwn) {
    auto gold = engine::Asset::CreateInstance<BackendCurrencyDefinitionInt>();
    auto holder = engine::Asset::CreateInstance<AssetSprite>();
    holder->sprite = engine::Asset::CreateInstance<engine::Sprite>();
    auto own = engine::Asset::CreateInstance<engine::Sprite>();

    const LootResourceCurrency material(CurrencyAmountInt(gold, 12), own, 1.8f, true);
    EXPECT_TRUE(material.IsRare);
    EXPECT_FLOAT_EQ(material.OnGroundSize, 1.8f);
    EXPECT_EQ(material.DisplaySpriteExternal(), own);
    EXPECT_EQ(material.GetAmount(), 12);
    EXPECT_EQ(material.CurrencyDefinition, gold);

    // The same true goes in as for the material above, but with an AssetSprite as the picture the
    // flag comes out false, and the sprite shown is the one inside the holder.
    LootResourceCurrency coin(CurrencyAmountInt(gold, 0), holder, 0.5f, true);
    EXPECT_FALSE(coin.IsRare);
    EXPECT_EQ(coin.DisplaySpriteExternal(), holder->sprite);
    coin.SetAmount(16);
    EXPECT_EQ(coin.Value, 16);
    const std::shared_ptr<IRewardInstance> reward = coin.CreateRewardInstance();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->IsClaimed());
}

TEST_F(LootResourceTest, APickUpRaisesExperienceOrHealsByRecoveryPlusItsPercentage) {
    run.health = 20.0f;
    run.maxHealth = 100.0f;
    StatOf(stats->healthRecovery).SetBase(5.0f);
    StatOf(stats->healthRecovery).Refresh();
    Player* player = MakePlayer();

    // Health goes from 20 to 65: the recovery stat gives a flat 5, and 40 percent of the maximum
    // of 100 gives 40.
    LootResourceHealing(40, nullptr).FakeLoot();
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 65.0f);
    LootResourceExperience(300, nullptr).FakeLoot();
    LootResourceExperience(234, nullptr).FakeLoot();
    EXPECT_FLOAT_EQ(run.experience, 534.0f);

    // Without a player character a pick-up changes nothing.
    level.player = nullptr;
    // The local player pointer still refers to the character, so its health can be read after
    // level.player has been cleared.
    LootResourceExperience(300, nullptr).FakeLoot();
    LootResourceHealing(40, nullptr).FakeLoot();
    EXPECT_FLOAT_EQ(run.experience, 534.0f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 65.0f);
}

TEST_F(LootResourceTest, ClickingABossToChooseDispatchesItsTemplate) {
    engine::SceneObject* boss = engine::SceneObject::Create("slimeKing");
    auto clicks = std::make_shared<LootResourceBossChoose::ClickSignal>();
    std::vector<engine::SceneObject*> chosen;
    clicks->AddListener(LootResourceBossChoose::ClickSignal::Callback::FromLambda(
        [&chosen](engine::SceneObject* picked) { chosen.push_back(picked); }));
    LootResourceBossChoose choice(boss, nullptr, clicks);
    EXPECT_TRUE(choice.ShowName);
    EXPECT_EQ(choice.LootName(), "Slime King");
    // A boss choice has no quantity: the 7 is dropped and the amount stays 0.
    choice.SetAmount(7);
    EXPECT_EQ(choice.GetAmount(), 0);
    EXPECT_STREQ(choice.JsonTypeName(), "Boss");

    // The resource's own signal carries no argument; the choice supplies the boss object when it
    // forwards the click to the shared signal.
    choice.OnResourceClickedSignal.Dispatch();
    EXPECT_EQ(chosen, std::vector<engine::SceneObject*>{boss});
    // Without a click signal a click goes nowhere.
    LootResourceBossChoose silent(boss, nullptr, nullptr);
    EXPECT_NO_THROW(silent.OnResourceClickedSignal.Dispatch());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
