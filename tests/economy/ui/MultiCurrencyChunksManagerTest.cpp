// The multi-currency fly-in: gains split into chunks that land one after another on the slot and add
// their shares to the global wallet's displayed value, spent chunks that drop away, item and custom
// chunks, the pools, and the requests that land at once when nothing can be shown.

#include "economy/ui/GlobalMultiCurrencyChunksManager.h"

#include "tests/economy/ui/FlyInTest.h"

#include "core/pools/SceneObjectPools.h"
#include "core/services/Services.h"

#include "engine/assets/InvalidCastException.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Vector3;
using IntPocket = ACurrencyPocketOf<int>;

// Keeps a record of what reaches gold's displayed value and when, so that a test can check a
// flight by its landings. Each test starts with its own templates and an empty record, but makes
// the manager itself, since several need it configured or shown differently.
class MultiCurrencyFlyInTest : public FlyInTest {
protected:
    MultiCurrencyFlyInTest() {
        // A landed chunk changes the displayed value once, by its share, so the list gets one
        // entry per chunk in landing order. The time taken is the unscaled one, which runs on
        // while the time scale is 0.
        GoldPocket()->SignalOnCurrencyDisplayValueChange()->AddListener(
            IntPocket::ChangeSignal::Callback::FromLambda([this](IntPocket*, CurrencyChange<int> change) {
                landings.push_back({change.ChangeDelta, engine::Time::UnscaledTime()});
            }));
    }

    // Configured while inactive: under a shown root it is shown as soon as it wakes.
    GlobalMultiCurrencyChunksManager*
    NewManager(const std::string& additionID = "Add", const std::string& subtractionID = "Sub",
               const std::function<void(GlobalMultiCurrencyChunksManager&)>& configure = {}) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>("FlyIn");
        object->SetActive(false);
        object->GetTransform()->SetParent(root->GetTransform());
        auto* manager = object->AddComponent<GlobalMultiCurrencyChunksManager>();
        manager->AdditionPoolUniqueID = additionID;
        manager->AdditionChunkTemplate = addition;
        manager->SubtractionPoolUniqueID = subtractionID;
        manager->SubtractionChunkTemplate = subtraction;
        // Runs last before the manager wakes, so it can still replace the templates and flags set
        // above.
        if (configure) configure(*manager);
        object->SetActive(true);
        return manager;
    }
    // The pools are made at the first show, so a test that wants chunks right away needs a manager
    // that has been through one.
    GlobalMultiCurrencyChunksManager* ShownManager() {
        GlobalMultiCurrencyChunksManager* manager = NewManager();
        Reshow();
        return manager;
    }
    // Shows the views made since the last show too.
    void Reshow() {
        Hide();
        Show();
    }
    // Chunks waiting in the pool are inactive, which keeps them out of the result. The name is
    // matched as a prefix, so whatever a copy's name adds after "Chunk" makes no difference.
    std::vector<SceneObject*> Flying(const MultiCurrencyChunksManager* manager) const {
        return ActiveChunks(manager->GetTransform(), "Chunk");
    }
    std::vector<SceneObject*> Spent(const MultiCurrencyChunksManager* manager) const {
        return ActiveChunks(manager->GetTransform(), "Spent");
    }
    std::vector<int> Shares() const {
        std::vector<int> shares;
        for (const Landing& landing : landings) shares.push_back(landing.share);
        return shares;
    }
    // The start lies 14 below the slot and 3 to its left. Passing a start is what makes the gain
    // fly: without one it reaches the displayed value within the call and no chunk appears.
    std::shared_ptr<MultiCurrencyChunksManager::CurrencyPromise> Gain(MultiCurrencyChunksManager* manager, int diff,
                                                                      float delay = 0.0f) {
        return manager->AnimateCurrency(diff, slot->GetTransform(), gold, Vector3{-3.0f, -4.0f, 0.0f}, delay);
    }

    struct Landing {
        int share;
        float at;
    };
    std::vector<Landing> landings;
    // Flying and Spent tell the two kinds apart by these names alone, so neither name may begin
    // with the other.
    SceneObject* addition = NewChunkTemplate("Chunk");
    SceneObject* subtraction = NewChunkTemplate("Spent");
};

struct SplitCase {
    int gain;
    std::vector<int> shares;
};

