/*
 * Runs one display of five stars through every difficulty and checks the exact pattern of lit
 * stars, which fills from the first star onwards.
 */
#include "menus/widgets/DifficultyDisplay.h"

#include "meta/events/EventDifficulty.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class DifficultyDisplayTest : public engine::test::EngineTest {};

TEST_F(DifficultyDisplayTest, EachDifficultyLightsItsCountOfStarsFromTheFirst) {
    auto* display = engine::SceneObject::Create("Stars")->AddComponent<DifficultyDisplay>();
    std::vector<engine::SceneObject*> stars;
    for (int i = 0; i < 5; ++i) {
        stars.push_back(engine::SceneObject::Create("Star"));
        // The test keeps its own pointers in the same order, so it can read each star's state
        // without going through the display.
        display->stars.emplace_back(stars.back());
    }
    // The last two values, 7 and -1, match no named difficulty and must leave every star dark.
    const struct {
        EventDifficulty difficulty;
        std::vector<bool> lit;
    } cases[] = {
        {EventDifficulty::VeryEasy, {true, false, false, false, false}},
        {EventDifficulty::Easy, {true, true, false, false, false}},
        {EventDifficulty::Medium, {true, true, true, false, false}},
        {EventDifficulty::Hard, {true, true, true, true, false}},
        {EventDifficulty::VeryHard, {true, true, true, true, true}},
        {static_cast<EventDifficulty>(7), {false, false, false, false, false}},
        {static_cast<EventDifficulty>(-1), {false, false, false, false, false}},
    };
    // All cases share one display, so each starts from the stars the case before it left. Going
    // from VeryHard to 7, for example, has to turn all five off.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        display->SetDifficulty(c.difficulty);
        std::vector<bool> lit;
        for (engine::SceneObject* star : stars) lit.push_back(star->ActiveSelf());
        EXPECT_EQ(lit, c.lit);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
