/*
 * Tests the int and double currency pockets, their change entries and their saved form. A pocket
 * keeps two balances: the real one, which changes at once and is written to the save object, and
 * the displayed one, which waits until an entry is applied or the two are synchronised. Each
 * operation on the real balance fires the value signal and returns an entry with the change, which
 * can later move the displayed balance or start an animation. The later tests cover the JSON form,
 * copying between save objects and the order in which Dispose takes a pocket apart.
 */
#include "economy/currencies/ACurrencyPocketSO.h"
#include "economy/currencies/BaseWalletData.h"
#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/currencies/CurrencyPocketDouble.h"
#include "economy/currencies/CurrencyPocketDoubleSO.h"
#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketIntSO.h"

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "persistence/storage/JsonFileStorageUtils.h"

#include "core/data/SDouble.h"
#include "core/data/SInt.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/economy/currencies/CurrencyWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::DataStructures::Protected::SDouble;
using Vanto::DataStructures::Protected::SInt;
using IntPocket = ACurrencyPocketOf<int>;

// The ends of int, where gains and spends stop. This is not the maximum of ten that the
// regenerating pocket has.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Everything the three signals of an int pocket said, in order.
struct PocketLog {
    // The listeners capture this, so a log must stay at its address and must not be copied or
    // moved while the pocket can still dispatch. Attach it after the pocket is set up, so that the
    // vectors hold only what the test itself causes.
    explicit PocketLog(IntPocket& pocket) {
        pocket.SignalOnCurrencyChange()->AddListener(
            IntPocket::ChangeSignal::Callback::FromLambda([this](IntPocket* from, CurrencyChange<int> change) {
                values.push_back({from, change});
            }));
        pocket.SignalOnCurrencyDisplayValueChange()->AddListener(
            IntPocket::ChangeSignal::Callback::FromLambda([this](IntPocket* from, CurrencyChange<int> change) {
                displayed.push_back({from, change});
            }));
        pocket.SignalOnCurrencyAnimateChange()->AddListener(IntPocket::AnimateSignal::Callback::FromLambda(
            [this](IntPocket*, CurrencyAnimatedChange<int> change) { animated.push_back(change); }));
    }
    // Keeps the sender beside the change, so a test can check that the pocket passes itself to its
    // listeners.
    struct Entry {
        IntPocket* pocket;
        CurrencyChange<int> change;
    };
    std::vector<Entry> values;
    std::vector<Entry> displayed;
    std::vector<CurrencyAnimatedChange<int>> animated;
};

class CurrencyPockets : public CurrencyWorld {
protected:
    // A pocket at `value`, its displayed balance synchronised without a signal, as the wallet leaves it.
    std::shared_ptr<CurrencyPocketInt> Pocket(int value) {
        auto pocketSO = std::make_shared<CurrencyPocketIntSO>("Gold", SInt(value));
        auto pocket = std::make_shared<CurrencyPocketInt>(gold, pocketSO, nullptr);
        // Without this step the tests could not count on the displayed balance starting at the
        // same value as the real one. Passing false keeps the setup silent.
        pocket->SyncDisplayValue(false);
        return pocket;
    }
};

TEST_F(CurrencyPockets, AGainChangesTheRealBalanceAndTheEntryBringsTheDisplayedOneLater) {
    auto pocket = Pocket(10);
    PocketLog log(*pocket);
    CurrencyPocketChangeEntry<int> entry = pocket->Add(5);
    EXPECT_TRUE(entry.IsValid());
    EXPECT_EQ(entry.CurrencyPocket(), pocket.get());
    EXPECT_EQ(entry.CurrencyChange().ChangeDelta, 5);
    EXPECT_EQ(entry.CurrencyChange().CurrentValue, 15);
    ASSERT_EQ(log.values.size(), 1u);
    EXPECT_EQ(log.values[0].pocket, pocket.get());
    EXPECT_EQ(log.values[0].change.ChangeDelta, 5);
    EXPECT_EQ(log.values[0].change.CurrentValue, 15);
    EXPECT_EQ(pocket->Value(), 15);
    // The two balances now differ by the pending 5, and no display signal has fired yet.
    EXPECT_EQ(pocket->DisplayValue(), 10);
    EXPECT_TRUE(log.displayed.empty());

    entry.ApplyToDisplayValue();
    EXPECT_EQ(pocket->DisplayValue(), 15);
    ASSERT_EQ(log.displayed.size(), 1u);
    EXPECT_EQ(log.displayed[0].change.ChangeDelta, 5);
    EXPECT_EQ(log.displayed[0].change.CurrentValue, 15);
    // The entry adds its delta each time it is applied; copies do the same.
    CurrencyPocketChangeEntry<int> copy = entry;
    // The entry keeps no record of having been used: the second use takes the displayed balance
    // from 15 to 20, although the real one is still 15. A caller that wants the two to agree must
    // apply each change once.
    copy.ApplyToDisplayValue();
    EXPECT_EQ(pocket->DisplayValue(), 20);
    EXPECT_EQ(log.values.size(), 1u);
}

