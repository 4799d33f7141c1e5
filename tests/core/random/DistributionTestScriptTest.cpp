/*
 * Runs histogram scripts through the engine's test driver and reads the cubes they build back as
 * numbers. A subclass with fixed draws pins down rounding, dropping and rebuilding exactly, while
 * the concrete scripts are compared with a histogram computed here from the same seed. BarsOf
 * turns a graph into pairs of x and count for both kinds of test. A script's fields and generator
 * have to be set before the first driver.Step(), because that step draws the numbers and builds
 * the graph.
 */
#include "core/random/DistributionTestScript.h"
#include "core/random/CurveTestScript.h"
#include "core/random/ExponentialTestScript.h"
#include "core/random/LinearTestScript.h"
#include "core/random/NormalDistributionTestScript.h"
#include "core/random/RandomHelper.h"
#include "core/random/RandomXS.h"
#include "core/random/distributions/RandomFromDistributions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using namespace quarnis::Vanto::Utils::Helpers::Random;
namespace dist = quarnis::Distributions;

// Answers from a fixed list of draws, in turn.
class ScriptedDistribution final : public DistributionTestScript {
public:
    // Must hold at least one value before a draw is made, since the index is taken modulo its
    // size. A list shorter than the repetitions is used again from the front.
    std::vector<float> draws;
    // Runs on across frames and is not reset by a rebuild, so it both counts the draws and decides
    // which value the next frame starts with.
    std::size_t calls = 0;
    // Ignores the range it is given, so a test can hand out values beyond min and max, or NaN, and
    // see how the histogram treats them.
    float GetRandomNumber(float, float) override { return draws[calls++ % draws.size()]; }
};

// Per cube of the graph: its x and the count of draws it shows (height - 1), checking that the cube
// stands on the ground with the height it is scaled to.
struct Bar {
    float x;
    // A bar without draws still has a cube of height 1, hence the subtraction: height 3 means a
    // count of 2.
    int count;
    bool operator==(const Bar&) const = default;
};
// Keeps the order of the children, so comparing the result with a list also checks that the cubes
// were made from min upwards. A cube scaled to height 3 must have its centre at y 1.5 and yields a
// count of 2.
std::vector<Bar> BarsOf(engine::SceneObject* graph) {
    std::vector<Bar> bars;
    engine::Transform* t = graph->GetTransform();
    for (std::size_t i = 0; i < t->ChildCount(); ++i) {
        engine::Transform* cube = t->GetChild(i);
        EXPECT_EQ(cube->GetSceneObject()->Name(), "Cube");
        const engine::Vector3 p = cube->LocalPosition(), s = cube->LocalScale();
        EXPECT_EQ(p.y, s.y * 0.5f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_EQ(s.x, 1.0f);
        EXPECT_EQ(s.z, 1.0f);
        bars.push_back({p.x, static_cast<int>(s.y) - 1});
    }
    return bars;
}

class DistributionTestScriptTest : public engine::test::EngineTest {
protected:
    // gtest builds a new fixture object for each test, so each one starts with its own holder,
    // created after the EngineTest base has been constructed.
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
};

TEST_F(DistributionTestScriptTest, StartBuildsAHistogramOfRoundedDrawsWithHalvesToEven) {
    // Moves the parent off the origin, so that the graph's zero local position checked below
    // cannot be mistaken for a zero world position.
    holder->GetTransform()->SetPosition({5, 5, 5});
    auto* script = holder->AddComponent<ScriptedDistribution>();
    script->min = -2;
    script->max = 2;
    // Equals the number of scripted draws, so each is used exactly once.
    script->repetitions = 9;
    // Halves go to the even neighbour: -1.5 to -2, -0.5 and 0.5 to 0, 1.5 and 2.5 to 2. 2.51 rounds to 3,
    // outside the range, and is dropped like NaN.
    script->draws = {-2.0f, -0.5f, 0.5f, 1.5f, 2.5f, 1.49f, 2.51f, std::numeric_limits<float>::quiet_NaN(), -1.5f};
    EXPECT_EQ(script->Graph(), nullptr);

    driver.Step();
    // Dropped draws count as repetitions too: nine are made although seven end up in bars.
    EXPECT_EQ(script->calls, 9u);
    engine::SceneObject* graph = script->Graph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Name(), "Graph");
    EXPECT_EQ(graph->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(graph->GetTransform()->LocalPosition(), engine::Vector3::Zero());
    // -2.0 and -1.5 fall on -2, both halves around zero on 0, 1.49 on 1, and 1.5 and 2.5 on 2. The
    // empty bar at -1 is still present, with count 0.
    EXPECT_EQ(BarsOf(graph), (std::vector<Bar>{{-2, 2}, {-1, 0}, {0, 2}, {1, 1}, {2, 2}}));

    // Without `update` the graph stays as it is.
    driver.Step();
    EXPECT_EQ(script->Graph(), graph);
    // An unchanged count shows that the second frame drew nothing, not merely that it arrived at
    // the same graph.
    EXPECT_EQ(script->calls, 9u);
}

TEST_F(DistributionTestScriptTest, WhileUpdateIsSetEachFrameReplacesTheGraph) {
    auto* script = holder->AddComponent<ScriptedDistribution>();
    script->min = 0;
    script->max = 1;
    script->repetitions = 1;
    script->draws = {0.0f, 1.0f};
    driver.Step(); // built at the start
    // Held as a Ref because the object is asked about after the next frame has destroyed it, which
    // a plain pointer could not answer.
    engine::Ref<engine::SceneObject> first = script->Graph();
    EXPECT_EQ(BarsOf(first.Get()), (std::vector<Bar>{{0, 1}, {1, 0}}));

    script->update = true;
    driver.Step();
    EXPECT_FALSE(first.IsAlive());
    ASSERT_NE(script->Graph(), nullptr);
    // The call counter stands at 1 after the first frame, so this one takes draws[1], which is
    // 1.0, and the single count moves from bar 0 to bar 1.
    EXPECT_EQ(BarsOf(script->Graph()), (std::vector<Bar>{{0, 0}, {1, 1}}));
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 1u); // the old graph is gone, not piled up
    EXPECT_EQ(script->calls, 2u);
}

