/*
 * Checks how the manager loads a list of stats, refreshes them and reports them, and how event
 * stats fire through it at the end of a frame. Load runs the loading routine, after which the
 * manager can be found as a service; several tests depend on what happens before that point. A
 * full refresh clears the modifiers and then asks the owners to apply theirs again, which the
 * Owner helper answers. Signal order is read from the inherited log.
 */
#include "combat/units/DynamicAttributesManager.h"

#include "combat/units/TriggerDynamicAttribute.h"

#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "tests/combat/units/StatTest.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Type = FloatAttributeModifierType;

// An owner of modifiers: while active it applies its modifiers again whenever the service asks.
class Owner {
public:
    // Subscribes and also applies at once, so the modifiers are there before any refresh is
    // requested.
    Owner(std::string ownerId, DynamicAttributesManager& manager, std::shared_ptr<FloatDynamicAttribute> number,
          std::shared_ptr<IntDynamicAttribute> count)
        : id(std::move(ownerId)), _manager(manager), _number(std::move(number)), _count(std::move(count)) {
        // The callback holds this object's address, so an Owner must stay in place while it is
        // subscribed.
        _manager.AttributeRefreshRequested.AddListener(Callback());
        Apply();
    }
    // The manager outlives the owners in these tests, so the subscription must not outlast the
    // object. After an explicit Stop this is a second removal, with nothing left to remove.
    ~Owner() { Stop(); }
    // An equal callback built afresh identifies the subscription. The modifiers already set stay
    // on the stats until the next full refresh.
    void Stop() { _manager.AttributeRefreshRequested.RemoveListener(Callback()); }
    void Apply() {
        _number->SetModifier(id, 10, Type::Percentage);
        _count->SetModifier(id, 1);
    }

    std::string id;

private:
    base::signals::Signal<>::Callback Callback() {
        return base::signals::Signal<>::Callback::Bind(this, &Owner::Apply);
    }
    DynamicAttributesManager& _manager;
    std::shared_ptr<FloatDynamicAttribute> _number;
    std::shared_ptr<IntDynamicAttribute> _count;
};

class DynamicAttributesManagerTest : public StatTest {
protected:
    DynamicAttributesManagerTest() {
        damage = FloatStat(10, "Damage");
        projectiles = IntStat(1, "Projectiles");
        initialSkill = BoolStat(false, BoolAttributeEvaluation::Any, "InitialSkill");
        event = engine::Asset::CreateInstance<TriggerDynamicAttribute>();
        event->SetName("OnKill");
        list = engine::Asset::CreateInstance<DynamicAttributesList>();
        // The order matters: the tests expect signals and statistics to follow it.
        list->Definitions() = {damage, projectiles, initialSkill, event};
        manager = engine::SceneObject::Create("Stats")->AddComponent<DynamicAttributesManager>();
        manager->dynamicAttributesList = list;
    }
    void Load() {
        manager->StartRoutine(manager->LoadingRoutine());
        // One frame is enough for the routine to finish, so a test can use the service right after
        // Load.
        driver.Step();
    }
    // Writes "<name>:<what>" into the log on the stat's immediate signal.
    void Record(const std::shared_ptr<ADynamicAttribute>& stat) {
        // The name is copied into the listener, giving entries such as changed:Damage.
        stat->ValueChanged.AddListener(base::signals::Signal<>::Callback::FromLambda(
            [this, name = stat->Name()] { log.push_back("changed:" + name); }));
    }

    std::shared_ptr<TestFloatStat> damage;
    std::shared_ptr<TestIntStat> projectiles;
    std::shared_ptr<TestBoolStat> initialSkill;
    std::shared_ptr<TriggerDynamicAttribute> event;
    std::shared_ptr<DynamicAttributesList> list;
    DynamicAttributesManager* manager = nullptr;
};

TEST_F(DynamicAttributesManagerTest, LoadingRefreshesEveryStatInListOrderThenRegistersTheService) {
    // Recording starts before loading, so the log shows the refresh that loading itself does, the
    // event stat included.
    for (const auto& stat : list->Definitions()) Record(stat);
    EXPECT_EQ(Service<DynamicAttributesManager>(), nullptr);
    Load();
    EXPECT_EQ(log, (engine::test::EventLog{"changed:Damage", "changed:Projectiles", "changed:InitialSkill",
                                           "changed:OnKill"}));
    EXPECT_EQ(damage->CurrentValue(), 10.0f);
    EXPECT_EQ(projectiles->CurrentValue(), 1);
    EXPECT_EQ(Service<DynamicAttributesManager>(), manager);
    EXPECT_EQ(manager->AllDynamicAttributes(), list->Definitions());
}

TEST_F(DynamicAttributesManagerTest, TheGameHavingLoadedRunsTheFullRefreshOnlyOnceTheServiceHasLoaded) {
    DispatchCounter requested(manager->AttributeRefreshRequested);
    // Set before loading to show that loading refreshes values but keeps modifiers: 10 + 5 gives
    // 15 below. The second GameLoaded clears it and brings back 10.
    damage->SetModifier("stale", 5, Type::Flat);
    Game::GameLoaded().Dispatch();
    EXPECT_EQ(requested.count, 0);
    Load();
    EXPECT_EQ(damage->CurrentValue(), 15.0f);
    Game::GameLoaded().Dispatch();
    EXPECT_EQ(requested.count, 1);
    EXPECT_EQ(damage->CurrentValue(), 10.0f);
}