TEST_F(MultiCurrencyFlyInTest, AGainLandsAsAtMostTenChunksEachAddingItsShare) {
    // The gain is divided among min(gain, 10) chunks and the remainder goes one each to the first
    // of them. For 25 that is 2 each with 5 left over: five chunks of 3, then five of 2, 15 + 10 =
    // 25. A gain of 7 makes seven chunks of 1, so that none lands with a share of zero.
    const SplitCase cases[] = {
        {25, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}},
        {7, std::vector<int>(7, 1)},
        {10, std::vector<int>(10, 1)},
        {1000, std::vector<int>(10, 100)},
    };
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    for (const SplitCase& c : cases) {
        landings.clear();
        // One manager serves all cases and the displayed value adds up from 0 over 25, 32 and 42
        // to 1042, so each case measures from where the last one ended.
        const int before = GoldPocket()->DisplayValue();
        Gain(manager, c.gain);
        // Covers the whole flight, whose tenth chunk lands at 1.47 s. A run shorter than that
        // would leave chunks in the air to be counted in the next case.
        Run(2.0f);
        EXPECT_EQ(Shares(), c.shares) << c.gain;
        EXPECT_EQ(GoldPocket()->DisplayValue(), before + c.gain) << c.gain;
        EXPECT_TRUE(Flying(manager).empty()) << "every chunk went back to the pool";
    }
}

TEST_F(MultiCurrencyFlyInTest, ChunksStartEveryIntervalAndLandAfterTheFlight) {
    for (const float delay : {0.0f, 0.5f}) {
        GlobalMultiCurrencyChunksManager* manager = ShownManager();
        landings.clear();
        const float start = engine::Time::UnscaledTime();
        Gain(manager, 10, delay);
        EXPECT_EQ(Flying(manager).size(), delay == 0.0f ? 1u : 0u) << "the first chunk starts at once without delay";
        Run(2.5f);
        ASSERT_EQ(landings.size(), 10u);
        // Landings fall on frames, so a time can be off by about one. The tolerance of 1.5 frames,
        // 0.015 s, is still far below the 0.08 s between two chunks.
        EXPECT_NEAR(landings.front().at - start, delay + 0.75f, kFrame * 1.5f);
        // Nine intervals of 0.08 s are 0.72 s, and the flight of 0.75 s brings that to 1.47 s.
        // With the delay of 0.5 s it is 1.97 s, still inside the run of 2.5 s.
        EXPECT_NEAR(landings.back().at - start, delay + 1.47f, kFrame * 1.5f)
            << "the tenth starts 0.72 s after the first";
        // The pools go with their manager, so the next pass makes its own under the same IDs.
        engine::Object::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(MultiCurrencyFlyInTest, OnlyUnscaledChunksMoveWhileTheGameIsPaused) {
    for (const bool unscaled : {true, false}) {
        GlobalMultiCurrencyChunksManager* manager = ShownManager();
        manager->UseUnscaledTime = unscaled;
        const int before = GoldPocket()->DisplayValue();
        engine::Time::SetTimeScale(0.0f);
        Gain(manager, 25);
        // Twice the time a gain normally needs, so a difference of 0 means that the chunks stood
        // still and not that they were late.
        Run(3.0f);
        EXPECT_EQ(GoldPocket()->DisplayValue() - before, unscaled ? 25 : 0) << unscaled;
        // The time scale is global: left at 0 it would carry over into whatever runs next.
        engine::Time::SetTimeScale(1.0f);
        engine::Object::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(MultiCurrencyFlyInTest, TheGroupIsFulfilledByTheLastChunkBeforeItsShareIsAdded) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    auto promise = Gain(manager, 25);
    // Stays empty until the callback runs, so a promise that never settles fails the comparison
    // instead of passing for a displayed value of 0.
    std::optional<int> displayedAtFulfilment;
    promise->Then(MultiCurrencyChunksManager::CurrencyPromise::Callback::FromLambda(
        [&](std::shared_ptr<ABaseCurrencyDefinition> currency) {
            EXPECT_EQ(currency, gold);
            displayedAtFulfilment = GoldPocket()->DisplayValue();
        }));
    // The ninth chunk lands at 0.75 + 8 * 0.08 = 1.39 s and the tenth at 1.47 s. Stopping at 1.45
    // s and again at 1.49 s leaves just the last landing between the checks. The first nine shares
    // are 5 * 3 + 4 * 2 = 23.
    Run(1.45f);
    EXPECT_FALSE(promise->IsResolved()) << "nine chunks have landed";
    Run(0.04f);
    EXPECT_EQ(displayedAtFulfilment, std::optional<int>(23)) << "the last share of 2 comes after";
    EXPECT_EQ(GoldPocket()->DisplayValue(), 25);
}

TEST_F(MultiCurrencyFlyInTest, AChunkOfANonIntCurrencyIsAnInvalidCast) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    EXPECT_THROW(manager->UpdateCurrency(1, essence), engine::InvalidCastException);
    // The same manager is used again, to show that a refused currency does not stop it from
    // updating the next one.
    manager->UpdateCurrency(4, gold);
    EXPECT_EQ(GoldPocket()->DisplayValue(), 4);
}

TEST_F(MultiCurrencyFlyInTest, AChangeOfZeroShowsASpentChunkAndAGainIsNoSpend) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    // A positive amount gives a null promise and no chunk, so a caller has to check the result
    // before using it.
    EXPECT_EQ(manager->AnimateCurrencySpend(5, slot->GetTransform(), gold), nullptr);
    EXPECT_TRUE(Spent(manager).empty());
    // Zero goes the way of a spend even with a start position given. Its promise stays open while
    // the chunk is on its way, unlike that of a gain that cannot fly.
    auto promise = manager->AnimateCurrency(0, slot->GetTransform(), gold, Vector3{}, 0.0f);
    const std::vector<SceneObject*> spent = Spent(manager);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]->GetComponent<CurrencyChunk>()->ValueText()->GetText(), "0");
    EXPECT_FALSE(promise->IsResolved());
    EXPECT_TRUE(Flying(manager).empty());
}

