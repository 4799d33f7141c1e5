/*
 * Pins down how effects are held, ordered, fired and expired by a container, by a group of
 * containers and by a proxy that keeps them in a save object's list. An effect tells its holders
 * when it changes or expires; they remove an expired one and announce an update, which a group
 * passes on as its own. Activating a trigger through the group fires the matching effects of its
 * members in priority order and then counts down their uses. The flag given when adding or
 * removing decides whether that step is announced, so tests pass false to keep their own setup out
 * of the counts.
 */
#include "tests/visuals/effects/TestEffects.h"

#include "visuals/effects/EffectContainer.h"
#include "visuals/effects/EffectContainerGroup.h"
#include "visuals/effects/EffectContainerProxy.h"
#include "visuals/effects/EffectTriggerDefinition.h"
#include "visuals/effects/IEffectDataContainer.h"

#include "core/data/PriorityList.h"
#include "core/data/TempPriorityList.h"

#include "engine/assets/Asset.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using EffectPtr = std::shared_ptr<IEffect>;

// Counts a container's update announcements and who made them.
struct Announcements {
    int count = 0;
    // Kept for comparing addresses, which tells a group's own announcement from one made by its
    // member.
    const IReadonlyEffectContainer* last = nullptr;
    void On(IReadonlyEffectContainer& container) {
        ++count;
        last = &container;
    }
    void Listen(IReadonlyEffectContainer& container) {
        // The event is bound to this object's address, so the object has to stay where it is while
        // the container can still announce.
        container.AddOnEffectsUpdatedEvent(IReadonlyEffectContainer::UpdatedEvent::Bind(this, &Announcements::On));
    }
};

std::vector<std::string> Names(const APriorityList<EffectPtr>& list) {
    std::vector<std::string> names;
    // The cast is to a reference, so a list holding another kind of effect throws std::bad_cast
    // instead of yielding a wrong name.
    for (const auto& effect : list) names.push_back(dynamic_cast<const TestTriggerEffect&>(*effect).Name);
    return names;
}

class EffectContainerTest : public engine::test::EngineTest {
protected:
    // Neither definition is given any values, so the tests can tell the two apart just by their
    // being separate instances.
    std::shared_ptr<EffectTriggerDefinition> burning = engine::Asset::CreateInstance<EffectTriggerDefinition>();
    std::shared_ptr<EffectTriggerDefinition> frozen = engine::Asset::CreateInstance<EffectTriggerDefinition>();

    // Builds an effect that reacts to the burning trigger and expires after the given number of
    // uses. Each call makes its own trigger list and use counter, so two effects do not count down
    // together.
    std::shared_ptr<TestTriggerEffect> TriggerEffect(std::string name, std::uint8_t priority, std::int16_t uses) {
        auto effect = TestTriggerEffect::Make(std::move(name), priority);
        effect->SetTriggers(std::make_shared<ITriggerEffect::TriggerList>(ITriggerEffect::TriggerList{burning}));
        effect->SetExpirationMods(Expirations({std::make_shared<UseCountEffectExpiration>(uses)}));
        return effect;
    }
};

TEST_F(EffectContainerTest, EffectsComeOutInPriorityOrderAlsoAcrossTheMembersOfAGroup) {
    auto first = std::make_shared<EffectContainer>();
    first->AddEffect(TestTriggerEffect::Make("five", 5), false);
    first->AddEffect(TestTriggerEffect::Make("one", 1), false);
    EXPECT_EQ(Names(first->GetEffects()), (std::vector<std::string>{"one", "five"}));

    auto second = std::make_shared<EffectContainer>();
    second->AddEffect(TestTriggerEffect::Make("three", 3), false);
    second->AddEffect(TestTriggerEffect::Make("zero", 0), false);
    EffectContainerGroup group;
    group.AddEffectContainer(first, false);
    group.AddEffectContainer(second, false);
    // Joining the members' lists would give one, five, zero, three. The expected order therefore
    // needs a merge by priority across the members, where the lower number comes first.
    EXPECT_EQ(Names(group.GetEffects()), (std::vector<std::string>{"zero", "one", "three", "five"}));
    // A list the caller gives collects into what it holds already.
    PriorityList<EffectPtr> collected{TestTriggerEffect::Make("two", 2)};
    group.GetEffects(collected);
    EXPECT_EQ(Names(collected), (std::vector<std::string>{"zero", "one", "two", "three", "five"}));
}

