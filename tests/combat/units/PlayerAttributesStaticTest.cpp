/*
 * Checks that the shared set of player stats is loaded from the test assets, and how a percentage
 * chance is decided by a roll. The fixture points the asset root at the combat/units folder in its
 * constructor, so it is in place before a test body asks for the set. The first test walks a table
 * of getters and compares each stat with its row; the second hands a scripted generator to
 * RollChance and reads back both the outcome and the range it was asked for.
 */
#include "combat/units/PlayerAttributesStatic.h"

#include "core/random/IRandom.h"

#include "tests/combat/units/StatTest.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Answers every whole-number draw with the roll it is given and remembers the range asked.
class ScriptedRoll : public Vanto::Utils::Helpers::Random::IRandom {
public:
    explicit ScriptedRoll(std::int32_t answer) : roll(answer) {}
    float Next() override { return 0.0f; }
    bool NextBool() override { return false; }
    std::int32_t NextInt() override { return roll; }
    // Goes through the two-argument overload with a minimum of 0, so the asked range is recorded
    // whichever of the two ranged draws is called.
    std::int32_t NextInt(std::int32_t max) override { return NextInt(0, max); }
    std::int32_t NextInt(std::int32_t min, std::int32_t max) override {
        askedMin = min;
        askedMax = max;
        return roll;
    }
    float NextFloat() override { return 0.0f; }
    float NextFloat(float) override { return 0.0f; }
    float NextFloat(float, float) override { return 0.0f; }

    std::int32_t roll;
    // -1 is no bound the tests expect, so a draw that asks for no whole-number range leaves it
    // here and fails the range checks.
    std::int32_t askedMin = -1;
    std::int32_t askedMax = -1;
};

class PlayerAttributesStaticTest : public StatTest {
protected:
    PlayerAttributesStaticTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/units");
    }
};

TEST_F(PlayerAttributesStaticTest, TheSetComesFromTheGlobalDataWithEachStatUnderItsCapitalisedName) {
    using Getter = std::function<const PlayerAttributesStatic::Float&(const PlayerAttributesStatic&)>;
    struct Case {
        const char* name;
        Getter get;
    };
    // The row order is part of the expectation. The base grows by 1.5 a row: Health has 1.5,
    // Damage 3 and Resistance, the sixteenth, 24.
    const std::vector<Case> cases{
        {"Health", &PlayerAttributesStatic::Health},
        {"Damage", &PlayerAttributesStatic::Damage},
        {"AttackSpeed", &PlayerAttributesStatic::AttackSpeed},
        {"CritDamage", &PlayerAttributesStatic::CritDamage},
        {"CritChance", &PlayerAttributesStatic::CritChance},
        {"DodgeChance", &PlayerAttributesStatic::DodgeChance},
        {"StunChance", &PlayerAttributesStatic::StunChance},
        {"HealthRecovery", &PlayerAttributesStatic::HealthRecovery},
        {"MoveSpeed", &PlayerAttributesStatic::MoveSpeed},
        {"LevelUpHeal", &PlayerAttributesStatic::LevelUpHeal},
        {"LifeSteal", &PlayerAttributesStatic::LifeSteal},
        {"XpGain", &PlayerAttributesStatic::XpGain},
        {"CoinDrop", &PlayerAttributesStatic::CoinDrop},
        {"ElementalDamage", &PlayerAttributesStatic::ElementalDamage},
        {"OfflineEarnings", &PlayerAttributesStatic::OfflineEarnings},
        {"Resistance", &PlayerAttributesStatic::Resistance},
    };
    std::shared_ptr<PlayerAttributesStatic> set = PlayerAttributesStatic::Instance();
    ASSERT_NE(set, nullptr);
    // The fixture gives the n-th stat of the authored order the base value 1.5 n.
    float base = 0.0f;
    for (const Case& c : cases) {
        base += 1.5f;
        const PlayerAttributesStatic::Float& stat = c.get(*set);
        ASSERT_NE(stat, nullptr) << c.name;
        EXPECT_EQ(stat->Path(), std::string("Stats/") + c.name);
        // Exact comparison works because multiples of 1.5 up to 24 have exact float values, so the
        // running sum gathers no rounding.
        EXPECT_EQ(stat->BaseValue(), base) << c.name;
    }
    ASSERT_NE(set->InitialSkill(), nullptr);
    EXPECT_EQ(set->InitialSkill()->Path(), "Stats/InitialSkill");
    set->InitialSkill()->Refresh();
    EXPECT_TRUE(set->InitialSkill()->CurrentValue());
    // A false modifier turns the value at once, with no second Refresh.
    set->InitialSkill()->SetModifier("Talent", false);
    EXPECT_FALSE(set->InitialSkill()->CurrentValue());
}

TEST_F(PlayerAttributesStaticTest, AChanceSucceedsOnlyWhenGreaterThanAWholeRollFrom0To99) {
    struct Case {
        float chance;
        std::int32_t roll;
        bool succeeds;
    };
    // The comparison is strict and the chance is not rounded: 0.5 beats a roll of 0, while 49.9
    // loses to 50. 150 and -5 act like certain success and certain failure.
    const std::vector<Case> cases{
        {0, 0, false},      {0.5f, 0, true}, {50, 49, true},  {50, 50, false},
        {49.9f, 50, false}, {100, 99, true}, {150, 99, true}, {-5, 0, false},
    };
    for (const Case& c : cases) {
        ScriptedRoll rng(c.roll);
        EXPECT_EQ(PlayerAttributesStatic::RollChance(c.chance, &rng), c.succeeds)
            << "chance " << c.chance << " roll " << c.roll;
        EXPECT_EQ(rng.askedMin, 0);
        EXPECT_EQ(rng.askedMax, 100);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