TEST_F(MultiCurrencyFlyInTest, ASpentChunkDropsPausesFallsAndFadesWithoutTouchingTheDisplayedValue) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    auto promise = manager->AnimateCurrencySpend(-30, slot->GetTransform(), gold);
    ASSERT_NE(promise, nullptr);
    // With no chunk there, at() throws and ends the test instead of reading past the end. The
    // pointer can still be checked after the landing, because going back to the pool just
    // deactivates the object.
    SceneObject* chunk = Spent(manager).at(0);
    const CurrencyChunk* view = chunk->GetComponent<CurrencyChunk>();
    EXPECT_EQ(view->ValueText()->GetText(), "-30");
    struct Point {
        float at;
        float y;
        float alpha;
    };
    // The slot is at y 10: 2 units down by 0.3 s, still at 0.8 s, 7 below the slot by 1.1 s (each
    // checked a frame or two after, as the moves end).
    const Point points[] = {{0.32f, 8.0f, 1.0f}, {0.78f, 8.0f, 1.0f}, {1.12f, 3.0f, 0.0f}};
    float now = 0.0f;
    for (const Point& p : points) {
        // Run takes a duration and not a point in time, so the points must be in rising order: the
        // runs are 0.32, 0.46 and 0.34 s long.
        Run(p.at - now);
        now = p.at;
        EXPECT_NEAR(chunk->GetTransform()->Position().y, p.y, 1e-3f) << p.at;
        EXPECT_NEAR(view->CurrencyImage()->GetColor().a, p.alpha, 1e-3f) << p.at;
        EXPECT_NEAR(view->ValueText()->GetColor().a, p.alpha, 1e-3f) << p.at;
    }
    // Brings the clock to 1.28 s and the next run to 1.32 s, either side of the end at 1.3 s. The
    // chunk has been transparent since 1.1 s, so the promise waits about 0.2 s longer than
    // anything can be seen.
    Run(0.16f);
    EXPECT_FALSE(promise->IsResolved());
    Run(0.04f);
    EXPECT_TRUE(promise->IsResolved()) << "at 1.3 s";
    EXPECT_EQ(promise->Value(), gold);
    EXPECT_FALSE(chunk->ActiveSelf()) << "back in the pool";
    EXPECT_TRUE(landings.empty()) << "a spend never changes the displayed value";
}

TEST_F(MultiCurrencyFlyInTest, AnItemStartsAtOnceAtThreeTimesTheScaleOnRealTime) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    manager->UseUnscaledTime = false;
    // With scaled time chosen and the scale at 0, a currency chunk would not move at all. That the
    // item still lands shows that it ignores the manager's setting.
    engine::Time::SetTimeScale(0.0f);
    auto sprite = engine::Asset::CreateInstance<engine::Sprite>();
    auto promise = manager->AnimateItems(slot->GetTransform(), sprite, Vector3{}, 5.0f);
    const std::vector<SceneObject*> flying = Flying(manager);
    ASSERT_EQ(flying.size(), 1u) << "the delay is not used";
    EXPECT_EQ(flying[0]->GetTransform()->LocalScale(), Vector3::One() * 3.0f);
    const CurrencyChunk* view = flying[0]->GetComponent<CurrencyChunk>();
    EXPECT_EQ(view->CurrencyImage()->GetSprite(), sprite);
    EXPECT_EQ(view->ValueText()->GetText(), "1");
    // 0.73 s and then 0.76 s enclose the flight of 0.75 s, the same as for a currency chunk.
    Run(0.73f);
    EXPECT_FALSE(promise->IsResolved());
    Run(0.03f);
    EXPECT_TRUE(promise->IsResolved());
    EXPECT_TRUE(landings.empty()) << "items leave the currencies alone";
    engine::Time::SetTimeScale(1.0f);
}

