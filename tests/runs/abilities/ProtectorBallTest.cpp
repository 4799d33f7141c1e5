/*
 * Checks the balls that circle the player and hurt what they touch: when they show, how much they
 * deal and which effects they leave. MakeBall builds player, ball list and ball as parent, child
 * and grandchild, and the list's controller passes stat changes on to the balls. A test changes a
 * percentage stat, then hands a victim's collider straight to OnTriggerEnter2D, so no physics step
 * is involved. Damage is a percentage of the shared damage stat, 200 at the start, and is worked
 * out again when a ball's own stat changes.
 */
#include "combat/units/AProtectorBall.h"
#include "combat/units/ProtectorBallController.h"
#include "runs/abilities/FireProtectorBall.h"
#include "runs/abilities/IceProtectorBall.h"
#include "runs/abilities/LightningProtectorBall.h"
#include "runs/abilities/PoisonProtectorBall.h"

#include "combat/attack/AttackManager.h"
#include "combat/attack/FreezeModifier.h"
#include "combat/attack/HitModifier.h"
#include "combat/attack/SpellBurnModifier.h"
#include "combat/attack/SpellLightningModifier.h"
#include "combat/attack/SpellPoisonModifier.h"
#include "combat/units/EffectsController.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "persistence/globaldata/GlobalData.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/combat/units/StatTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/templates/Instantiate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace protector_ball_test {

using namespace quarnis;
using quarnis::test::TestFloatStat;
using quarnis::test::TestPlayer;
using quarnis::test::TestUnit;

// Balls made by MakeBall accept this one layer: their mask is 1 << 8 = 256, so a unit on layer 9
// (512) shares no bit with it.
constexpr int UnitLayer = 8;

// A ball whose one modifier notes every hit it sees, with the attack it was given and how many hits
// the touched unit had taken by then.
class RecordingBall : public AProtectorBall {
public:
    // Raw pointers kept for comparing identity: `attack` shows which of the ball's two attack
    // infos was passed, so the ball must still be alive when it is compared.
    struct Seen {
        engine::Collider2D* collider = nullptr;
        const AttackInfo* attack = nullptr;
        std::size_t hitsBefore = 0;
    };
    // Writes into the ball through a reference, so a recorder must not be used after its ball is
    // destroyed.
    class Recorder : public HitModifier {
    public:
        using HitModifier::ModifyHit;
        explicit Recorder(RecordingBall& ball) : _ball(ball) {}
        void ModifyHit(engine::Collider2D* collision, AttackInfo& attackInfo) override {
            const auto* unit = collision->GetSceneObject()->GetComponent<TestUnit>();
            // A collider without a TestUnit, such as a wall, is recorded with 0 hits, so
            // hitsBefore alone does not tell a wall from a unit that has not been hit.
            _ball.seen.push_back({collision, &attackInfo, unit != nullptr ? unit->hits.size() : 0});
        }

    private:
        RecordingBall& _ball;
    };

    // Called on a const ball, yet the recorder has to append to `seen`, hence the const_cast; it
    // is valid because the balls are created as non-const objects. The counter is mutable for the
    // same reason and shows whether modifiers were even asked for.
    Modifiers HitModifiers() const override {
        ++made;
        return {std::make_shared<Recorder>(const_cast<RecordingBall&>(*this))};
    }
    // Has no stats to depend on, so a recording ball counts as active from the start.
    bool IsActive() const override { return true; }

    std::vector<Seen> seen;
    mutable int made = 0;
};

// The player character, a ball list on a child and one ball object per kind under it, each with its
// trigger collider; the damage stat at 200.
class ProtectorBallTest : public quarnis::test::UnitFixture {
protected:
    // The damage stat is registered as global player data, which is how the balls get at it, and
    // is kept in the fixture so that tests can change it. This has to be done before a ball is
    // made.
    ProtectorBallTest() {
        engine::SceneObject::Create("Attacks")->AddComponent<AttackManager>();
        damage = Stat(200.0f);
        auto stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        stats->damage = damage;
        GlobalData::RegisterData<PlayerAttributesStatic>(stats);
    }

