/*
 * Pins down the plain records of the damage code: their defaults, how AttackInfo computes its
 * total, that copies are independent, and the field names used when they are read from and written
 * to JSON. The defaults matter because a field that is absent from the data keeps them.
 */
#include "combat/attack/DamageInfo.h"
#include "combat/attack/DefenseInfo.h"
#include "combat/records/AttackInfo.h"
#include "combat/records/AttackStyle.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

TEST(DamageRecordsTest, ANewAttackCarriesNoDamageKnocksBackAndMultipliesByOne) {
    const AttackInfo attack;
    EXPECT_EQ(attack.TotalDamage(), 0.0f);
    EXPECT_TRUE(attack.PerformKnockback());
    EXPECT_EQ(attack.AttackStyle(), AttackStyle::Unknown);
    // The multiplier has to start at 1, since a start at 0 would wipe out the damage of an attack
    // that sets only its base.
    EXPECT_EQ(attack.DamageMultiplier(), 1.0f);
    EXPECT_EQ(attack.AdditiveDamage(), 0.0f);
}

// (40 + 10) * 0.8 is 40, whereas multiplying the base alone and then adding the bonus would give
// 42.
TEST(DamageRecordsTest, TheTotalAddsTheBonusBeforeMultiplying) {
    AttackInfo attack;
    attack.SetBaseDamage(40.0f);
    attack.SetAdditiveDamage(10.0f);
    attack.SetDamageMultiplier(0.8f);
    EXPECT_FLOAT_EQ(attack.TotalDamage(), 40.0f);
}

TEST(DamageRecordsTest, ACopiedAttackIsIndependentOfItsSource) {
    AttackInfo source;
    source.SetBaseDamage(12.0f);
    source.SetAdditiveDamage(3.0f);
    source.SetDamageMultiplier(2.0f);
    source.SetPerformKnockback(false);
    source.SetAttackStyle(AttackStyle::Projectile);

    AttackInfo copy(source);
    EXPECT_EQ(copy.BaseDamage(), 12.0f);
    EXPECT_EQ(copy.AdditiveDamage(), 3.0f);
    EXPECT_FALSE(copy.PerformKnockback());
    EXPECT_EQ(copy.AttackStyle(), AttackStyle::Projectile);
    copy.SetDamageMultiplier(0.5f);
    EXPECT_EQ(source.DamageMultiplier(), 2.0f);
    // Only the multiplier of the copy was changed, so the source still gives (12 + 3) * 2 = 30 and
    // the copy (12 + 3) * 0.5 = 7.5.
    EXPECT_FLOAT_EQ(source.TotalDamage(), 30.0f);
    EXPECT_FLOAT_EQ(copy.TotalDamage(), 7.5f);
}

TEST(DamageRecordsTest, ANewHitIsPlainButMakesASoundAndADamageNumber) {
    const DamageInfo hit;
    EXPECT_FALSE(hit.Critical());
    // Unlike a new AttackInfo, a new DamageInfo has no knockback, so the flag must be carried over
    // explicitly when an attack becomes a hit.
    EXPECT_FALSE(hit.PerformKnockback());
    EXPECT_TRUE(hit.MakeSound());
    EXPECT_TRUE(hit.SpawnDamageNumber());
    const DefenseInfo defense;
    EXPECT_EQ(defense.DodgeChance(), 0.0f);
    EXPECT_TRUE(defense.PerformKnockback());
}

TEST(DamageRecordsTest, TheRecordsReadTheirFieldNamesFromData) {
    // The keys are part of the data format, including the mixed capitals of the first letters, so
    // renaming one breaks existing data. The style is stored as a number, which ties the order of
    // AttackStyle to that data as well. The total is (5 + 2) * 3 = 21.
    AttackInfo attack;
    engine::FieldReader("memory").ReadRecord(
        attack, engine::Json::parse(R"({"baseDamage": 5, "performKnockback": false, "attackStyle": 3,
                                        "AdditiveDamage": 2, "DamageMultiplier": 3})"));
    EXPECT_EQ(attack.BaseDamage(), 5.0f);
    EXPECT_FALSE(attack.PerformKnockback());
    EXPECT_EQ(attack.AttackStyle(), AttackStyle::Spell);
    EXPECT_FLOAT_EQ(attack.TotalDamage(), 21.0f);

    // Each value here and in the defense record below differs from its default, so a field that
    // was not read would be noticed.
    DamageInfo hit;
    engine::FieldReader("memory").ReadRecord(
        hit, engine::Json::parse(R"({"damage": 7.5, "critical": true, "performKnockback": true, "makeSound": false,
                                     "spawnDamageNumber": false})"));
    EXPECT_EQ(hit.Damage(), 7.5f);
    EXPECT_TRUE(hit.Critical());
    EXPECT_TRUE(hit.PerformKnockback());
    EXPECT_FALSE(hit.MakeSound());
    EXPECT_FALSE(hit.SpawnDamageNumber());

    DefenseInfo defense;
    engine::FieldReader("memory").ReadRecord(defense,
                                             engine::Json::parse(R"({"dodgeChance": 25, "performKnockback": false})"));
    EXPECT_EQ(defense.DodgeChance(), 25.0f);
    EXPECT_FALSE(defense.PerformKnockback());
}

TEST(DamageRecordsTest, AnAttackWrittenToDataReadsBackTheSame) {
    AttackInfo attack;
    // The numbers can be held exactly in binary and differ from the defaults, so the exact
    // comparisons after the round trip are sound and a dropped field would show.
    attack.SetBaseDamage(9.0f);
    attack.SetAdditiveDamage(1.0f);
    attack.SetDamageMultiplier(0.25f);
    attack.SetAttackStyle(AttackStyle::Touch);
    engine::Json json;
    engine::FieldWriter().WriteRecord(attack, json);
    AttackInfo read;
    engine::FieldReader("memory").ReadRecord(read, json);
    EXPECT_EQ(read.BaseDamage(), 9.0f);
    EXPECT_EQ(read.AdditiveDamage(), 1.0f);
    EXPECT_EQ(read.DamageMultiplier(), 0.25f);
    EXPECT_EQ(read.AttackStyle(), AttackStyle::Touch);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
