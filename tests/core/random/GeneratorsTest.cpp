/*
 * Checks the generator wrappers by comparing streams: generators seeded alike must give the same
 * draws, and a standalone one must advance without moving the engine's global state. Seeding
 * engine::Random again replays what a wrapper drew. That stream and the generator held by
 * RandomHelper are shared by the whole process, so the tests that use them set them first.
 */
#include "core/random/EngineRandom.h"
#include "core/random/RandomExtensionMethods.h"
#include "core/random/RandomHelper.h"
#include "core/random/RandomXS.h"
#include "core/random/StandaloneEngineRandom.h"
#include "core/random/SystemRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quarnis::Vanto::Utils::Helpers::Random;

TEST(SystemRandomWrapper, SameSeedSameStreamAndSharedGenerators) {
    SystemRandom a(42);
    SystemRandom b(42);
    for (int i = 0; i < 8; ++i) {
        // Both generators get the same calls in the same order, int then float, which keeps their
        // streams in step.
        EXPECT_EQ(a.NextInt(0, 1000), b.NextInt(0, 1000));
        const float f = a.NextFloat(2.0f, 4.0f);
        EXPECT_EQ(f, b.NextFloat(2.0f, 4.0f));
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
    }
    auto shared = std::make_shared<base::runtime::SystemRandom>(5);
    SystemRandom wrapped(shared);
    EXPECT_EQ(wrapped.RandomInstance, shared);
    // The exception type differs from RandomXS, which throws std::invalid_argument when min
    // exceeds max.
    EXPECT_THROW(wrapped.NextInt(3, 1), std::out_of_range); // the wrapped generator's own range error
}

TEST(EngineRandomWrapper, DrawsFromTheEngineStream) {
    engine::Random::InitState(3);
    EngineRandom rng;
    const int first = rng.NextInt(0, 100);
    // Rewinds the shared stream, so the direct draw below repeats the one made through the
    // wrapper.
    engine::Random::InitState(3);
    EXPECT_EQ(engine::Random::Range(0, 100), first);

    rng.InitState(9);
    // Seeding through the wrapper must leave the global stream in the same state as seeding it
    // directly.
    const auto state = engine::Random::GetState();
    engine::Random::InitState(9);
    EXPECT_EQ(engine::Random::GetState(), state);
    for (int i = 0; i < 200; ++i) {
        const float f = rng.NextFloat(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LT(rng.NextInt(7), 7);
    }
}

TEST(StandaloneEngineRandom, LeavesTheGlobalStreamWhereItWas) {
    engine::Random::InitState(11);
    const auto global = engine::Random::GetState();

    StandaloneEngineRandom own;
    own.InitState(77);
    const int a = own.NextInt(0, 1000);
    const float b = own.NextFloat();
    const bool c = own.NextBool();
    // Neither the seeding nor the three draws may leave a trace in the global state.
    EXPECT_EQ(engine::Random::GetState(), global);

    // Its stream is the engine's algorithm from that seed.
    engine::Random::InitState(77);
    // The replay follows the order of a, b and c, because each draw moves the stream on. A bool
    // corresponds to an int from [0, 2) being 1.
    EXPECT_EQ(engine::Random::Range(0, 1000), a);
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), b);
    EXPECT_EQ(engine::Random::Range(0, 2) == 1, c);
    // Equal end states show that both sides also took the same number of steps.
    EXPECT_EQ(engine::Random::GetState(), own.LocalState());
}

TEST(GlobalRng, IsAnEngineRandomUntilReplaced) {
    RandomHelper::SetGlobalRng(nullptr);
    EXPECT_NE(dynamic_cast<EngineRandom*>(&RandomHelper::GlobalRng()), nullptr);
    // The default generator is kept between calls and not made anew for each.
    EXPECT_EQ(&RandomHelper::GlobalRng(), &RandomHelper::GlobalRng());

    auto own = std::make_shared<RandomXS>(5u);
    RandomHelper::SetGlobalRng(own);
    EXPECT_EQ(&RandomHelper::GlobalRng(), own.get());
    // Null selects the global generator; any other pointer comes back unchanged.
    EXPECT_EQ(&RandomExtensionMethods::GlobalRNGIfNull(nullptr), own.get());
    RandomXS mine;
    EXPECT_EQ(&RandomExtensionMethods::GlobalRNGIfNull(&mine), &mine);

    // Resetting the statics drops the replacement, which also leaves the default in place for
    // later tests.
    engine::Statics::ResetAll();
    EXPECT_NE(dynamic_cast<EngineRandom*>(&RandomHelper::GlobalRng()), nullptr);
}