    // Refresh follows SetBase so that the stat's value already reflects the new base when a ball
    // first reads it.
    static std::shared_ptr<TestFloatStat> Stat(float value) {
        auto stat = engine::Asset::CreateInstance<TestFloatStat>();
        stat->SetBase(value);
        stat->Refresh();
        return stat;
    }

    // The character with one ball of type B, set up by `configure` before anything wakes.
    template <class B>
    B* MakeBall(const std::function<void(B&)>& configure = {}) {
        // Filled in by the lambda below through a reference capture, so Make has to run that
        // lambda before it returns.
        B* ball = nullptr;
        hero = Make<TestPlayer>([&](TestPlayer& player) {
            engine::SceneObject* row = engine::SceneObject::Create("Balls");
            // The row hangs under the player and the ball under the row; a ball with no owner set
            // finds the player by going up these parents.
            row->GetTransform()->SetParent(player.GetTransform(), false);
            controller = row->AddComponent<ProtectorBallController>();
            engine::SceneObject* object = engine::SceneObject::Create("Ball");
            object->GetTransform()->SetParent(row->GetTransform(), false);
            object->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
            ball = object->AddComponent<B>();
            ball->collisionMask = engine::LayerMask(1 << UnitLayer);
            // Runs after the mask is set, so a test may override it, and before the ball joins the
            // list. An empty function is skipped.
            if (configure) configure(*ball);
            controller->balls.emplace_back(ball);
        });
        return ball;
    }

    // A damageable unit on the unit layer (or another) and the collider a ball meets.
    std::pair<TestUnit*, engine::Collider2D*> Victim(int layer = UnitLayer) {
        // With 10000 health the unit outlives the hits of these tests, the largest of which is
        // 100.
        TestUnit* unit = MakeUnitWithHealth(10000.0f);
        unit->GetSceneObject()->SetLayer(layer);
        return {unit, unit->GetSceneObject()->AddComponent<engine::BoxCollider2D>()};
    }

    // Reads the ball's own active flag, not that of its parents, so it reports what the list
    // decided for this ball.
    static bool Shown(const AProtectorBall& ball) { return ball.GetSceneObject()->ActiveSelf(); }

    std::shared_ptr<TestFloatStat> damage;
    TestPlayer* hero = nullptr;
    ProtectorBallController* controller = nullptr;
};

TEST_F(ProtectorBallTest, AFireBallShowsWithItsHitStatAndItsTouchBurnsAndHitsWithItsShares) {
    auto effect = Stat(0.0f), hit = Stat(0.0f);
    // Stats are set while the ball is being built, so the list finds them when it wakes and can
    // follow their later changes.
    FireProtectorBall* ball = MakeBall<FireProtectorBall>([&](FireProtectorBall& b) {
        b.effectDamagePercentage = effect;
        b.hitDamagePercentage = hit;
    });
    EXPECT_FALSE(Shown(*ball)) << "both stats at 0";

    // A flat modifier of 50 on a base of 0 makes the stat 50, enough for the ball to show while
    // the effect stat is still 0. The touch damage becomes 200 * 50 / 100 = 100.
    hit->SetModifier("Skill", 50.0f, FloatAttributeModifierType::Flat);
    ASSERT_TRUE(Shown(*ball));
    EXPECT_EQ(ball->ownerUnit, hero) << "the owner is found on the ball's parents";
    effect->SetModifier("Skill", 30.0f, FloatAttributeModifierType::Flat);

    auto [victim, collider] = Victim();
    ball->OnTriggerEnter2D(collider);
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_FLOAT_EQ(victim->hits[0].info.Damage(), 100.0f) << "50 % of the damage stat";
    const EffectData* fire = victim->effectsController->GetEffectData(EffectType::Fire);
    ASSERT_NE(fire, nullptr);
    ASSERT_EQ(fire->DamageDealers().size(), 1u);
    // The dealer stores damage per tick, so it is multiplied by the number of whole ticks in the
    // duration to get back the total: 200 * 30 / 100 = 60.
    const float ticks = std::floor(ball->duration / fire->DelayTime);
    EXPECT_NEAR(fire->DamageDealers()[0].Damage * ticks, 60.0f, 1e-3f) << "30 % of the damage, over the duration";

    // The same name replaces the earlier modifier instead of adding to it, so both stats are back
    // at 0 and the ball hides.
    hit->SetModifier("Skill", 0.0f, FloatAttributeModifierType::Flat);
    effect->SetModifier("Skill", 0.0f, FloatAttributeModifierType::Flat);
    EXPECT_FALSE(Shown(*ball));
}

