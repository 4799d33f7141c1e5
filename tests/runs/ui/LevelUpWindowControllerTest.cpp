/*
 * Covers the level-up window from opening to closing: it freezes the time scale, draws one skill
 * per card from a drop table, waits for its animation, and adds the clicked skill before the run
 * resumes. The fixture fills the default table with exactly three known skills, so the drawn set
 * is certain although the order is not. Tests stand in for the animation through
 * DispatchDisplaysLoaded and for the advert through WatchedVideos. Window objects are reused
 * between openings, so several tests open twice to see that nothing of the first opening remains.
 */
#include "runs/ui/LevelUpWindowController.h"
#include "runs/ui/LevelUpWindowContext.h"

#include "tests/runs/skills/SkillFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"
#include "tests/runs/ui/WatchedVideos.h"

#include "runs/skills/SkillStaticDropTable.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {

// A card whose drawing fails, so that an opening throws half-way.
class ThrowingSkillDisplay : public SkillDisplayController {
public:
    using SkillDisplayController::SetSkill;
    // The using declaration keeps the SetSkill overloads of the base visible, which this override
    // would otherwise hide by name.
    void SetSkill(const std::shared_ptr<SkillDefinition>&, int) override { throw std::runtime_error("card broke"); }
};
// Registered by name with SkillDisplayController as its base, so that data can place it where a
// card is expected.
ENGINE_REGISTER_TYPE(ThrowingSkillDisplay, "Tests.Runs.ThrowingSkillDisplay", "Tests", SkillDisplayController);

namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LanguageTerms;
using platform::localisation::Localisation;
using SkillSet = std::set<std::shared_ptr<SkillDefinition>>;

class LevelUpWindowControllerTest : public RunWindowFixtureOf<SkillFixture> {
protected:
    // Load comes first, as the sounds, the table and the skills used below depend on it. The
    // English term gives the localised title a known text to compare with.
    LevelUpWindowControllerTest() {
        Load();
        sounds->SpinLvlUp = "SpinLvlUp";
        auto english = engine::Asset::CreateInstance<LanguageTerms>();
        english->SetLanguage("English", "en", false);
        english->SetTerm("LevelUp/Title", "Level up!");
        Localisation::AddLanguage(english);
        Localisation::SetCurrentLanguage("English");
        // The window draws from this same table object, so a later Fill changes what its next draw
        // can offer.
        table = engine::Resources::Load<SkillStaticDropTable>("skills/Tables/LevelUp");
        fire = Skill("Fire");
        ice = Skill("Ice");
        bolt = Skill("Bolt");
        Fill(*table, {fire, ice, bolt});
    }
    // The time scale is global and some tests end with the window open and the scale at 0, which
    // would freeze the tests that follow.
    ~LevelUpWindowControllerTest() override { engine::Time::SetTimeScale(1.0f); }

    static void Fill(SkillStaticDropTable& target, const std::vector<std::shared_ptr<SkillDefinition>>& list) {
        // Cleared first, so a fill replaces the old list instead of adding to it.
        target.dropTable.skills.clear();
        for (const auto& skill : list) target.dropTable.skills.emplace_back(skill);
    }
    // Collected as a set, so the order of the cards does not matter. A skill offered on two cards
    // would make the set smaller than three and fail the comparison. Empty cards are skipped.
    static SkillSet Offered(const LevelUpWindowController& window) {
        SkillSet offered;
        for (const auto& card : window.skillDisplays)
            if (card.Get()->CurrentSkill()) offered.insert(card.Get()->CurrentSkill());
        return offered;
    }
    static int Clickable(const LevelUpWindowController& window) {
        return static_cast<int>(std::count_if(window.skillDisplays.begin(), window.skillDisplays.end(),
                                              [](const auto& card) { return card.Get()->Button()->Interactable(); }));
    }
    // Returns null when no card offers the skill. Callers use the result directly, so they ask
    // just for skills that must be on offer.
    static SkillDisplayController* CardOf(const LevelUpWindowController& window,
                                          const std::shared_ptr<SkillDefinition>& skill) {
        for (const auto& card : window.skillDisplays)
            if (card.Get()->CurrentSkill() == skill) return card.Get();
        return nullptr;
    }
    // The trigger stays set until it is consumed or reset, so a test that expects a second restart
    // has to reset it first.
    static bool Restarted(const LevelUpWindowController& window) {
        return window.animator.Get()->GetBool(LevelUpWindowController::RESTART);
    }
    static int Played(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.group == group; }));
    }
    static bool ReRollShown(const LevelUpWindowController& window) {
        return window.reRollButton.Get()->GetSceneObject()->ActiveSelf();
    }
    static std::string Title(const LevelUpWindowController& window) { return window.titleText.Get()->GetText(); }
    // While enabled, the localiser owns the label and would replace a title set by hand.
    static bool TitleLocalized(const LevelUpWindowController& window) {
        return window.titleText.Get()
            ->GetSceneObject()
            ->GetComponent<platform::localisation::LabelLocalizer>()
            ->Enabled();
    }

    WatchedVideos videos;
    std::shared_ptr<SkillStaticDropTable> table;
    std::shared_ptr<SkillDefinition> fire, ice, bolt;
};