// Each row starts from a new pocket and a new log, so exactly one value signal per operation can
// be required, even when the delta is 0.
TEST_F(CurrencyPockets, EveryOperationFiresTheValueSignalAlsoForAChangeOfZero) {
    struct Case {
        const char* name;
        int start;
        std::function<CurrencyPocketChangeEntry<int>(CurrencyPocketInt&)> operation;
        int delta;
        int balance;
    };
    // The delta is the change that really took place, not the amount asked for. Adding 1000 to
    // 2147483000 stops at 2147483647, so the delta is 647. Negating the lowest int does not fit an
    // int, so spending it from 0 must end at the maximum. Zero is no floor: 15 - 20 gives -5.
    const Case cases[] = {
        {"set the same", 15, [](CurrencyPocketInt& p) { return p.Set(15); }, 0, 15},
        {"add zero", 15, [](CurrencyPocketInt& p) { return p.Add(0); }, 0, 15},
        {"spend", 15, [](CurrencyPocketInt& p) { return p.Subtract(20); }, -20, -5},
        {"add scrambled", 1, [](CurrencyPocketInt& p) { return p.Add(SInt(4)); }, 4, 5},
        {"spend scrambled", 1, [](CurrencyPocketInt& p) { return p.Subtract(SInt(4)); }, -4, -3},
        {"set scrambled", 1, [](CurrencyPocketInt& p) { return p.Set(SInt(-8)); }, -9, -8},
        // Mended: gains and spends stop at the ends of the range instead of wrapping.
        {"gain at the top", 2147483000, [](CurrencyPocketInt& p) { return p.Add(1000); }, 647, kMax},
        {"spend at the bottom", -2147483000, [](CurrencyPocketInt& p) { return p.Subtract(1000); }, -648, kMin},
        {"negative gain", -2147483000, [](CurrencyPocketInt& p) { return p.Add(-1000); }, -648, kMin},
        {"negative spend", 2147483000, [](CurrencyPocketInt& p) { return p.Subtract(-1000); }, 647, kMax},
        {"spend the minimum", 0, [](CurrencyPocketInt& p) { return p.Subtract(kMin); }, kMax, kMax},
        {"gain at the maximum", kMax, [](CurrencyPocketInt& p) { return p.Add(kMax); }, 0, kMax},
    };
    for (const Case& c : cases) {
        auto pocket = Pocket(c.start);
        PocketLog log(*pocket);
        CurrencyPocketChangeEntry<int> entry = c.operation(*pocket);
        EXPECT_EQ(entry.CurrencyChange().ChangeDelta, c.delta) << c.name;
        EXPECT_EQ(entry.CurrencyChange().CurrentValue, c.balance) << c.name;
        EXPECT_EQ(pocket->Value(), c.balance) << c.name;
        ASSERT_EQ(log.values.size(), 1u) << c.name;
        EXPECT_EQ(log.values[0].change.ChangeDelta, c.delta) << c.name;
        // The save object holds exactly the word of the new balance; a rebuilt pocket reads it back.
        EXPECT_EQ(pocket->PocketIntSO()->ProtectedValue, SInt(c.balance).ProtectedValue()) << c.name;
        // A second pocket on the same save object proves that the balance can be recovered from
        // the saved word alone.
        EXPECT_EQ(CurrencyPocketInt(gold, pocket->PocketIntSO(), nullptr).Value(), c.balance) << c.name;
        // No entry was applied, so the displayed balance is still the starting one, whatever the
        // operation did.
        EXPECT_EQ(pocket->DisplayValue(), c.start) << c.name;
    }
}