TEST_F(ProtectorBallTest, AnIceBallDealsNoElementDamageButSlowsAndFreezesForItsDuration) {
    auto slowdown = Stat(40.0f), hit = Stat(10.0f);
    IceProtectorBall* ball = MakeBall<IceProtectorBall>([&](IceProtectorBall& b) {
        b.slowdownPercentage = slowdown;
        b.hitDamagePercentage = hit;
        b.duration = 3.0f;
    });
    ASSERT_TRUE(Shown(*ball));
    EXPECT_EQ(ball->SpellAttackInfo.BaseDamage(), 0.0f);

    auto [victim, collider] = Victim();
    ball->OnTriggerEnter2D(collider);
    ASSERT_EQ(victim->hits.size(), 1u);
    // 10 % of 200. The slowdown stat adds nothing to the damage: the ice effect has a dealer, but
    // one that deals 0.
    EXPECT_FLOAT_EQ(victim->hits[0].info.Damage(), 20.0f);
    const EffectData* ice = victim->effectsController->GetEffectData(EffectType::Ice);
    ASSERT_NE(ice, nullptr);
    ASSERT_EQ(ice->DamageDealers().size(), 1u);
    EXPECT_EQ(ice->DamageDealers()[0].Damage, 0.0f);
    EXPECT_FLOAT_EQ(victim->effectsController->GetSlowdownData().TimeCounter, 3.0f);
    // 1 - 40 / 100 = 0.6, and the list holds exactly one entry, so the touch changed the speed
    // once.
    EXPECT_EQ(victim->multipliers, std::vector<float>{0.6f}) << "slowed by 40 %";
    // The entries of the other elements exist but must be inactive, so the ice touch sets off no
    // other effect.
    for (EffectType other : {EffectType::Fire, EffectType::Poison, EffectType::Lightning})
        EXPECT_FALSE(victim->effectsController->GetEffectData(other)->Active);
}

