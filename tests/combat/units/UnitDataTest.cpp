/*
 * Checks the stored settings of a unit and the sound entries that go with them. UnitData is built
 * as a fresh asset, by setting its fields or by reading a JSON record, and is then asked through
 * its getters. SoundData is built from a weapon, from a unit class or from plain values, and the
 * tests look at the type, name, sound and projectile that each way leaves behind.
 */
#include "combat/units/UnitData.h"
#include "combat/records/SoundData.h"

#include "combat/attack/RangedWeapon.h"
#include "combat/attack/SpellWeapon.h"

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class UnitDataTest : public engine::test::EngineTest {
protected:
    // "Gun" and "GUN" differ only in case, so a lookup without regard to case matches both and the
    // result shows which entry wins. `defaultDamage` is the answer for a name that matches none.
    static std::shared_ptr<UnitData> Data(float defaultDamage) {
        auto data = engine::Asset::CreateInstance<UnitData>();
        data->defaultWeaponDamage = defaultDamage;
        data->weaponsSetup = {{"Gun", 12.0f}, {"GUN", 20.0f}, {"Claw", 4.0f}};
        return data;
    }
};

TEST_F(UnitDataTest, AFreshAssetDropsThreeCoinsAndTwoOrbsWithPriorityOne) {
    const auto data = engine::Asset::CreateInstance<UnitData>();
    EXPECT_EQ(data->VisualGoldDrops(), 3);
    EXPECT_EQ(data->VisualExpDrops(), 2);
    EXPECT_EQ(data->Priority, 1);
    EXPECT_EQ(data->Health(), 0.0f);
    EXPECT_FALSE(data->UseDamageAsPlayersPercentage());
    EXPECT_TRUE(data->SoundConfig().empty());
}

TEST_F(UnitDataTest, AWeaponsDamageIsFoundByItsNameWithoutRegardToCase) {
    const auto data = Data(7.0f);
    struct Case {
        const char* weapon;
        float damage;
    };
    // The first match in list order wins: "GUN" gives 12 and not the 20 of the entry spelled the
    // same way. "Bow" and the blank names match nothing and give the default 7.
    const Case cases[] = {
        {"gun", 12.0f}, {"GUN", 12.0f}, {"Gun", 12.0f},
        {"cLAW", 4.0f}, {"Bow", 7.0f},  {"gun ", 7.0f}, // a trailing blank is part of the name
        {"", 7.0f},     {"   ", 7.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(data->GetWeaponDamage(c.weapon), c.damage) << '"' << c.weapon << '"';
}

TEST_F(UnitDataTest, TheAssetReadsItsFieldsFromData) {
    auto data = engine::Asset::CreateInstance<UnitData>();
    engine::FieldReader("memory").ReadRecord(*data, engine::Json::parse(R"({
        "analyticsID": {"id": "slime"}, "health": 120, "touchDamage": 8, "defaultWeaponDamage": 3,
        "weaponsSetup": [{"Weapon": "Spit", "Damage": 15}], "useDamageAsPlayersPercentage": true,
        "visualGoldDrops": 5, "visualExpDrops": 1,
        "soundConfig": [{"Type": 1, "Name": "", "Sound": "SlimeDeath"}], "Priority": 4})"));
    EXPECT_EQ(static_cast<const std::string&>(data->AnalyticsID()), "slime");
    EXPECT_EQ(data->Health(), 120.0f);
    EXPECT_EQ(data->TouchDamage(), 8.0f);
    EXPECT_EQ(data->GetWeaponDamage("SPIT"), 15.0f);
    EXPECT_TRUE(data->UseDamageAsPlayersPercentage());
    EXPECT_EQ(data->VisualGoldDrops(), 5);
    EXPECT_EQ(data->VisualExpDrops(), 1);
    ASSERT_EQ(data->SoundConfig().size(), 1u);
    // The stored number 1 reads back as SoundType::Dead, so renumbering that enumeration would
    // change what stored data means.
    EXPECT_EQ(data->SoundConfig()[0].GetSoundType(), SoundType::Dead);
    EXPECT_EQ(data->SoundConfig()[0].Sound, "SlimeDeath");
    EXPECT_EQ(data->Priority, 4);
}

TEST_F(UnitDataTest, AWeaponEntryTakesTheWeaponsNameAndItsProjectileOrSpell) {
    auto* arrow = engine::SceneObject::Create("Arrow");
    auto* bow = engine::SceneObject::Create("Bow")->AddComponent<RangedWeapon>();
    bow->baseProjectile = arrow;
    // The name comes from the weapon's scene object. The projectile comes from baseProjectile for
    // a ranged weapon and from spellTemplate for a spell weapon, so these are set before the entry
    // is built.
    const SoundData ranged(bow);
    EXPECT_EQ(ranged.Type, SoundType::Weapon);
    EXPECT_EQ(ranged.Name, "Bow");
    EXPECT_EQ(ranged.Sound, "[None]");
    EXPECT_EQ(ranged.Projectile.Get(), arrow);
    EXPECT_TRUE(ranged.HasProjOrSpell);

    auto* fireball = engine::SceneObject::Create("Fireball");
    auto* staff = engine::SceneObject::Create("Staff")->AddComponent<SpellWeapon>();
    staff->spellTemplate = fireball;
    SoundData spell(staff);
    EXPECT_EQ(spell.Projectile.Get(), fireball);
    EXPECT_TRUE(spell.HasProjOrSpell);

    // Taking the weapon again follows a changed template; no weapon changes nothing.
    auto* meteor = engine::SceneObject::Create("Meteor");
    staff->spellTemplate = meteor;
    spell.UpdateWeapon(staff);
    EXPECT_EQ(spell.Projectile.Get(), meteor);
    spell.UpdateWeapon(nullptr);
    EXPECT_EQ(spell.Projectile.Get(), meteor);
}

TEST_F(UnitDataTest, HitAndNamedEntriesKeepWhatTheyAreGiven) {
    // A hit entry takes its name from the spelling of the unit class, starts with the default
    // sound and has no projectile or spell.
    const SoundData hit(UnitClass::AnorganicHard);
    EXPECT_EQ(hit.Type, SoundType::Hit);
    EXPECT_EQ(hit.Name, "AnorganicHard");
    EXPECT_EQ(hit.Sound, SoundData::DefaultSoundName);
    EXPECT_FALSE(hit.HasProjOrSpell);

    const SoundData dead(SoundType::Dead, "Boss", "BossDeath");
    EXPECT_EQ(dead.GetSoundType(), SoundType::Dead);
    EXPECT_EQ(dead.Name, "Boss");
    EXPECT_EQ(dead.Sound, "BossDeath");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