TEST_F(DistributionTestScriptTest, AnEmptyRangeHasNoCubes) {
    auto* script = holder->AddComponent<ScriptedDistribution>();
    script->min = 3;
    script->max = 2;
    // 2 equals max but lies below min, so no bar may claim it. The list wraps, which lets one
    // value serve all repetitions.
    script->draws = {2.0f};
    driver.Step();
    ASSERT_NE(script->Graph(), nullptr);
    EXPECT_EQ(script->Graph()->GetTransform()->ChildCount(), 0u);
}

// The counts over [-25, 25] that a package draw gives for a seed, as the graph should show them.
std::vector<int> ExpectedCounts(std::uint32_t seed, int repetitions,
                                const std::function<float(IRandom&, float, float)>& draw) {
    // Starts from the same seed as the script's generator, so the two streams agree draw for draw
    // as long as the script takes its numbers in sequence and nothing else draws in between.
    RandomXS rng(seed);
    // One bin for each whole number from -25 to 25, both ends included: 25 + 25 + 1 = 51.
    std::vector<int> counts(51, 0);
    for (int i = 0; i < repetitions; ++i) {
        const float v = draw(rng, -25.0f, 25.0f);
        // In the default rounding mode nearbyint takes halves to even, as the script does. Adding
        // 25 moves -25 to index 0 and 25 to index 50; -24.5 becomes -24 and lands at index 1. The
        // index is valid because the draws stay within the range passed above.
        ++counts[static_cast<std::size_t>(static_cast<int>(std::nearbyint(v)) + 25)];
    }
    return counts;
}