// Each kind: its shares of the damage stat, its one fresh modifier with the ball's values, and the
// base damages kept when only the damage stat changes.
TEST_F(ProtectorBallTest, EachBallTakesItsSharesOfTheDamageStatOnlyWhenItsOwnStatsChange) {
    struct Case {
        std::string name;
        // Takes the effect stat first (the slowdown for ice) and the hit stat second.
        std::function<AProtectorBall*(std::shared_ptr<TestFloatStat>, std::shared_ptr<TestFloatStat>)> make;
        // The expected spell damage with the first stat at 20: 200 * 20 / 100 = 40, and 0 for ice,
        // whose first stat is a slowdown.
        float spell;
        // A failed ASSERT inside leaves this function alone, which is enough to avoid using a null
        // cast result; the loop goes on.
        std::function<void(const HitModifier&)> check;
    };
    const std::vector<Case> cases = {
        {"fire",
         [this](auto first, auto second) {
             return MakeBall<FireProtectorBall>([&](FireProtectorBall& b) {
                 b.effectDamagePercentage = first;
                 b.hitDamagePercentage = second;
                 b.duration = 4.0f;
             });
         },
         40.0f,
         [](const HitModifier& m) {
             const auto* burn = dynamic_cast<const SpellBurnModifier*>(&m);
             ASSERT_NE(burn, nullptr);
             EXPECT_EQ(burn->duration, 4.0f);
         }},
        {"ice",
         [this](auto first, auto second) {
             return MakeBall<IceProtectorBall>([&](IceProtectorBall& b) {
                 b.slowdownPercentage = first;
                 b.hitDamagePercentage = second;
             });
         },
         0.0f,
         [](const HitModifier& m) {
             const auto* freeze = dynamic_cast<const FreezeModifier*>(&m);
             ASSERT_NE(freeze, nullptr);
             // The slowdown stat reaches the modifier unscaled: 20 stays 20. The duration of 2 is
             // the ball's default, as this case sets none.
             EXPECT_EQ(freeze->speedReductionPercentage, 20.0f);
             EXPECT_EQ(freeze->duration, 2.0f);
         }},
        {"lightning",
         [this](auto first, auto second) {
             return MakeBall<LightningProtectorBall>([&](LightningProtectorBall& b) {
                 b.effectDamagePercentage = first;
                 b.hitDamagePercentage = second;
                 b.radius = 5.0f;
             });
         },
         40.0f,
         [](const HitModifier& m) {
             const auto* lightning = dynamic_cast<const SpellLightningModifier*>(&m);
             ASSERT_NE(lightning, nullptr);
             EXPECT_EQ(lightning->radius, 5.0f);
         }},
        {"poison",
         [this](auto first, auto second) {
             return MakeBall<PoisonProtectorBall>([&](PoisonProtectorBall& b) {
                 b.effectDamagePercentage = first;
                 b.hitDamagePercentage = second;
             });
         },
         40.0f,
         [](const HitModifier& m) {
             const auto* poison = dynamic_cast<const SpellPoisonModifier*>(&m);
             ASSERT_NE(poison, nullptr);
             EXPECT_EQ(poison->duration, 2.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The damage stat is shared by the cases and each leaves +200 on it. Without this the
        // second case would start from 400 and read twice the expected damage.
        damage->RemoveModifier("Item");
        auto first = Stat(20.0f), second = Stat(0.0f);
        AProtectorBall* ball = c.make(first, second);
        EXPECT_TRUE(Shown(*ball)) << "the first stat alone shows it";
        EXPECT_FLOAT_EQ(ball->SpellAttackInfo.BaseDamage(), c.spell);
        EXPECT_EQ(ball->TouchAttackInfo.BaseDamage(), 0.0f);
        EXPECT_EQ(ball->SpellAttackInfo.AttackStyle(), AttackStyle::Spell);
        EXPECT_FALSE(ball->TouchAttackInfo.PerformKnockback());

        // Keeps the first modifier alive during the comparison below, so a new one cannot turn up
        // at the same address and look equal.
        const AProtectorBall::Modifiers modifiers = ball->HitModifiers();
        ASSERT_EQ(modifiers.size(), 1u);
        c.check(*modifiers[0]);
        EXPECT_NE(ball->HitModifiers()[0], modifiers[0]) << "a fresh modifier on every call";

        // Raises the damage stat to 400, but the balls do not listen to it, so the old base damage
        // stays.
        damage->SetModifier("Item", 200.0f, FloatAttributeModifierType::Flat);
        EXPECT_FLOAT_EQ(ball->SpellAttackInfo.BaseDamage(), c.spell) << "the damage stat alone changes nothing";
        // A change of the ball's own stat makes it work out both damages again with 400: spell 400
        // * 20 / 100 = 80, twice the first value (ice stays at 0), and touch 400 * 10 / 100 = 40.
        second->SetModifier("Skill", 10.0f, FloatAttributeModifierType::Flat);
        EXPECT_FLOAT_EQ(ball->SpellAttackInfo.BaseDamage(), c.spell * 2.0f);
        EXPECT_FLOAT_EQ(ball->TouchAttackInfo.BaseDamage(), 40.0f);
        // Removes player, list and ball together, so the next case starts with a new set.
        engine::Object::DestroyImmediate(hero->GetSceneObject());
    }
}

TEST_F(ProtectorBallTest, ATouchOutsideTheMaskDoesNothingAndOnANonDamageableColliderOnlyTheModifiersRun) {
    RecordingBall* ball = MakeBall<RecordingBall>();
    // Two different amounts, so the damage a victim takes tells which of the attacks was used.
    // They are set after the ball has woken.
    ball->SpellAttackInfo.SetBaseDamage(7.0f);
    ball->TouchAttackInfo.SetBaseDamage(30.0f);

    auto [outsider, outside] = Victim(UnitLayer + 1);
    ball->OnTriggerEnter2D(outside);
    EXPECT_TRUE(ball->seen.empty());
    // The layer is tested first: outside the mask the modifiers are not even created.
    EXPECT_EQ(ball->made, 0);
    EXPECT_TRUE(outsider->hits.empty());

    // On the accepted layer but without a unit: the modifier must run and the damage step has to
    // cope with finding nothing to hit.
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->SetLayer(UnitLayer);
    auto* stone = wall->AddComponent<engine::BoxCollider2D>();
    ball->OnTriggerEnter2D(stone);
    ASSERT_EQ(ball->seen.size(), 1u);
    EXPECT_EQ(ball->seen[0].collider, stone);

    auto [victim, collider] = Victim();
    ball->OnTriggerEnter2D(collider);
    ASSERT_EQ(ball->seen.size(), 2u);
    EXPECT_EQ(ball->seen[1].attack, &ball->SpellAttackInfo) << "the modifiers get the spell attack";
    EXPECT_EQ(ball->seen[1].hitsBefore, 0u) << "the modifiers run before the damage";
    // One hit of 30, not 37 or two hits: the spell attack goes to the modifiers and deals no
    // direct damage itself.
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_FLOAT_EQ(victim->hits[0].info.Damage(), 30.0f) << "the touch attack hits";
}

TEST_F(ProtectorBallTest, ABallWithItsOwnerSetKeepsItAndStopsFollowingItsStatsWithTheList) {
    TestUnit* other = MakeUnit();
    auto hit = Stat(0.0f);
    FireProtectorBall* ball = MakeBall<FireProtectorBall>([&](FireProtectorBall& b) {
        b.hitDamagePercentage = hit;
        // Set before the ball wakes and not among its parents, so a lookup that ignored an
        // existing owner would replace it with the player.
        b.ownerUnit = other;
    });
    EXPECT_EQ(ball->ownerUnit, other);

    // Removes the list component alone; the ball and its object live on. The stat change after it
    // reaches nobody, so the ball stays hidden with a touch damage of 0.
    engine::Object::DestroyImmediate(controller);
    hit->SetModifier("Skill", 50.0f, FloatAttributeModifierType::Flat);
    EXPECT_FALSE(Shown(*ball));
    EXPECT_EQ(ball->TouchAttackInfo.BaseDamage(), 0.0f);
}

// A copy of a template holds its own list of its own balls, which follow the stats from the start.
TEST_F(ProtectorBallTest, ACopiedBallListNamesTheCopysBallsAndShowsThemForTheirStats) {
    auto hit = Stat(25.0f);
    engine::SceneObject* row = engine::SceneObject::Create("Balls");
    // Made inactive before the components are added, so the template's list does not wake and its
    // ball keeps the state it was given.
    row->SetActive(false);
    auto* list = row->AddComponent<ProtectorBallController>();
    engine::SceneObject* object = engine::SceneObject::Create("Ball");
    object->GetTransform()->SetParent(row->GetTransform(), false);
    object->SetActive(false);
    auto* original = object->AddComponent<PoisonProtectorBall>();
    original->hitDamagePercentage = hit;
    list->balls.emplace_back(original);

    engine::SceneObject* copy = engine::Instantiate(row);
    // Wakes the copied list, which has to show its ball from the stat's present value, as no stat
    // changes afterwards.
    copy->SetActive(true);
    const auto* copied = copy->GetComponent<ProtectorBallController>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->balls.size(), 1u);
    AProtectorBall* ball = copied->balls[0].Get();
    ASSERT_NE(ball, nullptr);
    // The list entry must have been redirected to the copy's own ball; an entry still naming the
    // template's ball would show the wrong object.
    EXPECT_NE(ball, original);
    EXPECT_EQ(ball->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_TRUE(Shown(*ball));
    // 25 % of 200: the copied ball still refers to the stat that was given to the template.
    EXPECT_FLOAT_EQ(ball->TouchAttackInfo.BaseDamage(), 50.0f);
    EXPECT_EQ(ball->TouchAttackInfo.AttackStyle(), AttackStyle::Spell);
    EXPECT_FALSE(ball->SpellAttackInfo.PerformKnockback());
    EXPECT_FALSE(Shown(*original)) << "the template is left alone";
}

} // namespace protector_ball_test
