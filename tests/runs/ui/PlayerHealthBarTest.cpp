/*
 * Feeds numbers to a player health bar built from bare UI children and reads back the fills and
 * labels. Health, bonus and experience each have their own fill image, and the tests check that an
 * update touches only what it should. The values are read right after the call, without stepping a
 * frame.
 */
#include "runs/ui/PlayerHealthBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Makes a child with a RectTransform, parents it and returns the added component. The scene object
// can be reached again through that component.
template <class T>
T* NewChild(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object->GetTransform()->SetParent(parent->GetTransform());
    return object->AddComponent<T>();
}

class PlayerHealthBarTest : public engine::test::EngineTest {
protected:
    PlayerHealthBarTest() {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("PlayerBar");
        bar = object->AddComponent<PlayerHealthBar>();
        // Each child goes both to the bar and to a fixture pointer, so the tests can read it
        // without going through the bar's own fields.
        bar->MainFill = mainFill = NewChild<engine::Image>(object, "Main");
        bar->_armorHealthbar = bonusFill = NewChild<engine::Image>(object, "Bonus");
        bar->_expHealthBar = experienceFill = NewChild<engine::Image>(object, "Experience");
        bar->_healthText = healthText = NewChild<engine::Text>(object, "Health");
        bar->_expLevelText = levelText = NewChild<engine::Text>(object, "Level");
    }

    PlayerHealthBar* bar = nullptr;
    engine::Image* mainFill = nullptr;
    engine::Image* bonusFill = nullptr;
    engine::Image* experienceFill = nullptr;
    engine::Text* healthText = nullptr;
    engine::Text* levelText = nullptr;
};

TEST_F(PlayerHealthBarTest, ShowsHealthRoundedUpAndTheBonusAsAPartOfAQuarter) {
    struct Case {
        float max, current, bonus;
        const char* text;
        float bonusFill;
    };
    // The bonus is measured against a quarter of the maximum: 10 of 100 gives 10 / 25 = 0.4. A
    // bonus of 100 with a maximum of 200 would be 100 / 50 = 2 and is capped at 1. Health rounds
    // up, so 0.4 still shows "1" and only zero shows "0". A maximum of zero gives an empty fill,
    // not a division by zero.
    for (const Case& c : {Case{100.0f, 37.2f, 10.0f, "38", 0.4f}, Case{100.0f, 60.0f, 0.0f, "60", 0.0f},
                          Case{200.0f, 0.4f, 100.0f, "1", 1.0f}, Case{0.0f, 0.0f, 5.0f, "0", 0.0f}}) {
        bar->UpdateBar(c.max, c.current, c.bonus);
        EXPECT_EQ(healthText->GetText(), c.text) << c.current;
        EXPECT_FLOAT_EQ(bonusFill->FillAmount(), c.bonusFill) << c.current;
    }
}

TEST_F(PlayerHealthBarTest, TheTwoArgumentUpdateLeavesTheBonusFill) {
    bar->UpdateBar(100.0f, 50.0f, 5.0f);
    // The earlier bonus fill, 5 / 25 = 0.2, has to survive this call. 49.5 is rounded up for the
    // text only; the main fill uses the exact value.
    bar->UpdateBar(100.0f, 49.5f);
    EXPECT_EQ(healthText->GetText(), "50");
    EXPECT_FLOAT_EQ(bonusFill->FillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.495f); // a fall moves the main fill at once
}

TEST_F(PlayerHealthBarTest, ExperienceAndLevelFollowTheEvent) {
    // The needed experience comes first, then the amount held, then the level: 10 / 40 = 0.25.
    bar->UpdateLvlProgress({40.0f, 10.0f, 7});
    EXPECT_FLOAT_EQ(experienceFill->FillAmount(), 0.25f);
    EXPECT_EQ(levelText->GetText(), "7");
    // With nothing needed the fill is empty, and the level is still written.
    bar->UpdateLvlProgress({0.0f, 0.0f, 12});
    EXPECT_FLOAT_EQ(experienceFill->FillAmount(), 0.0f);
    EXPECT_EQ(levelText->GetText(), "12");
}

TEST_F(PlayerHealthBarTest, HidingSwitchesTheHealthNumberOff) {
    bar->HideBar();
    // Only the number's own object is switched off; the bar's object stays active.
    EXPECT_FALSE(healthText->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(bar->GetSceneObject()->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
