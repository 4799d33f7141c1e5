/*
 * Follows the upgrade window from its opening context to the result it returns, and checks the
 * reveal effect it plays. The roll list is tested on its own as a static function, over many
 * random rounds. The other window tests set a talent's level, open the window through the service
 * and step time past the roll's stop, comparing icons by sprite name and sounds by count. The
 * closing callback stores the return data, which shows whether the window handed over its icon.
 * The reveal test at the end needs only the bare engine fixture.
 */
#include "tests/equipment/talentscreen/TalentScreenWorld.h"

#include "equipment/talentscreen/UpgradeTalentContext.h"
#include "equipment/talentscreen/UpgradeTalentReturnContext.h"

#include "equipment/talents/FloatTalentAttribute.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/WindowReturnData.h"

#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Talents = TalentUpgradeWindowController::Talents;

class TalentUpgradeWindowTest : public TalentScreenWorld {
protected:
    // Each talent gets its own sprite, named after its save ID, so that the icon on show can be
    // matched to a talent by name. This has to be in place before a window opens.
    TalentUpgradeWindowTest() {
        for (const auto& talent : talents->allTalents) {
            talent->imageDefault = engine::Asset::CreateInstance<engine::Sprite>();
            talent->imageDefault->SetName(talent->SaveID());
        }
        dynamic_cast<FloatTalentAttribute&>(*edge->attribute).suffix = "%";
    }

    // Clears the previous result first, so that a non-null `closed` afterwards belongs to this
    // window. The three frames let the window open, or close itself again, in which case null is
    // returned.
    TalentUpgradeWindowController* OpenOn(const ObjectValue& context) {
        closed.reset();
        record =
            service->OpenWindowOnRoot(engine::Resources::Load<WindowDefinition>("Windows/TalentUpgrade"), context,
                                      WindowDetail::ClosedCallback::Bind(this, &TalentUpgradeWindowTest::OnClosed));
        driver.Run(3);
        return Window();
    }
    void OnClosed(const WindowDetail::ReturnDataPtr& data) { closed = data; }
    // Gives an empty string when the icon has no sprite, which matches none of the talents.
    static std::string Shows(const TalentUpgradeWindowController& window) {
        const auto& sprite = window.talentIcon.Get()->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    // Null until the closing callback has run for the window opened last.
    WindowDetail::ReturnDataPtr closed;
};

TEST_F(TalentUpgradeWindowTest, TheRollEndsOnTheTargetAndNoTwoNeighbouringDrawsAreTheSameTalent) {
    struct Case {
        std::vector<float> weights;
        bool neighboursDiffer;
    };
    // With one talent of positive weight (or none) the draws repeat, and the roll still ends.
    const Case cases[] = {{{1, 1, 1, 1}, true}, {{1, 0, 0, 5}, true}, {{0, 2, 0, 0}, false}, {{0, 0, 0, 0}, false}};
    // Weights apply by position to edge, reach, vigour and swift. In the second case only edge and
    // swift can be drawn, so the draws have to alternate between them.
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.weights.size(); ++i) talents->allTalents[i]->randomWeight = c.weights[i];
        // The draws are random, so each case is repeated to make a rare wrong neighbour or
        // weightless draw likely to show up.
        for (int round = 0; round < 20; ++round) {
            const Talents roll = TalentUpgradeWindowController::MakeRollList(talents->allTalents, swift, 30);
            ASSERT_EQ(roll.size(), 30u);
            EXPECT_EQ(roll.back(), swift);
            for (std::size_t i = 0; i + 1 < roll.size(); ++i) {
                ASSERT_NE(roll[i], nullptr);
                // The last pair is left out, since the final entry is the target whatever was
                // drawn before it. With 30 entries the last pair compared is 27 and 28.
                if (i + 2 < roll.size() && c.neighboursDiffer) {
                    EXPECT_NE(roll[i], roll[i + 1]) << "draw " << i;
                }
                // The weight check is skipped for the last two cases: when all weights are zero,
                // any talent that fills the list is a weightless one.
                for (std::size_t t = 0; t < c.weights.size(); ++t)
                    if (roll[i] == talents->allTalents[t] && c.weights[t] <= 0 && c.neighboursDiffer)
                        ADD_FAILURE() << "a talent of no weight was drawn";
            }
        }
    }
    // With no talents to draw from, every place is filled with the target, and a roll of length 1
    // is the target alone.
    EXPECT_EQ(TalentUpgradeWindowController::MakeRollList({}, reach, 4), (Talents{reach, reach, reach, reach}));
    EXPECT_EQ(TalentUpgradeWindowController::MakeRollList(talents->allTalents, reach, 1), (Talents{reach}));
}