TEST_F(DistributionTestScriptTest, EachDistributionDrawsThroughThePackageWithItsDefaults) {
    struct Case {
        std::string name;
        // Attaches the component and checks its default parameters on the way, then returns it as
        // the common base.
        std::function<DistributionTestScript*(engine::SceneObject*)> add;
        // The direct package call with those same defaults written out, so a script that passes on
        // other values gives a different histogram.
        std::function<float(IRandom&, float, float)> draw;
    };
    using F = dist::RandomFromDistributions;
    const std::vector<Case> cases = {
        {"Curve",
         [](engine::SceneObject* o) {
             auto* s = o->AddComponent<CurveTestScript>();
             EXPECT_EQ(s->skew, 5.0f);
             EXPECT_EQ(s->direction, dist::Direction::Right);
             return s;
         },
         [](IRandom& r, float a, float b) { return F::RandomRangeSlope(r, a, b, 5.0f, dist::Direction::Right); }},
        {"Linear",
         [](engine::SceneObject* o) {
             auto* s = o->AddComponent<LinearTestScript>();
             EXPECT_EQ(s->slope, 1.0f);
             return s;
         },
         [](IRandom& r, float a, float b) { return F::RandomRangeLinear(r, a, b, 1.0f); }},
        {"Normal",
         [](engine::SceneObject* o) {
             auto* s = o->AddComponent<NormalDistributionTestScript>();
             EXPECT_EQ(s->conf_level, dist::ConfidenceLevel::Pct95);
             return s;
         },
         [](IRandom& r, float a, float b) {
             return F::RandomRangeNormalDistribution(r, a, b, dist::ConfidenceLevel::Pct95);
         }},
        {"Exponential",
         [](engine::SceneObject* o) {
             auto* s = o->AddComponent<ExponentialTestScript>();
             EXPECT_EQ(s->exponent, 2.0f);
             EXPECT_EQ(s->direction, dist::Direction::Right);
             return s;
         },
         [](IRandom& r, float a, float b) { return F::RandomRangeExponential(r, a, b, 2.0f, dist::Direction::Right); }},
    };
    constexpr std::uint32_t seed = 20240917u;
    for (const Case& c : cases) {
        // Adds the case name to each failure in this iteration, including those raised inside
        // BarsOf.
        SCOPED_TRACE(c.name);
        engine::SceneObject* object = engine::SceneObject::Create(c.name);
        DistributionTestScript* script = c.add(object);
        EXPECT_FALSE(script->update);
        EXPECT_EQ(script->repetitions, 1000);
        EXPECT_EQ(script->min, -25);
        EXPECT_EQ(script->max, 25);
        // Lives for this iteration, whereas the object is not destroyed here. That works because
        // update is false: later steps of the driver make no further draws for this script.
        RandomXS rng(seed);
        script->SetRng(&rng);
        driver.Step();
        ASSERT_NE(script->Graph(), nullptr);
        const std::vector<Bar> bars = BarsOf(script->Graph());
        // An ASSERT, since the loop below uses the same index for bars and for the 51 expected
        // counts.
        ASSERT_EQ(bars.size(), 51u);
        const std::vector<int> expected = ExpectedCounts(seed, 1000, c.draw);
        int total = 0;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i], (Bar{static_cast<float>(static_cast<int>(i) - 25), expected[i]})) << "bar " << i;
            total += bars[i].count;
        }
        // The bars add up to the repetitions, so no draw was dropped as lying outside the range.
        EXPECT_EQ(total, 1000);
    }
}

TEST_F(DistributionTestScriptTest, WithoutAGeneratorTheGlobalOneDraws) {
    constexpr std::uint32_t seed = 77u;
    // The script is given no generator of its own, so this one has to be in place before the step
    // that draws.
    RandomHelper::SetGlobalRng(std::make_shared<RandomXS>(seed));
    auto* script = holder->AddComponent<LinearTestScript>();
    script->repetitions = 200;
    driver.Step();
    // Put back before the ASSERT below can leave the test early, so the seeded generator does not
    // carry over into other tests.
    RandomHelper::SetGlobalRng(nullptr);
    const std::vector<int> expected = ExpectedCounts(seed, 200, [](IRandom& r, float a, float b) {
        return dist::RandomFromDistributions::RandomRangeLinear(r, a, b, 1.0f);
    });
    const std::vector<Bar> bars = BarsOf(script->Graph());
    ASSERT_EQ(bars.size(), 51u);
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(bars[i].count, expected[i]) << "bar " << i;
}

} // namespace QUARNIS_FILE_SCOPE
