/*
 * Steps a fader over three pictures in frames of 0.05 s and reads their alpha to find out which
 * one is showing. The constructor wires the fader while its object is inactive and then activates
 * it. The tests advance time, mostly through ShownOrder, and compare the order in which pictures
 * reach full alpha.
 */
#include "meta/spirit/RewardsFader.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

constexpr float kFrame = 0.05f;

// Three pictures, all opaque before the fader starts, fading over 0.5 s.
class RewardsFaderTest : public engine::test::EngineTest {
protected:
    RewardsFaderTest() {
        driver.SetFrameTime(kFrame);
        engine::SceneObject* object = engine::SceneObject::Create("Fader");
        object->SetActive(false);
        fader = object->AddComponent<RewardsFader>();
        fader->fadeTime = 0.5f;
        for (int i = 0; i < 3; ++i) {
            engine::Image* image = engine::SceneObject::Create("Picture")->AddComponent<engine::Image>();
            image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
            pictures.push_back(image);
            fader->images.emplace_back(image);
        }
        object->SetActive(true);
    }
    float Alpha(int i) const { return pictures[static_cast<std::size_t>(i)]->GetColor().a; }
    // The pictures in the order they become fully shown, over that much time.
    std::vector<int> ShownOrder(float seconds) {
        std::vector<int> order;
        // Remembering the last picture keeps one that stays opaque through the pause from being
        // added again, yet lets it return after another.
        int last = -1;
        for (float t = 0; t < seconds; t += kFrame) {
            driver.Step();
            for (int i = 0; i < 3; ++i)
                if (Alpha(i) >= 0.999f && i != last) {
                    order.push_back(i);
                    last = i;
                }
        }
        return order;
    }

    RewardsFader* fader = nullptr;
    std::vector<engine::Image*> pictures;
};

TEST_F(RewardsFaderTest, ThePicturesStartTransparentAndShowTheSecondThenTheThirdThenTheFirstAgainAndAgain) {
    // The sixth picture is full at 5 * 0.6 + 0.5 = 3.5 s and the seventh at 4.1 s, so this step
    // plus 3.7 s gives six.
    driver.Step();
    EXPECT_EQ(Alpha(0), 0.0f);
    EXPECT_LT(Alpha(1), 0.5f);
    EXPECT_EQ(Alpha(2), 0.0f);
    // A cycle is three fades of 0.5 s with a 0.1 s pause after each.
    EXPECT_EQ(ShownOrder(3.7f), (std::vector<int>{1, 2, 0, 1, 2, 0}));
}

TEST_F(RewardsFaderTest, PlayStartsTheCycleAgainFromTheSecondPicture) {
    // The third picture fades in from 0.6 s to 1.1 s, so 1.15 s falls in the pause after it.
    ShownOrder(1.15f);
    ASSERT_GT(Alpha(2), 0.9f);
    fader->Play();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(i), 0.0f) << i;
    EXPECT_EQ(ShownOrder(1.0f), (std::vector<int>{1}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