TEST_F(TalentUpgradeWindowTest, AnyOtherContextClosesTheWindowAtOnce) {
    const engine::LogCapture log;
    EXPECT_EQ(OpenOn(ObjectValue::Of(5)), nullptr);
    // The window closes while it is still being opened, so the caller gets no record, yet the
    // closing callback has run.
    EXPECT_EQ(record, nullptr);
    EXPECT_NE(closed, nullptr);
    EXPECT_TRUE(log.Contains("without an UpgradeTalentContext"));
    // The right type of context with no talent in it is turned away as well, and before any roll
    // sound.
    EXPECT_EQ(OpenOn(ObjectValue::Of(UpgradeTalentContext{})), nullptr);
    EXPECT_EQ(Played("Rolling"), 0);
}

TEST_F(TalentUpgradeWindowTest, AFloatTalentShowsItsValuesBeforeAndAfterAndTheRollStopsOnItAheadOfTheTween) {
    // The window expects a talent that has already been raised: level 3 is the new level, so the
    // value before is that of level 2 and the value after is 5 + 2 * 2 = 9.
    edge->SetCurrentLevel(3);
    TalentUpgradeWindowController* window = OpenOn(ObjectValue::Of(UpgradeTalentContext{edge}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->talentName.Get()->GetText(), edge->NameLocalized().ToString());
    EXPECT_EQ(window->levelText.Get()->GetText(), "3");
    EXPECT_TRUE(window->upgradeValueTextRoot.Get()->ActiveSelf());
    EXPECT_EQ(window->prevValueText.Get()->GetText(), "+7%") << "5 + 2 at level 2";
    EXPECT_EQ(window->nextValueText.Get()->GetText(), "+9%");
    EXPECT_FALSE(window->afterRolledContent.Get()->ActiveSelf());
    ASSERT_EQ(window->RollList().size(), 10u);
    EXPECT_EQ(window->RollList().back(), edge);

    // The fixture's roll: 10 icons in 1 s, stopped 0.25 s early.
    Run(0.6f);
    // The stop is due at 1 - 0.25 = 0.75 s, so the roll is still going after 0.6 s and over after
    // 0.8 s.
    EXPECT_FALSE(window->Rolled());
    const int changes = Played("Rolling");
    EXPECT_GT(changes, 0);
    EXPECT_EQ(Shows(*window), window->RollList()[static_cast<std::size_t>(window->ShownIndex())]->SaveID());
    Run(0.2f);
    EXPECT_TRUE(window->Rolled());
    EXPECT_EQ(Played("Received"), 1);
    EXPECT_TRUE(window->afterRolledContent.Get()->ActiveSelf());
    // The icon is the target although the index had not reached 9, the target's place in the list,
    // so the stop puts it there itself.
    EXPECT_EQ(Shows(*window), "Edge");
    EXPECT_LT(window->ShownIndex(), 9) << "the tween was killed before its end";
    EXPECT_GT(window->revealEffect.Get()->glowImage.Get()->GetTransform()->LocalScale().x, 0.0f);
    const int atStop = Played("Rolling");
    // This goes beyond the full second of the roll, where a tween still alive would have changed
    // icons and played more sounds.
    Run(0.5f);
    EXPECT_EQ(Played("Rolling"), atStop) << "no roll sound after the stop";
}

TEST_F(TalentUpgradeWindowTest, ABoolTalentShowsNoValues) {
    // At level 1 the talent is acquired, so the value texts are absent because of its kind and not
    // for want of a level.
    swift->SetCurrentLevel(1);
    TalentUpgradeWindowController* window = OpenOn(ObjectValue::Of(UpgradeTalentContext{swift}));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->upgradeValueTextRoot.Get()->ActiveSelf());
}

