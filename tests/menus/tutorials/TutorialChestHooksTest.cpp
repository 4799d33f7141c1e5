/*
 * Drives chest slots through empty, closed, running and claimable, and checks that three tutorial
 * conditions and the slot reference agree with them at each stage. Chests are put into the save
 * data, a timer is started on a slot, and a manual clock moves time, with a driver step after the
 * timer or the clock has changed. The conditions are members of the fixture, so a rule set on one
 * stays until it is changed.
 */
#include "menus/tutorials/TimedChestState.h"
#include "menus/tutorials/TutorialConditions.h"
#include "menus/tutorials/TutorialTimedChestSlotReference.h"

#include "tests/meta/timedchests/TimedChestsFixture.h"

#include "meta/timedchests/ChestSlotController.h"

#include "economy/timers/BaseTimerController.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// Four timed slots P0..P3 over the timed chest service, on a clock that moves by hand.
class TutorialChestHooksTest : public TimedChestsFixture {
protected:
    TutorialChestHooksTest()
        : clock(UseManualTimers(DateTime(2026, 3, 2, 12, 0, 0, base::runtime::DateTimeKind::Utc))) {
        for (const auto& offer : generator->chestOffers) offer->UnlockTime = 3600;
    }
    // The world is reset first, while the manual clock is still in place; the clock is static
    // state and would otherwise reach into later tests.
    ~TutorialChestHooksTest() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }

    void MakeSlots() {
        StartChests();
        for (int position = 0; position < 4; ++position) {
            engine::SceneObject* object = engine::SceneObject::Create("Slot" + std::to_string(position));
            // Inactive until prefix, position and timer are set, so that start-up code run on
            // activation finds the whole setup. Prefix "P" with position 1 matches the chest
            // registered as "P1".
            object->SetActive(false);
            auto* slot = object->AddComponent<ChestSlotController>();
            slot->Prefix = "P";
            slot->Position = position;
            engine::SceneObject* timer = engine::SceneObject::Create("Timer");
            timer->GetTransform()->SetParent(object->GetTransform());
            slot->chestTimer = timer->AddComponent<BaseTimerController>();
            object->SetActive(true);
            slots.push_back(slot);
        }
        driver.Step();
    }
    void Wait(double seconds) {
        clock->Advance(TimeSpan::FromSeconds(seconds));
        driver.Step();
    }
    static engine::SceneObject* Reference(TimedChestState state) {
        auto reference = engine::Asset::CreateInstance<TutorialTimedChestSlotReference>();
        reference->targetChestSlot = state;
        return reference->GetValue();
    }
    engine::SceneObject* Slot(int position) const {
        return slots[static_cast<std::size_t>(position)]->GetSceneObject();
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::vector<ChestSlotController*> slots;
    TimedChestsInSlotsCountCondition count;
    AllTimedChestsClosedCondition allClosed;
    AnyTimedChestReadyToOpenCondition anyReady;
};

TEST_F(TutorialChestHooksTest, WithoutTheChestServiceTheConditionsFailAndNoSlotIsFound) {
    // A count of 0 would meet "at most 0", so false here proves that a missing service fails the
    // condition instead of counting as no chests.
    count.activationRule = ComparisonActivationRule::LessOrEqualsTo;
    count.activationVal = 0;
    EXPECT_FALSE(count.Evaluate());
    // Under IsFalse a plain "not all closed" would pass, so false again means that there was
    // nothing to evaluate.
    allClosed.activationRule = BoolActivationRule::IsFalse;
    EXPECT_FALSE(allClosed.Evaluate());
    EXPECT_FALSE(anyReady.Evaluate());
    EXPECT_EQ(Reference(TimedChestState::Empty), nullptr);
}

TEST_F(TutorialChestHooksTest, TheConditionsAndTheSlotReferenceFollowTheChestsThroughTheirStates) {
    MakeSlots();
    count.activationRule = ComparisonActivationRule::EqualsTo;
    struct Expect {
        int chests;
        bool allClosed, anyReady;
        int empty, closed, running, claimable; // the slot found for each state, -1 for none
    };
    const auto check = [&](const char* when, const Expect& e) {
        SCOPED_TRACE(when);
        count.activationVal = e.chests;
        EXPECT_TRUE(count.Evaluate());
        EXPECT_EQ(allClosed.Evaluate(), e.allClosed);
        EXPECT_EQ(anyReady.Evaluate(), e.anyReady);
        const struct {
            TimedChestState state;
            int slot;
        } found[] = {{TimedChestState::Empty, e.empty},
                     {TimedChestState::Closed, e.closed},
                     {TimedChestState::Running, e.running},
                     {TimedChestState::Claimable, e.claimable}};
        for (const auto& f : found)
            EXPECT_EQ(Reference(f.state), f.slot < 0 ? nullptr : Slot(f.slot)) << static_cast<int>(f.state);
    };
    // With no chest at all "all closed" holds, as there is none that breaks it, and the first
    // empty slot is P0.
    check("no chest", {0, true, false, 0, -1, -1, -1});

    Save().RegisterChestOffer("P0", "Small");
    Save().RegisterChestOffer("P1", "Medium");
    // P0 and P1 hold closed chests while P2 and P3 are free; the reference gives the lowest
    // position of each kind, 0 and 2.
    check("two closed chests", {2, true, false, 2, 0, -1, -1});

    slots[1]->ChestTimer()->StartTimer(60.0f);
    driver.Step();
    check("the second runs", {2, false, false, 2, 0, 1, -1});

    // One second past the 60 second timer, P1 moves from running to claimable; it still counts as
    // a chest but not as a closed one.
    Wait(61);
    check("the second is ready", {2, false, true, 2, 0, -1, 1});

    // A value outside the four states used above finds no slot.
    EXPECT_EQ(Reference(static_cast<TimedChestState>(7)), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