TEST_F(CurrencyPockets, SetToZeroKeepsTheDisplayedBalanceAndCanHandTheEntryOut) {
    auto pocket = Pocket(7);
    PocketLog log(*pocket);
    pocket->SetToZero();
    ASSERT_EQ(log.values.size(), 1u);
    EXPECT_EQ(log.values[0].change.ChangeDelta, -7);
    EXPECT_EQ(pocket->Value(), 0);
    EXPECT_EQ(pocket->DisplayValue(), 7);

    // The entry of this change is dropped, as the one of the first SetToZero was, so the displayed
    // balance stays at 7 while the real one goes to 0 and then to 3.
    pocket->Set(3);
    std::shared_ptr<IUpdateCurrencyDisplayValue> handle;
    pocket->SetToZero(handle);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->IsValid());
    EXPECT_EQ(handle->CurrencyPocket(), pocket.get());
    handle->ApplyToDisplayValue();
    // The handle carries only the last change, 3 to 0, so the displayed balance becomes 7 - 3 = 4
    // and not 0. Applying an entry adds a delta; it does not copy the real balance.
    EXPECT_EQ(pocket->DisplayValue(), 4);
}

TEST_F(CurrencyPockets, SyncingTheDisplayedBalanceTellsOnlyWhenAsked) {
    auto pocket = Pocket(9);
    PocketLog log(*pocket);
    pocket->Add(1);
    pocket->SyncDisplayValue(false);
    EXPECT_EQ(pocket->DisplayValue(), 10);
    EXPECT_TRUE(log.displayed.empty());
    // The balances already agree, so the signal carries a delta of 0. Asking for the signal is
    // enough to get it, and a listener must expect a change of nothing.
    pocket->SyncDisplayValue(true);
    ASSERT_EQ(log.displayed.size(), 1u);
    EXPECT_EQ(log.displayed[0].change.ChangeDelta, 0);
    EXPECT_EQ(log.displayed[0].change.CurrentValue, 10);
    // Both calls return the new displayed balance, 10 + 3 = 13 and 13 - 5 = 8, and leave the real
    // one at 10.
    EXPECT_EQ(pocket->AddDisplayValue(3), 13);
    EXPECT_EQ(pocket->SubtractDisplayValue(5), 8);
    EXPECT_EQ(log.displayed.back().change.ChangeDelta, -5);
    EXPECT_EQ(pocket->Value(), 10);
}

// The invalid entry stands in where there is no change to report. Callers may apply or animate it
// without checking IsValid first, so these calls must return quietly although there is no pocket
// behind them.
TEST_F(CurrencyPockets, TheInvalidEntryHasNoPocketAndDoesNothing) {
    CurrencyPocketChangeEntry<int> invalid = CurrencyPocketChangeEntry<int>::GetInvalid();
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.CurrencyPocket(), nullptr);
    EXPECT_EQ(invalid.CurrencyChange().ChangeDelta, 0);
    invalid.ApplyToDisplayValue();
    invalid.Animate(std::optional<engine::Vector3>({1, 2, 3}), 0.5f);
    invalid.Animate(engine::SceneObject::Create("From")->GetTransform(), 0.5f);
}

