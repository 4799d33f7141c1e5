/*
 * Checks that a level is written to its label as bare digits, and that a missing label is
 * tolerated.
 */
#include "runs/ui/PlayerLevelDisplayController.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class PlayerLevelDisplayControllerTest : public engine::test::EngineTest {};

TEST_F(PlayerLevelDisplayControllerTest, TheLevelIsWrittenAsPlainDigits) {
    engine::SceneObject* object = engine::SceneObject::Create("Level");
    auto* text = object->AddComponent<engine::Text>();
    auto* display = object->AddComponent<PlayerLevelDisplayController>();
    display->levelText = text;
    // 1234 is the telling case, being long enough for a group separator to appear. The same
    // display is reused, so each level must replace the text before it.
    for (const int level : {1, 12, 1234}) {
        display->SetLevel(level);
        EXPECT_EQ(text->GetText(), std::to_string(level)); // no group separators
    }
    display->levelText = nullptr;
    EXPECT_NO_THROW(display->SetLevel(3)); // without its text nothing is shown
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