TEST_F(EffectContainerTest, QueriesFilterByKindAndTriggerAndAnEmptyContainerLeavesTheListAlone) {
    EffectContainer container;
    EXPECT_FALSE(container.HasEffects());
    EXPECT_FALSE(container.ContainsEffect<TestTriggerEffect>());
    PriorityList<EffectPtr> untouched{TestTriggerEffect::Make("kept", 1)};
    // The query hands back the very list it was given, which lets a caller chain on the result as
    // the filtered queries below do.
    EXPECT_EQ(&container.GetEffects(untouched), &untouched);
    EXPECT_EQ(untouched.Count(), 1);

    auto burns = TriggerEffect("burns", 2, 1);
    auto plain = TestTriggerEffect::Make("plain", 1);
    auto stat = std::make_shared<TestStatEffect>();
    container.AddEffect(burns, false);
    container.AddEffect(plain, false);
    container.AddEffect(stat, false);
    EXPECT_TRUE(container.HasEffects());
    EXPECT_TRUE(container.ContainsEffect<TestStatEffect>());
    PriorityList<std::shared_ptr<TestTriggerEffect>> triggers;
    // Filtering by kind looks at the type alone: the plain effect counts although it has no
    // triggers, and the stat effect does not.
    EXPECT_EQ(container.GetFilteredEffects<TestTriggerEffect>(triggers).Count(), 2);
    PriorityList<std::shared_ptr<TestTriggerEffect>> firing;
    // The trigger narrows the result further, and the plain effect drops out because it carries no
    // trigger at all.
    container.GetFilteredTriggerEffects<TestTriggerEffect>(burning.get(), firing);
    ASSERT_EQ(firing.Count(), 1);
    EXPECT_EQ(firing[0], burns);
    PriorityList<std::shared_ptr<TestTriggerEffect>> none;
    EXPECT_EQ(container.GetFilteredTriggerEffects<TestTriggerEffect>(frozen.get(), none).Count(), 0);
    PriorityList<EffectPtr> stats;
    // The first type selects the effects and the second is the element type of the list, so stat
    // effects can be gathered as general ones.
    container.CastFilteredEffects<AIntStatEffect, IEffect>(stats);
    ASSERT_EQ(stats.Count(), 1);
    EXPECT_EQ(stats[0], stat);
}

TEST_F(EffectContainerTest, ATurnCountsDownOnlyWithATurnExpirationAndExpiresBelowOne) {
    EffectContainer container;
    Announcements announced;
    announced.Listen(container);
    auto uses = TriggerEffect("uses", 1, 3);
    container.AddEffect(uses, false);
    // This effect has a use counter but no turn counter, so a passing turn neither lowers its 3
    // uses nor causes an announcement.
    EXPECT_FALSE(uses->OnTurnIncrement());
    EXPECT_EQ(uses->GetExpirationMod<UseCountEffectExpiration>()->RemainingUses, 3);
    EXPECT_EQ(announced.count, 0);

    auto turns = TestTriggerEffect::Make("turns", 1);
    // Starting from 0, the turn lowers the counter to -1. That is below one, so the effect expires
    // in the same call.
    turns->SetExpirationMods(Expirations({std::make_shared<TurnsEffectExpiration>(std::int16_t{0})}));
    int expired = 0;
    struct Counter {
        // The total lives outside the handler, which just holds a pointer to it, so the test can
        // read it directly.
        int* count;
        void On(IEffect&) { ++*count; }
    } counter{&expired};
    turns->AddOnExpiredEvent(IEffect::EffectEvent::Bind(&counter, &Counter::On));
    container.AddEffect(turns, false);
    EXPECT_TRUE(turns->OnTurnIncrement());
    EXPECT_EQ(turns->GetExpirationMod<TurnsEffectExpiration>()->RemainingTurns, -1);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Names(container.GetEffects()), (std::vector<std::string>{"uses"}));
    // The single announcement comes from the expired effect leaving the container; both additions
    // were made quietly.
    EXPECT_EQ(announced.count, 1);
}

