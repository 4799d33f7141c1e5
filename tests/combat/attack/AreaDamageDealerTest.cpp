#include "combat/attack/AreaDamageDealer.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/attack/AttackManager.h"
#include "combat/attack/HitModifier.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/RigidbodyType2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kUnitLayer = 3;

// Adds to the attack of every hit it sees, and counts them.
class BoostModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D*, AttackInfo& attackInfo) override {
        attackInfo.SetAdditiveDamage(attackInfo.AdditiveDamage() + 5.0f);
        ++seen;
    }
    int seen = 0;
};

class AreaDamageDealerTest : public UnitFixture {
protected:
    AreaDamageDealerTest() {
        engine::SceneObject::Create("Attacks")->AddComponent<AttackManager>();
        owner = MakeUnitWithHealth(100.0f);
        engine::SceneObject* areaObject = engine::SceneObject::Create("Touch");
        areaObject->GetTransform()->SetParent(owner->GetTransform(), false);
        engine::ConstructionBatch batch;
        ownCollider = areaObject->AddComponent<engine::BoxCollider2D>();
        ownCollider->SetEnabled(false);
        area = areaObject->AddComponent<AreaDamageDealer>();
        area->collisionMask = engine::LayerMask(1 << kUnitLayer);
        area->AttackInfo().SetBaseDamage(10.0f);
    }

    // A unit standing on the unit layer, with the collider the area meets.
    std::pair<TestUnit*, engine::Collider2D*> Victim() {
        TestUnit* unit = MakeUnitWithHealth(1000.0f);
        unit->GetSceneObject()->SetLayer(kUnitLayer);
        return {unit, unit->GetSceneObject()->AddComponent<engine::BoxCollider2D>()};
    }

    static std::vector<float> Times(const TestUnit& unit, float since) {
        std::vector<float> out;
        for (const TestUnit::Hit& hit : unit.hits) out.push_back(hit.time - since);
        return out;
    }

    TestUnit* owner = nullptr;
    AreaDamageDealer* area = nullptr;
    engine::Collider2D* ownCollider = nullptr;
};

TEST_F(AreaDamageDealerTest, ItStartsAsAnEnabledTouchTriggerThatGoesOffWhenItsOwnerPreparesToDie) {
    EXPECT_FLOAT_EQ(area->attackDelay, 1.0f);
    EXPECT_FALSE(area->AttackInfo().PerformKnockback());
    EXPECT_EQ(area->AttackInfo().AttackStyle(), AttackStyle::Touch);
    EXPECT_EQ(area->Owner(), owner);
    EXPECT_TRUE(ownCollider->IsTrigger());
    EXPECT_TRUE(ownCollider->Enabled());
    owner->UnitPreparedToDie.Dispatch();
    EXPECT_FALSE(ownCollider->Enabled());
}

TEST_F(AreaDamageDealerTest, WithoutHitOnStayAUnitInsideIsHitOnceOnEntry) {
    auto [victim, collider] = Victim();
    area->OnTriggerEnter2D(collider);
    driver.Run(150);
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_FLOAT_EQ(victim->hits[0].info.Damage(), 10.0f);
    EXPECT_FALSE(victim->hits[0].info.PerformKnockback());
}

TEST_F(AreaDamageDealerTest, WithHitOnStayAUnitAloneInsideIsHitEveryDelay) {
    area->hitOnStay = true;
    auto [victim, collider] = Victim();
    driver.Step();
    const float start = engine::Time::TimeSinceStart();
    area->OnTriggerEnter2D(collider);
    while (engine::Time::TimeSinceStart() < start + 2.5f) driver.Step();
    const std::vector<float> times = Times(*victim, start);
    ASSERT_EQ(times.size(), 3u);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], static_cast<float>(i), 0.025f) << i;

    area->OnTriggerExit2D(collider);
    while (engine::Time::TimeSinceStart() < start + 4.5f) driver.Step();
    EXPECT_EQ(victim->hits.size(), 3u) << "a unit that left is no longer hit";
}

TEST_F(AreaDamageDealerTest, AUnitWalkingIntoTheAreaInASteppedWorldIsHitOnEntryAndWhileItStays) {
    struct Case {
        bool hitOnStay;
        std::vector<float> times;
    };
    for (const Case& c : {Case{false, {0.0f}}, Case{true, {0.0f, 1.0f, 2.0f}}}) {
        SCOPED_TRACE(c.hitOnStay ? "hit on stay" : "entry only");
        area->hitOnStay = c.hitOnStay;
        TestUnit* victim = Victim().first;
        victim->GetTransform()->SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
        auto* body = victim->GetSceneObject()->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        driver.Run(3);
        ASSERT_TRUE(victim->hits.empty()) << "out of reach";

        body->MovePosition({0.2f, 0.0f});
        while (victim->hits.empty()) {
            ASSERT_LT(engine::Time::TimeSinceStart(), 100.0f) << "never entered";
            driver.Step();
        }
        const float entered = victim->hits[0].time;
        while (engine::Time::TimeSinceStart() < entered + 2.5f) driver.Step();
        const std::vector<float> times = Times(*victim, entered);
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 0.025f) << i;

        body->MovePosition({5.0f, 0.0f});
        driver.Run(100);
        EXPECT_EQ(victim->hits.size(), c.times.size()) << "a unit that walked out is no longer hit";
        EXPECT_EQ(area->TriggersInside(), 0u);
        engine::Object::DestroyImmediate(victim->GetSceneObject());
    }
}

TEST_F(AreaDamageDealerTest, CollidersOutsideTheMaskAreIgnored) {
    auto [victim, collider] = Victim();
    victim->GetSceneObject()->SetLayer(kUnitLayer + 1);
    area->OnTriggerEnter2D(collider);
    EXPECT_TRUE(victim->hits.empty());
    EXPECT_EQ(area->TriggersInside(), 0u);
}

TEST_F(AreaDamageDealerTest, OnlyModifiersRunsTheModifiersWithoutDamage) {
    auto boost = std::make_shared<BoostModifier>();
    area->hitModifiers = {boost};
    area->onlyModifiers = true;
    auto [victim, collider] = Victim();
    area->OnTriggerEnter2D(collider);
    EXPECT_EQ(boost->seen, 1);
    EXPECT_TRUE(victim->hits.empty());
}

TEST_F(AreaDamageDealerTest, ModifiersChangeEachHitOnlyNotTheAreasAttack) {
    area->hitOnStay = true;
    area->hitModifiers = {std::make_shared<BoostModifier>()};
    auto [victim, collider] = Victim();
    area->OnTriggerEnter2D(collider);
    driver.Run(160);
    ASSERT_EQ(victim->hits.size(), 4u);
    for (const TestUnit::Hit& hit : victim->hits) EXPECT_FLOAT_EQ(hit.info.Damage(), 15.0f);
    EXPECT_FLOAT_EQ(area->AttackInfo().AdditiveDamage(), 0.0f);
}

TEST_F(AreaDamageDealerTest, AColliderDestroyedInsideIsSkipped) {
    area->hitOnStay = true;
    auto [gone, goneCollider] = Victim();
    auto [stays, staysCollider] = Victim();
    area->OnTriggerEnter2D(goneCollider);
    area->OnTriggerEnter2D(staysCollider);
    engine::Object::DestroyImmediate(goneCollider);
    driver.Run(60);
    EXPECT_EQ(gone->hits.size(), 1u) << "its entry only";
    EXPECT_EQ(stays->hits.size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