// From the wallet's origin straight up to the slot: the bow is the farthest a chunk strays sideways. The
// same draw of the generator bows an item half as far as a currency chunk, so within +-0.25.
TEST_F(MultiCurrencyFlyInTest, AnItemBowsHalfAsFarAsACurrencyChunk) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    const auto widest = [&](const auto& fly) {
        auto promise = fly();
        const std::vector<SceneObject*> flying = Flying(manager);
        EXPECT_EQ(flying.size(), 1u);
        float widestSoFar = 0.0f;
        // The promise is checked before the position is read, so a chunk already back in the pool
        // is not measured. The limit of 200 frames, 2 s, ends the loop if the promise stays open,
        // and the test for empty protects flying[0], since a failed EXPECT does not stop the code.
        for (int frame = 0; frame < 200 && !promise->IsResolved() && !flying.empty(); ++frame) {
            widestSoFar = std::max(widestSoFar, std::abs(flying[0]->GetTransform()->Position().x));
            driver.Step(kFrame);
        }
        EXPECT_TRUE(promise->IsResolved());
        return widestSoFar;
    };
    for (const int seed : {1, 7, 0x5EED, 424242}) {
        engine::Random::InitState(seed);
        const float item =
            widest([&] { return manager->AnimateItems(slot->GetTransform(), nullptr, Vector3{}, 0.0f); });
        // Without the second seeding the currency chunk would take the next number of the
        // sequence, and the ratio of the two bows would mean nothing.
        engine::Random::InitState(seed);
        // A gain of 1 makes a single chunk, which is what widest measures.
        const float currency =
            widest([&] { return manager->AnimateCurrency(1, slot->GetTransform(), gold, Vector3{}, 0.0f); });
        EXPECT_LE(item, 0.25f + 1e-4f) << seed;
        EXPECT_LE(currency, 0.5f + 1e-4f) << seed;
        EXPECT_NEAR(item * 2.0f, currency, 1e-3f) << seed;
    }
}

TEST_F(MultiCurrencyFlyInTest, ACustomChunkCallsBackWithItsParameterWhenItLands) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    std::vector<std::string> calls;
    manager->AnimateCustomChunk<std::string>(
        slot->GetTransform(), nullptr, Vector3{},
        [&](std::string param, int size) { calls.push_back(param + ":" + std::to_string(size)); }, "keys", 7);
    manager->AnimateCustomChunk<std::string>(slot->GetTransform(), nullptr, Vector3{}, nullptr, "none", 2);
    std::vector<std::string> texts;
    for (const SceneObject* chunk : Flying(manager))
        texts.push_back(chunk->GetComponent<CurrencyChunk>()->ValueText()->GetText());
    // The order of the children under the manager is not part of the test, so the labels are
    // sorted first.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "7"}));
    Run(0.73f);
    EXPECT_TRUE(calls.empty());
    Run(0.03f);
    EXPECT_EQ(calls, std::vector<std::string>{"keys:7"});
    EXPECT_TRUE(Flying(manager).empty()) << "both went back, the one without a callback too";
}

TEST_F(MultiCurrencyFlyInTest, PoolsAreMadeAtTheFirstShowAndGrowOnDemand) {
    GlobalMultiCurrencyChunksManager* manager = NewManager();
    EXPECT_EQ(manager->AdditionPool(), nullptr);
    Show();
    ASSERT_NE(Service<SceneObjectPools>(), nullptr) << "made when missing";
    EXPECT_EQ(Service<SceneObjectPools>()->GetPool("Add")->IdleCount(), 15u);
    EXPECT_EQ(Service<SceneObjectPools>()->GetPool("Sub")->IdleCount(), 5u);
    for (int i = 0; i < 3; ++i) Gain(manager, 10);
    // By 0.5 s each gain has started chunks at 0, 0.08 and so on up to 0.48 s, which makes seven,
    // and none lands before 0.75 s.
    Run(0.5f);
    EXPECT_EQ(Flying(manager).size(), 3u * 7u) << "more than the pool held at once";
    Run(2.0f);
    EXPECT_EQ(GoldPocket()->DisplayValue(), 30);
    // The last chunks start at 0.72 s, before the first landing at 0.75 s, so no chunk can be used
    // twice.
    EXPECT_EQ(Service<SceneObjectPools>()->GetPool("Add")->IdleCount(), 30u)
        << "all thirty were in the air before the first landed: fifteen more were made";
}