// One entry is animated three times, from a position, a scene object and a transform. The last two
// must both arrive as the position of the transform, so listeners deal with a plain position only.
// Animating does not apply the change: the displayed balance stays at 10 until someone applies the
// entry.
TEST_F(CurrencyPockets, AnimateDispatchesTheChangeThePositionAndTheDelayAndLeavesTheDisplayedBalance) {
    auto pocket = Pocket(10);
    PocketLog log(*pocket);
    CurrencyPocketChangeEntry<int> entry = pocket->Add(5);
    entry.Animate(std::optional<engine::Vector3>({1, 2, 3}), 0.5f);
    engine::SceneObject* from = engine::SceneObject::Create("From");
    from->GetTransform()->SetPosition({4, 5, 6});
    entry.Animate(from, 0.25f);
    entry.Animate(from->GetTransform(), 0.0f);
    ASSERT_EQ(log.animated.size(), 3u);
    EXPECT_EQ(log.animated[0].Change.ChangeDelta, 5);
    EXPECT_EQ(log.animated[0].Change.CurrentValue, 15);
    EXPECT_EQ(log.animated[0].FromPosition, engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(log.animated[0].Delay, 0.5f);
    EXPECT_EQ(log.animated[1].FromPosition, engine::Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(log.animated[1].Delay, 0.25f);
    EXPECT_EQ(log.animated[2].FromPosition, engine::Vector3(4, 5, 6));
    EXPECT_EQ(pocket->DisplayValue(), 10);
    EXPECT_TRUE(log.displayed.empty());
}

TEST_F(CurrencyPockets, AnimatingFromAMissingTargetNamesTheArgumentAndDispatchesNothing) {
    auto pocket = Pocket(10);
    PocketLog log(*pocket);
    CurrencyPocketChangeEntry<int> entry = pocket->Add(5);
    struct Case {
        const char* argument;
        std::function<void()> animate;
    };
    // The casts choose the overload, since a bare nullptr would fit several. Each overload has to
    // report its own parameter name, in single quotes, within the message.
    const Case cases[] = {
        {"transform", [&] { entry.Animate(static_cast<const engine::Transform*>(nullptr), 0.0f); }},
        {"component", [&] { entry.Animate(static_cast<const engine::Component*>(nullptr), 0.0f); }},
        {"sceneObject", [&] { entry.Animate(static_cast<const engine::SceneObject*>(nullptr), 0.0f); }},
    };
    for (const Case& c : cases) {
        try {
            c.animate();
            // Reached only when the call returns without throwing; otherwise a missing error would
            // pass unnoticed.
            ADD_FAILURE() << c.argument << ": no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("'") + c.argument + "'"), std::string::npos)
                << error.what();
        }
    }
    // The check for a missing target must come before the dispatch, or listeners would already
    // have been told.
    EXPECT_TRUE(log.animated.empty());
}

TEST_F(CurrencyPockets, AFakeEntryMovesOnlyTheDisplayedBalance) {
    auto pocket = Pocket(10);
    PocketLog log(*pocket);
    // A fake entry takes its delta and balance from the caller. It fires no value signal and
    // leaves the saved word alone, so applying it shows 10 + 4 = 14 while the real balance stays
    // at 10.
    CurrencyPocketChangeEntry<int> fake = pocket->GetFakeChangeEntry(4, 14);
    EXPECT_TRUE(fake.IsValid());
    EXPECT_TRUE(log.values.empty());
    fake.ApplyToDisplayValue();
    EXPECT_EQ(pocket->DisplayValue(), 14);
    EXPECT_EQ(pocket->Value(), 10);
    EXPECT_EQ(pocket->PocketIntSO()->ProtectedValue, SInt(10).ProtectedValue());
}

TEST_F(CurrencyPockets, AmountsAndPrintUseTheCurrency) {
    auto pocket = Pocket(150);
    pocket->Subtract(20);
    // The spend was not applied to the display, so the two amounts differ: 130 is the real balance
    // and 150 the displayed one.
    EXPECT_EQ(pocket->CurrencyAmount()->GetValue<int>(), 130);
    EXPECT_EQ(pocket->CurrencyAmount()->CurrencyDefinition(), gold);
    EXPECT_EQ(pocket->DisplayCurrencyAmount()->GetValue<int>(), 150);
    // Each call builds a new amount object, so amounts must be compared by value and not by
    // pointer.
    EXPECT_NE(pocket->CurrencyAmount(), pocket->CurrencyAmount());
    // Print appends to the text it is given, so the bracket must survive. It writes the real
    // balance, not the displayed one.
    std::string text = "[";
    pocket->Print(text);
    EXPECT_EQ(text, "[Gold:130");
}

TEST_F(CurrencyPockets, ADoublePocketKeepsItsThreeWordsInItsSaveObject) {
    auto pocketSO = std::make_shared<CurrencyPocketDoubleSO>("Essence", SDouble(1.5));
    auto pocket = std::make_shared<CurrencyPocketDouble>(essence, pocketSO, nullptr);
    // The operations run in this order on one pocket, so each starts from the balance the one
    // before it left. From 1.5 the first gives 3.75, the second 3.25, and so on; moving a row
    // changes the expected numbers after it.
    const std::function<CurrencyPocketChangeEntry<double>()> operations[] = {
        [&] { return pocket->Add(2.25); },          [&] { return pocket->Subtract(0.5); },
        [&] { return pocket->Add(SDouble(0.75)); }, [&] { return pocket->Subtract(SDouble(5.0)); },
        [&] { return pocket->Set(8.125); },         [&] { return pocket->Set(SDouble(-1.0)); },
    };
    const double balances[] = {3.75, 3.25, 4.0, -1.0, 8.125, -1.0};
    // For Set the delta is the new balance minus the old one: 8.125 - (-1) = 9.125, and back again
    // -9.125.
    const double deltas[] = {2.25, -0.5, 0.75, -5.0, 9.125, -9.125};
    for (std::size_t i = 0; i < std::size(operations); ++i) {
        CurrencyPocketChangeEntry<double> entry = operations[i]();
        EXPECT_DOUBLE_EQ(entry.CurrencyChange().ChangeDelta, deltas[i]) << i;
        EXPECT_DOUBLE_EQ(pocket->Value(), balances[i]) << i;
        // The three words only make sense together, so they are read after each step. If one were
        // left over from the previous balance, the value rebuilt here would be wrong.
        const SDouble words(pocketSO->P1, pocketSO->P2, pocketSO->Side);
        EXPECT_DOUBLE_EQ(words.Value(), balances[i]) << i;
        EXPECT_DOUBLE_EQ(CurrencyPocketDouble(essence, pocketSO, nullptr).Value(), balances[i]) << i;
    }
    std::string text;
    pocket->Print(text);
    EXPECT_EQ(text, "Essence:-1");
}

TEST_F(CurrencyPockets, SavedPocketsWriteTheirScrambledWordsUnderShortNames) {
    const SDouble value(2.5);
    BaseWalletData data;
    data.AddCurrencyPocketSO(std::make_shared<CurrencyPocketIntSO>("Gold", SInt(150)));
    data.AddCurrencyPocketSO(std::make_shared<CurrencyPocketDoubleSO>("Essence", value));
    const std::string json = JsonFileStorageUtils::Serialize(data);
    // The whole text is compared, so the key names, their order and the type tags are all fixed.
    // Renaming one would change the format in which wallets are saved. The side flag is written
    // out as false, which ties this test to the chosen value of 2.5.
    EXPECT_EQ(json, R"({"CItms":[{"$type":"_CInt","id":"Gold","V":)" + std::to_string(SInt(150).ProtectedValue()) +
                        R"(},{"$type":"_CDbl","id":"Essence","P1":)" + std::to_string(value.P1) + R"(,"P2":)" +
                        std::to_string(value.P2) + R"(,"S":false}]})");

    const auto read = JsonFileStorageUtils::Deserialize<BaseWalletData>(json);
    ASSERT_NE(read.CurrencyPocketSOs(), nullptr);
    ASSERT_EQ(read.CurrencyPocketSOs()->size(), 2u);
    // The list holds pockets of mixed kinds, and the cast succeeds only if the type tag led the
    // reader to the right class. The order of the list must also survive.
    auto* typedInt = dynamic_cast<CurrencyPocketIntSO*>((*read.CurrencyPocketSOs())[0].get());
    ASSERT_NE(typedInt, nullptr);
    EXPECT_EQ(typedInt->CurrencyID(), "Gold");
    EXPECT_EQ(typedInt->ProtectedValue, SInt(150).ProtectedValue());
    auto* typedDouble = dynamic_cast<CurrencyPocketDoubleSO*>((*read.CurrencyPocketSOs())[1].get());
    ASSERT_NE(typedDouble, nullptr);
    EXPECT_EQ(typedDouble->P1, value.P1);
    EXPECT_EQ(typedDouble->P2, value.P2);
    EXPECT_EQ(typedDouble->Side, value.Side);
}

TEST_F(CurrencyPockets, OverrideCopiesTheWordsOnlyBetweenSavedPocketsOfOneKind) {
    CurrencyPocketIntSO gold1("Gold", SInt(1));
    const CurrencyPocketIntSO gold2("Other", SInt(2));
    CurrencyPocketDoubleSO essence1("Essence", SDouble(1.0));
    // Another kind or no source at all gives false, and the checks below show that such a refusal
    // leaves both targets as they were.
    EXPECT_FALSE(gold1.OverrideWith(&essence1));
    EXPECT_FALSE(essence1.OverrideWith(&gold1));
    EXPECT_FALSE(gold1.OverrideWith(nullptr));
    EXPECT_EQ(gold1.ProtectedValue, SInt(1).ProtectedValue());
    EXPECT_DOUBLE_EQ(SDouble(essence1.P1, essence1.P2, essence1.Side).Value(), 1.0);
    EXPECT_TRUE(gold1.OverrideWith(&gold2));
    EXPECT_EQ(gold1.ProtectedValue, SInt(2).ProtectedValue());
    // Only the balance is taken over. The IDs differ here, which does not stop the copy, and the
    // target keeps its own; a caller who needs equal currencies must compare them first.
    EXPECT_EQ(gold1.CurrencyID(), "Gold");
}

// Records the order in which the pocket empties its signals.
template <class TSignal>
class RecordingSignal : public TSignal {
public:
    // Keeps a reference to the caller's log, so the log must outlive the signal.
    RecordingSignal(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void RemoveAllListeners() override {
        // Noted before the base class runs, so the log shows the order in which the calls begin.
        _log.push_back(_name);
        TSignal::RemoveAllListeners();
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// A pocket whose three signals write to one shared log when they are emptied. They are exchanged
// in the constructor, before a test can add a listener, so later listeners land on the recording
// signals.
class RecordingPocket : public CurrencyPocketInt {
public:
    RecordingPocket(std::shared_ptr<CurrencyDefinitionInt> definition, std::vector<std::string>& log)
        : CurrencyPocketInt(std::move(definition), std::make_shared<CurrencyPocketIntSO>("Gold", SInt(3)), nullptr) {
        SetSignalOnCurrencyChange(std::make_unique<RecordingSignal<ChangeSignal>>(log, "value"));
        SetSignalOnCurrencyDisplayValueChange(std::make_unique<RecordingSignal<ChangeSignal>>(log, "displayed"));
        SetSignalOnCurrencyAnimateChange(std::make_unique<RecordingSignal<AnimateSignal>>(log, "animated"));
    }
};

TEST_F(CurrencyPockets, DisposeEmptiesTheSignalsInOrderAndOldEntriesThenDoNothing) {
    // Declared before the pocket, because its signals refer to this vector until they are
    // destroyed.
    std::vector<std::string> removed;
    auto pocket = std::make_shared<RecordingPocket>(gold, removed);
    int animations = 0;
    pocket->SignalOnCurrencyAnimateChange()->AddListener(
        IntPocket::AnimateSignal::Callback::FromLambda([&](IntPocket*, CurrencyAnimatedChange<int>) { ++animations; }));
    // Taken while the pocket is still whole, to be used after Dispose.
    CurrencyPocketChangeEntry<int> entry = pocket->Add(2);
    pocket->Dispose();
    // Each signal is emptied exactly once, the displayed one last.
    EXPECT_EQ(removed, (std::vector<std::string>{"value", "animated", "displayed"}));
    EXPECT_EQ(pocket->Definition(), nullptr);
    EXPECT_EQ(pocket->Saving(), nullptr);
    // The getter returns null after Dispose, so code that may run later must check the signal
    // before using it.
    EXPECT_EQ(pocket->SignalOnCurrencyChange(), nullptr);
    // The entry outlives the disposal of its pocket, as one held by a running animation might.
    // Using it must neither fail nor reach the listener added above.
    entry.Animate(std::optional<engine::Vector3>(), 0.0f);
    EXPECT_EQ(animations, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