TEST_F(EffectContainerTest, TheLowestCounterStaysExpiredInsteadOfWrapping) {
    auto turns = TestTriggerEffect::Make("turns", 1);
    // This is the lowest value of a 16-bit counter. Lowering it by one would wrap to 32767 and
    // bring an expired effect back for thousands of turns.
    turns->SetExpirationMods(Expirations({std::make_shared<TurnsEffectExpiration>(std::int16_t{-32768})}));
    EXPECT_TRUE(turns->OnTurnIncrement());
    EXPECT_EQ(turns->GetExpirationMod<TurnsEffectExpiration>()->RemainingTurns, -32768);
}

TEST_F(EffectContainerTest, ALastUseFiresOnceThenTheEffectLeavesItsContainerWhichAnnouncesIt) {
    auto container = std::make_shared<EffectContainer>();
    auto other = std::make_shared<EffectContainer>();
    EffectContainerGroup group;
    group.AddEffectContainer(container, false);
    group.AddEffectContainer(other, false);
    Announcements containerAnnounced, groupAnnounced;
    containerAnnounced.Listen(*container);
    groupAnnounced.Listen(group);

    std::vector<std::string> log;
    auto once = TriggerEffect("once", 2, 1);
    auto twice = TriggerEffect("twice", 1, 2);
    auto elsewhere = TestTriggerEffect::Make("elsewhere", 0);
    // Replaces the triggers with the frozen one, so this effect must stay silent even though its
    // priority 0 would put it first.
    elsewhere->SetTriggers(std::make_shared<ITriggerEffect::TriggerList>(ITriggerEffect::TriggerList{frozen}));
    for (auto* effect : {once.get(), twice.get(), elsewhere.get()}) effect->Log = &log;
    container->AddEffect(once, false);
    other->AddEffect(twice, false);
    other->AddEffect(elsewhere, false);

    group.ActivateTriggerEffects<TestTriggerEffect>(burning, std::any(7), {});
    // The effect with two uses fires first because its priority is 1 against 2, although its
    // container joined the group later.
    EXPECT_EQ(log, (std::vector<std::string>{"twice", "once"}));
    EXPECT_EQ(once->Triggered, 1);
    EXPECT_FALSE(container->HasEffects());
    EXPECT_EQ(containerAnnounced.count, 1);
    EXPECT_EQ(containerAnnounced.last, container.get());
    // The one update is the spent effect leaving its container. Counting the other effect down
    // from 2 uses to 1 is not announced, or the group would have passed on a second update.
    EXPECT_EQ(groupAnnounced.count, 1);
    EXPECT_EQ(groupAnnounced.last, &group);
    EXPECT_EQ(twice->GetExpirationMod<UseCountEffectExpiration>()->RemainingUses, 1);

    // This firing takes the last use of the remaining burning effect, while the one already spent
    // is no longer found.
    group.ActivateTriggerEffects<TestTriggerEffect>(burning, {}, {});
    EXPECT_EQ(once->Triggered, 1);
    EXPECT_EQ(Names(group.GetEffects()), (std::vector<std::string>{"elsewhere"}));
}

TEST_F(EffectContainerTest, TheBorrowedListGoesBackToItsPoolWhenAHandlerThrows) {
    auto container = std::make_shared<EffectContainer>();
    EffectContainerGroup group;
    group.AddEffectContainer(container, false);
    auto refusing = TriggerEffect("refusing", 1, 5);
    container->AddEffect(refusing, false);
    // A first activation that succeeds leaves the borrowed list in the pool and lowers the uses
    // from 5 to 4. The count taken next therefore includes that list.
    group.ActivateTriggerEffects<TestTriggerEffect>(burning, {}, {});
    auto& pool = TempPriorityList<EffectPtr>::Pool();
    const std::size_t cached = pool.CachedCount();
    refusing->Throws = true;
    EXPECT_THROW(group.ActivateTriggerEffects<TestTriggerEffect>(burning, {}, {}), std::runtime_error);
    // An equal count shows that the list was returned while the exception passed through; a lost
    // one would leave the pool one short.
    EXPECT_EQ(pool.CachedCount(), cached);
    EXPECT_EQ(refusing->GetExpirationMod<UseCountEffectExpiration>()->RemainingUses, 4)
        << "the use is not counted for a firing that failed";
}