TEST_F(MultiCurrencyFlyInTest, DestroyingTheManagerDestroysItsPoolsOnceEvenWhenShared) {
    struct Case {
        std::string subtractionID;
        std::size_t poolsWhileShown;
    };
    // In the second case both kinds share one ID and therefore one pool, which the manager reaches
    // both as its addition and as its subtraction pool when it is destroyed.
    for (const Case& c : {Case{"Sub", 2u}, Case{"Add", 1u}}) {
        GlobalMultiCurrencyChunksManager* manager = NewManager("Add", c.subtractionID);
        Reshow();
        SceneObjectPools* pools = Service<SceneObjectPools>();
        ASSERT_NE(pools, nullptr);
        EXPECT_EQ(pools->PoolCount(), c.poolsWhileShown);
        EXPECT_EQ(manager->AdditionPool(), pools->GetPool("Add"));
        EXPECT_EQ(manager->SubtractionPool(), pools->GetPool(c.subtractionID));
        engine::Object::DestroyImmediate(manager->GetSceneObject());
        EXPECT_EQ(pools->PoolCount(), 0u) << c.subtractionID;
    }
}

TEST_F(MultiCurrencyFlyInTest, AGainWithoutAStartPositionReachesTheDisplayedValueAtOnce) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    auto promise = manager->AnimateCurrency(12, slot->GetTransform(), gold, std::nullopt, 0.0f);
    EXPECT_TRUE(promise->IsResolved());
    EXPECT_EQ(GoldPocket()->DisplayValue(), 12);
    EXPECT_TRUE(Flying(manager).empty());
}

TEST_F(MultiCurrencyFlyInTest, ChunksThatCannotBeShownStillLandAndSettle) {
    enum class Fault { NoPoolService, PlainTransform };
    // The pass without a pool service has to come first: the manager of the second pass makes the
    // service, and it outlives that manager.
    for (const Fault fault : {Fault::NoPoolService, Fault::PlainTransform}) {
        GlobalMultiCurrencyChunksManager* manager =
            NewManager(fault == Fault::NoPoolService ? "Add" : "Plain",
                       fault == Fault::NoPoolService ? "Sub" : "PlainSub", [&](GlobalMultiCurrencyChunksManager& m) {
                           if (fault == Fault::NoPoolService) {
                               m.CreateGlobalPoolIfMissing = false;
                           } else {
                               m.AdditionChunkTemplate = NewChunkTemplate("Chunk", false);
                               m.SubtractionChunkTemplate = NewChunkTemplate("Spent", false);
                           }
                       });
        Reshow();
        const int before = GoldPocket()->DisplayValue();
        auto gain = Gain(manager, 25);
        auto spend = manager->AnimateCurrencySpend(-3, slot->GetTransform(), gold);
        auto item = manager->AnimateItems(slot->GetTransform(), nullptr, Vector3{}, 0.0f);
        // One second is less than the 1.47 s of a shown gain and the 1.3 s of a shown spend, so
        // requests without chunks settle sooner than a flight would.
        Run(1.0f);
        EXPECT_TRUE(gain->IsResolved());
        EXPECT_TRUE(spend->IsResolved());
        EXPECT_TRUE(item->IsResolved());
        EXPECT_EQ(GoldPocket()->DisplayValue() - before, 25);
        EXPECT_TRUE(Flying(manager).empty());
        EXPECT_TRUE(Spent(manager).empty());
        engine::Object::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(MultiCurrencyFlyInTest, DestroyingTheManagerMidFlightSettlesItsPromises) {
    GlobalMultiCurrencyChunksManager* manager = ShownManager();
    auto gain = Gain(manager, 25);
    auto spend = manager->AnimateCurrencySpend(-3, slot->GetTransform(), gold);
    // Well before the first landing at 0.75 s, so the promises are settled by the destruction
    // alone. The shares still in the air are dropped, not added.
    Run(0.2f);
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_TRUE(gain->IsResolved());
    EXPECT_TRUE(spend->IsResolved());
    Run(2.0f);
    EXPECT_TRUE(landings.empty()) << "nothing lands after the manager has gone";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