TEST_F(TalentUpgradeWindowTest, ConfirmMovesTheIconToTheTopLayerWhereItStaysAndClosesWithIt) {
    reach->SetCurrentLevel(1);
    TalentUpgradeWindowController* window = OpenOn(ObjectValue::Of(UpgradeTalentContext{reach}));
    ASSERT_NE(window, nullptr);
    // Long enough for the roll to stop at 0.75 s, so that the confirmation comes after it.
    Run(1.0f);
    ParentViewBehaviour* icon = window->talentIconView.Get();
    // The world position is kept for comparison, because a change of parent could make the icon
    // jump on screen.
    const engine::Vector3 at = icon->GetTransform()->Position();
    window->Confirm();
    EXPECT_EQ(icon->GetTransform()->Parent(), service->TopUI.Get());
    EXPECT_EQ(icon->GetTransform()->Position(), at);
    driver.Run(5);
    ASSERT_NE(closed, nullptr);
    const UpgradeTalentReturnContext* result = closed->Result().As<UpgradeTalentReturnContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ReturnedTalentView.Get(), icon);
    EXPECT_EQ(Window(), nullptr);
    // The reference reads null once its object is destroyed, which a plain pointer could not show.
    // It is taken before the extra frames, so a late destruction with the window would be noticed.
    const engine::Ref<ParentViewBehaviour> kept = icon;
    driver.Run(2);
    EXPECT_NE(kept.Get(), nullptr) << "the icon outlives its window";
}

class TalentRevealTest : public engine::test::EngineTest {};

TEST_F(TalentRevealTest, TheParticleRestartsAndTheGlowGrowsAndShrinksWithItsTimes) {
    engine::SceneObject* object = engine::SceneObject::Create("Reveal");
    auto* particle = object->AddComponent<engine::ParticleSystem>();
    auto* reveal = object->AddComponent<TalentRevelEffectController>();
    reveal->particle = particle;
    reveal->glowImage = engine::SceneObject::CreateWith<engine::RectTransform>("Glow")->AddComponent<engine::Image>();
    reveal->appearGlowTime = 0.2f;
    reveal->hideGlowTime = 0.4f;
    // With linear easing the scale is proportional to time, so the expected values can be worked
    // out directly.
    reveal->appearGlowEase = platform::tween::Ease::Linear;
    reveal->hideGlowEase = platform::tween::Ease::Linear;
    engine::Transform* glow = reveal->glowImage.Get()->GetTransform();
    // Particles are emitted beforehand so that the count of 0 after Play() proves a clearing and
    // not just an empty start.
    particle->Emit(3);
    ASSERT_EQ(particle->ParticleCount(), 3);
    reveal->Play();
    EXPECT_TRUE(particle->IsPlaying());
    EXPECT_EQ(particle->ParticleCount(), 0) << "cleared and started again";
    EXPECT_FLOAT_EQ(glow->LocalScale().x, 0.0f);
    struct Point {
        int frames;
        float scale;
    };
    // 0.02 s frames: full size at 0.2 s, half way back at 0.4 s, gone at 0.6 s.
    const Point points[] = {{5, 0.5f}, {5, 1.0f}, {10, 0.5f}, {10, 0.0f}, {5, 0.0f}};
    // The frame counts add up from point to point: the checks fall at 0.1, 0.2, 0.4, 0.6 and 0.7
    // s.
    for (const Point& p : points) {
        driver.Run(p.frames);
        // One frame changes the scale by 0.02 / 0.2 = 0.1 while growing and by 0.02 / 0.4 = 0.05
        // while shrinking, so the tolerance covers one frame of shrinking but not one of growing.
        EXPECT_NEAR(glow->LocalScale().x, p.scale, 0.06f);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