TEST_F(LevelUpWindowControllerTest, OpeningFreezesTheRunAndOffersOneAvailableSkillPerCardAtItsNextLevel) {
    const auto locked = Skill("Locked", 0, false);
    const auto maxed = Skill("Maxed", 1);
    // One add brings this skill to level 1, its highest, so it drops out of the draw. The same add
    // leaves fire at level 1 with room to grow, so its card shows II.
    skills->AddSkill(maxed, false);
    skills->AddSkill(fire, false);
    // Two skills cannot be offered; the other three fill the three cards, each once.
    Fill(*table, {locked, fire, maxed, ice, bolt});

    auto* window = Open<LevelUpWindowController>("LevelUp");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Offered(*window), (SkillSet{fire, ice, bolt}));
    EXPECT_EQ(CardOf(*window, fire)->level.Get()->GetText(), "II") << "the level the skill would reach";
    EXPECT_EQ(CardOf(*window, ice)->level.Get()->GetText(), "I");
    EXPECT_TRUE(Restarted(*window));
    EXPECT_EQ(Played("SpinLvlUp"), 1);
    EXPECT_EQ(Title(*window), "Level up!");
}

TEST_F(LevelUpWindowControllerTest, CardsAreClickableOnlyOnceShownAndAClickAddsTheSkillAndResumesTheRun) {
    auto* window = Open<LevelUpWindowController>("LevelUp");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Clickable(*window), 0) << "the offer is still animating in";
    // Stands in for the event at the end of the opening animation, which is what unlocks the
    // cards.
    window->animatorHandler.Get()->DispatchDisplaysLoaded();
    EXPECT_EQ(Clickable(*window), 3);

    CardOf(*window, ice)->Button()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(skills->ActiveSkills, (SkillManager::SkillList{ice}));
    EXPECT_EQ(Popups().size(), 1u) << "added with its notification";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(LevelUpWindowControllerTest, TheReRollVideoDrawsANewOfferOncePerOpening) {
    auto* window = Open<LevelUpWindowController>("LevelUp");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ReRollShown(*window));
    window->animatorHandler.Get()->DispatchDisplaysLoaded();
    // The opening has set this trigger already. Without the reset, the Restarted check after the
    // video would pass even if the re-roll did not restart the animation.
    window->animator.Get()->ResetTrigger(LevelUpWindowController::RESTART);
    const auto a = Skill("A"), b = Skill("B"), c = Skill("C");
    // Shares no skill with the first offer, so a card that kept its old skill would show up in the
    // comparison.
    Fill(*table, {a, b, c});

    videos.Watch(window->reRollButton.Get());
    EXPECT_EQ(Offered(*window), (SkillSet{a, b, c})) << "every offered skill is replaced";
    EXPECT_TRUE(Restarted(*window));
    EXPECT_EQ(Clickable(*window), 0) << "the new offer animates in";
    EXPECT_FALSE(ReRollShown(*window));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // Closed without a pick, to show that the used re-roll belongs to one opening and not to the
    // window object.
    window->CloseWindow();
    driver.Run(3);
    ASSERT_EQ(Open<LevelUpWindowController>("LevelUp"), window);
    EXPECT_TRUE(ReRollShown(*window)) << "the next opening offers the re-roll again";
}