TEST_F(EffectContainerTest, RemovingAnAbsentEffectAnswersFalseAndAnnouncesNothing) {
    EffectContainer container;
    Announcements announced;
    announced.Listen(container);
    auto absent = TestTriggerEffect::Make("absent", 1);
    // Announcing is asked for here, yet a removal that finds nothing has no change to report.
    EXPECT_FALSE(container.RemoveEffect(*absent, true));
    auto held = TestTriggerEffect::Make("held", 1);
    container.AddEffect(held, true);
    EXPECT_EQ(announced.count, 1);
    EXPECT_FALSE(container.RemoveEffect(*absent, true));
    EXPECT_EQ(announced.count, 1);
    // Success and announcement are separate: the effect is removed and the answer is true, but the
    // flag keeps it quiet.
    EXPECT_TRUE(container.RemoveEffect(*held, false));
    EXPECT_EQ(announced.count, 1);
    // No longer held, its changes are not the container's.
    held->Change();
    EXPECT_EQ(announced.count, 1);
    EXPECT_THROW(container.AddEffect(nullptr, true), std::invalid_argument);
}

TEST_F(EffectContainerTest, AnEffectHeldTwiceLeavesTwiceAndChangesAreAnnounced) {
    EffectContainer container;
    Announcements announced;
    announced.Listen(container);
    auto effect = TriggerEffect("twice held", 1, 1);
    // Adding the same effect again is not ignored. It makes a second entry, and the container then
    // hears the effect twice.
    container.AddEffect(effect, false);
    container.AddEffect(effect, false);
    effect->Change();
    EXPECT_EQ(announced.count, 2);
    EXPECT_TRUE(effect->OnEffectApplied());
    EXPECT_FALSE(container.HasEffects());
    // The change was announced once per entry, which makes 2. The last use then removes the
    // entries one by one with an announcement each, which makes 4.
    EXPECT_EQ(announced.count, 4);
}

TEST_F(EffectContainerTest, ACopyCountsDownApartFromItsSourceAndKeepsItsValues) {
    auto source = TriggerEffect("source", 9, 2);
    // Replaces the helper's single counter with one for uses and one for turns, so both kinds are
    // tested for being copied.
    source->SetExpirationMods(Expirations({std::make_shared<UseCountEffectExpiration>(std::int16_t{2}),
                                           std::make_shared<TurnsEffectExpiration>(std::int16_t{3})}));
    auto copy = std::dynamic_pointer_cast<TestTriggerEffect>(source->GetCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ItemPriority(), 9);
    // The lists must be different objects with equal contents; sharing one would let a change to
    // the copy's triggers reach the source.
    ASSERT_NE(copy->Triggers(), source->Triggers());
    EXPECT_EQ(*copy->Triggers(), *source->Triggers());
    EXPECT_NE(copy->ExpirationMods(), source->ExpirationMods());
    copy->OnTurnIncrement();
    copy->OnEffectApplied();
    // The copy's turns went from 3 to 2, while the source still has its 3 turns and 2 uses.
    EXPECT_EQ(copy->GetExpirationMod<TurnsEffectExpiration>()->RemainingTurns, 2);
    EXPECT_EQ(source->GetExpirationMod<TurnsEffectExpiration>()->RemainingTurns, 3);
    EXPECT_EQ(source->GetExpirationMod<UseCountEffectExpiration>()->RemainingUses, 2);
    // A source without lists leaves the target's own.
    auto bare = TestTriggerEffect::Make("bare", 4);
    // The priority is overwritten with 4, but the source's missing lists must not wipe out the
    // triggers and counters that the target has.
    bare->CopyValuesTo(*copy);
    EXPECT_EQ(copy->ItemPriority(), 4);
    EXPECT_EQ(copy->GetExpirationMod<TurnsEffectExpiration>()->RemainingTurns, 2);
    EXPECT_TRUE(copy->HasTriggers());
}

TEST_F(EffectContainerTest, ADisposedEffectLeavesEveryContainerAndDropsItsExpirations) {
    EffectContainer first, second;
    Announcements announced;
    announced.Listen(first);
    auto effect = TriggerEffect("disposed", 1, 3);
    first.AddEffect(effect, false);
    second.AddEffect(effect, false);
    effect->Dispose();
    EXPECT_FALSE(first.HasEffects());
    EXPECT_FALSE(second.HasEffects());
    // Both containers lose the effect, but the listener is attached to the first alone and so
    // counts one update.
    EXPECT_EQ(announced.count, 1);
    EXPECT_EQ(effect->ExpirationMods(), nullptr);
    // The expirations are gone after disposal, so applying the effect has no counter to spend and
    // cannot report an expiry.
    EXPECT_FALSE(effect->OnEffectApplied());
}