TEST_F(DynamicAttributesManagerTest, TheFullRefreshClearsInListOrderBeforeAskingTheOwnersOnce) {
    Load();
    // Recording starts after Load here, so that the signals of loading stay out of the comparison.
    for (const auto& stat : list->Definitions()) Record(stat);
    manager->AttributeRefreshRequested.AddListener(
        base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("requested"); }));
    manager->RequestAllAttributesRefresh();
    // The three value stats signal even with no modifier to clear. The event stat does not, unlike
    // during loading.
    EXPECT_EQ(log,
              (engine::test::EventLog{"changed:Damage", "changed:Projectiles", "changed:InitialSkill", "requested"}));
}

TEST_F(DynamicAttributesManagerTest, AfterTheFullRefreshEachStatHoldsExactlyTheActiveOwnersModifiers) {
    Load();
    Owner sword("Weapon", *manager, damage, projectiles);
    Owner talent("Talent 'might'", *manager, damage, projectiles);
    Owner skill("Skill 'rage'", *manager, damage, projectiles);
    // The percentages are summed, not compounded: 10 * 1.3 = 13, where three separate steps of 10
    // % would give 13.31. The count is 1 + 3 = 4.
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 13.0f);
    EXPECT_EQ(projectiles->CurrentValue(), 4);

    talent.Stop();
    // The refresh is what removes the stopped owner's share: the two still subscribed give 10 *
    // 1.2 = 12 and 1 + 2 = 3.
    manager->RequestAllAttributesRefresh();
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 12.0f);
    EXPECT_EQ(projectiles->CurrentValue(), 3);
    float value = 0;
    EXPECT_FALSE(damage->TryGetValueModifier(talent.id, value, Type::Percentage));
    EXPECT_TRUE(damage->TryGetValueModifier(skill.id, value, Type::Percentage));
}

TEST_F(DynamicAttributesManagerTest, WithNoOwnerTheFullRefreshLeavesEveryStatAtItsBase) {
    Load();
    // These are set directly with no listener behind them, so nothing puts them back after the
    // clearing.
    damage->SetModifier("a", 50, Type::Percentage);
    projectiles->SetModifier("b", 2);
    initialSkill->SetModifier("c", true);
    manager->RequestAllAttributesRefresh();
    EXPECT_EQ(damage->CurrentValue(), 10.0f);
    EXPECT_EQ(projectiles->CurrentValue(), 1);
    EXPECT_FALSE(initialSkill->CurrentValue());
}

TEST_F(DynamicAttributesManagerTest, StatisticsHaveALineForEachFloatAndBoolStatOnly) {
    Load();
    list->Definitions() = {damage, projectiles};
    EXPECT_EQ(manager->GetAttributeStatistics(), (std::vector<std::string>{"Damage=10"}));
    // The list is swapped after loading and the statistics follow it, in its new order. Integer
    // and event stats get no line, a whole float prints without decimals and a bool prints as
    // True.
    list->Definitions() = {projectiles, event, initialSkill, damage};
    damage->SetModifier("x", 2.5f, Type::Flat);
    initialSkill->SetModifier("y", true);
    EXPECT_EQ(manager->GetAttributeStatistics(), (std::vector<std::string>{"InitialSkill=True", "Damage=12.5"}));
}

TEST_F(DynamicAttributesManagerTest, AnEventStatTriggeredForTheEndOfTheFrameFiresOncePerCallThen) {
    Load();
    DispatchCounter triggered(event->Triggered);
    // Two calls in one frame are kept apart and not merged. Both wait for the end of the frame,
    // and the further step below shows that nothing is fired again.
    event->TriggerOnEOF();
    event->TriggerOnEOF();
    EXPECT_EQ(triggered.count, 0);
    driver.Step();
    EXPECT_EQ(triggered.count, 2);
    driver.Step();
    EXPECT_EQ(triggered.count, 2);
}

TEST_F(DynamicAttributesManagerTest, WithoutTheServiceAnEndOfFrameTriggerIsReportedAndDropped) {
    engine::LogCapture captured;
    DispatchCounter triggered(event->Triggered);
    // Load was not called, so there is no service to hold the trigger. The frame after it shows
    // that the trigger is not merely late, and the message names the stat.
    event->TriggerOnEOF();
    driver.Step();
    EXPECT_EQ(triggered.count, 0);
    EXPECT_TRUE(captured.Contains("OnKill"));
}

TEST_F(DynamicAttributesManagerTest, AServiceWithoutAListLoadsEmptyAndSaysSo) {
    // Removed before loading. The message names the scene object, and the refresh and the
    // statistics then work on an empty set.
    manager->dynamicAttributesList = nullptr;
    engine::LogCapture captured;
    Load();
    EXPECT_TRUE(captured.Contains("Stats"));
    EXPECT_TRUE(manager->AllDynamicAttributes().empty());
    manager->RequestAllAttributesRefresh();
    EXPECT_TRUE(manager->GetAttributeStatistics().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