TEST_F(LevelUpWindowControllerTest, TheInitialSkillOpeningShowsItsTitleAndTableAndTheNextOpeningTheWindowsOwn) {
    auto initial = engine::Asset::CreateInstance<SkillStaticDropTable>();
    const auto a = Skill("A"), b = Skill("B"), c = Skill("C");
    Fill(*initial, {a, b, c});
    auto* window = Open<LevelUpWindowController>(
        "LevelUp", ObjectValue::Of(LevelUpWindowContext(std::string("Choose a first skill"), initial)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Title(*window), "Choose a first skill");
    EXPECT_FALSE(TitleLocalized(*window)) << "the localiser would write over it";
    EXPECT_EQ(Offered(*window), (SkillSet{a, b, c}));
    // The default table still holds fire, ice and bolt, so a re-roll that fell back to it would
    // give a different set.
    videos.Watch(window->reRollButton.Get());
    EXPECT_EQ(Offered(*window), (SkillSet{a, b, c})) << "the re-roll draws from the same table";
    window->CloseWindow();
    driver.Run(3);

    // Opened without a context, so the title, the localiser state and the table of the previous
    // opening must all be undone.
    ASSERT_EQ(Open<LevelUpWindowController>("LevelUp"), window) << "the stored window object is reused";
    EXPECT_EQ(Title(*window), "Level up!");
    EXPECT_TRUE(TitleLocalized(*window));
    EXPECT_EQ(Offered(*window), (SkillSet{fire, ice, bolt}));

    // A blank override title is no override.
    window->CloseWindow();
    driver.Run(3);
    // Two spaces are not an empty string, so the window has to look for visible text and not just
    // at the length.
    Open<LevelUpWindowController>("LevelUp", ObjectValue::Of(LevelUpWindowContext(std::string("  "), nullptr)));
    EXPECT_EQ(Title(*window), "Level up!");
    EXPECT_TRUE(TitleLocalized(*window));
}

TEST_F(LevelUpWindowControllerTest, AReusedWindowAddsTheClickedSkillOnce) {
    auto* window = Open<LevelUpWindowController>("LevelUp");
    ASSERT_NE(window, nullptr);
    // The first opening ends without a click. If each opening added another click handler, the
    // pick below would raise bolt to level 2 and show two popups.
    window->CloseWindow();
    driver.Run(3);
    ASSERT_EQ(Open<LevelUpWindowController>("LevelUp"), window);
    window->animatorHandler.Get()->DispatchDisplaysLoaded();
    CardOf(*window, bolt)->Button()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_EQ(bolt->CurrentLevel(), 1);
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(LevelUpWindowControllerTest, WithTooFewEligibleSkillsTheCardsStayEmptyAndClosingResumesTheRun) {
    // Two skills for three cards: the window offers none at all instead of filling two cards and
    // leaving one blank.
    Fill(*table, {fire, ice});
    auto* window = Open<LevelUpWindowController>("LevelUp");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Offered(*window).empty());
    for (const auto& card : window->skillDisplays) EXPECT_FALSE(card.Get()->GetSceneObject()->ActiveSelf());
    window->animatorHandler.Get()->DispatchDisplaysLoaded();
    EXPECT_EQ(Clickable(*window), 0);
    // Invokes the event directly, past the interactable state, so the handler itself has to cope
    // with a card that holds no skill.
    window->skillDisplays[0].Get()->Button()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_TRUE(IsOpen()) << "an empty card picks nothing";
    EXPECT_TRUE(skills->ActiveSkills.empty());

    // With nothing to pick, closing the window is what brings the time scale back to 1.
    window->CloseWindow();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The next opening with enough skills shows its cards again.
    Fill(*table, {fire, ice, bolt});
    ASSERT_EQ(Open<LevelUpWindowController>("LevelUp"), window);
    // The cards were switched off by the short offer, so a full one has to switch them on again.
    for (const auto& card : window->skillDisplays) EXPECT_TRUE(card.Get()->GetSceneObject()->ActiveSelf());
}

TEST_F(LevelUpWindowControllerTest, AnOpeningThatFailsLeavesTheRunGoing) {
    // The exception from the card reaches neither the test nor the run: Open gives null, and the
    // time scale must not be left at 0 with no window to restore it.
    EXPECT_EQ(Open<LevelUpWindowController>("LevelUpBroken"), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