TEST_F(EffectContainerTest, AContainerThatIsGoneHearsNothingMore) {
    auto effect = TriggerEffect("outlives", 1, 1);
    {
        // The container dies before the effect that it held twice. Both of its registrations must
        // go with it, or the expiry below would call into a destroyed object.
        EffectContainer container;
        container.AddEffect(effect, false);
        container.AddEffect(effect, false);
    }
    EXPECT_TRUE(effect->OnEffectApplied());
    effect->Dispose();
}

// A save object's list of effects.
class SavedEffects : public IEffectDataContainer {
public:
    // Stays null until a list is set, so a reader has to expect that no list exists yet.
    const std::shared_ptr<EffectList>& EffectsData() const override { return _effects; }
    void SetEffectsData(std::shared_ptr<EffectList> effects) override { _effects = std::move(effects); }

private:
    std::shared_ptr<EffectList> _effects;
};

TEST_F(EffectContainerTest, AProxyKeepsItsEffectsInTheHoldersListAlsoThoseItFoundThere) {
    auto saved = std::make_shared<SavedEffects>();
    {
        EffectContainerProxy proxy(saved);
        // With no list in the holder yet, the proxy behaves like an empty container; the removal
        // below has to cope with that as well.
        EXPECT_FALSE(proxy.HasEffects());
        EXPECT_FALSE(proxy.RemoveEffect(*TestTriggerEffect::Make("none", 1), true));
        proxy.AddEffect(TriggerEffect("added", 3, 5), true);
        // The first addition creates the list and stores it in the holder, where it stays after
        // the proxy is destroyed.
        ASSERT_NE(saved->EffectsData(), nullptr);
        EXPECT_EQ(saved->EffectsData()->size(), 1u);
    }
    auto loaded = TriggerEffect("loaded", 1, 1);
    // Goes straight into the saved list and past any proxy, as if it had been there from loading.
    saved->EffectsData()->push_back(loaded);
    EffectContainerProxy proxy(saved);
    EXPECT_EQ(Names(proxy.GetEffects()), (std::vector<std::string>{"loaded", "added"}));
    // The second proxy did not add this effect itself. Its leaving shows that the proxy also
    // listens to those it finds at construction.
    EXPECT_TRUE(loaded->OnEffectApplied());
    EXPECT_EQ(Names(proxy.GetEffects()), (std::vector<std::string>{"added"}));
    // The expired effect is gone from the saved list too, so it would not come back with the next
    // proxy.
    EXPECT_EQ(saved->EffectsData()->size(), 1u);
    EXPECT_THROW(EffectContainerProxy(nullptr), std::invalid_argument);
}

TEST_F(EffectContainerTest, AGroupAnnouncesItsMembersUpdatesAndItsOwnChanges) {
    auto member = std::make_shared<EffectContainer>();
    auto stranger = std::make_shared<EffectContainer>();
    EffectContainerGroup group;
    EXPECT_FALSE(group.HasEffects());
    EXPECT_FALSE(group.RemoveEffectContainer(*member, true));
    Announcements announced;
    announced.Listen(group);
    group.AddEffectContainer(member, true);
    EXPECT_EQ(announced.count, 1);
    member->AddEffect(std::make_shared<TestStatEffect>(), true);
    EXPECT_EQ(announced.count, 2);
    // The member made the change, but listeners of the group are given the group as the source.
    EXPECT_EQ(announced.last, &group);
    EXPECT_TRUE(group.HasEffects());
    EXPECT_TRUE(group.ContainsEffect<TestStatEffect>());
    EXPECT_FALSE(group.ContainsEffect<TestTriggerEffect>());
    EXPECT_FALSE(group.RemoveEffectContainer(*stranger, true));
    EXPECT_EQ(announced.count, 2);
    // Leaving with the flag set counts as the group's own change, the third after joining and the
    // member's addition.
    EXPECT_TRUE(group.RemoveEffectContainer(*member, true));
    EXPECT_EQ(announced.count, 3);
    member->AddEffect(std::make_shared<TestStatEffect>(), true);
    EXPECT_EQ(announced.count, 3) << "a member that left is not heard";
    // The former member still holds two effects; the group stores none itself and so is empty
    // without it.
    EXPECT_FALSE(group.HasEffects());
    EXPECT_THROW(group.AddEffectContainer(nullptr, false), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
