/*
 * Checks the cards that show a skill and the reward display that drives such a card. The fixture
 * sets up a language and one skill with a name and a picture, and MakeCard builds a card whose
 * fields are filled while its object is inactive. Tests then set skills and levels and read the
 * labels, the picture, the shown state and the listeners on the button. Frames pass only when the
 * driver steps, which matters for the click effect.
 */
#include "runs/skills/SkillDisplayController.h"
#include "runs/skills/SkillDisplaySelectableController.h"
#include "runs/skills/SkillRewardInstance.h"
#include "runs/skills/SkillRewardInstanceDisplay.h"

#include "tests/runs/skills/SkillFixture.h"

#include "view/hub/IPlayableAnimation.h"
#include "view/hub/WindowExtensions.h"
#include "view/states/MultiStateSceneObjectBehaviour.h"

#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Stands for the hub's skill-chosen effect: remembers where it was when played.
class EffectDouble : public engine::ScriptBehaviour, public IPlayableAnimation {
public:
    void Play() override { playedAt.push_back(GetTransform()->Position()); }
    // One entry per call of Play, so an empty list means the effect never ran.
    std::vector<engine::Vector3> playedAt;
};

class SkillDisplays : public SkillFixture {
protected:
    SkillDisplays() {
        Load();
        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        language->SetLanguage("English (United States)", "en-US", false);
        // The two texts return later as the card's title and description, which shows that the
        // card translates terms instead of printing them.
        language->SetTerm("Skills/Fire/Name", "Fire Arrow");
        language->SetTerm("Skills/Fire", "Arrows set enemies alight");
        platform::localisation::Localisation::AddLanguage(language);
        platform::localisation::Localisation::SetCurrentLanguage("English (United States)");
        fire = Skill("Fire");
        fire->nameLocalizedDefault.SetTerm("Skills/Fire/Name");
        // A fresh sprite belongs to this skill alone, so comparing pointers is enough to tell that
        // the card shows the right picture.
        fire->imageDefault = std::make_shared<engine::Sprite>();
    }

    template <class T>
    static T* Part(engine::SceneObject* card, const char* name) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        object->GetTransform()->SetParent(card->GetTransform());
        return object->AddComponent<T>();
    }

    // A card with every part, its fields set before it wakes.
    template <class Card>
    Card* MakeCard(bool clickFx = false, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Card");
        // The parent is set before the card component is added, so the component has its parent
        // view above it from the start.
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform());
        object->SetActive(false);
        auto* card = object->template AddComponent<Card>();
        card->image = Part<engine::Image>(object, "Image");
        card->level = Part<engine::RichTextLabel>(object, "Level");
        card->title = Part<engine::RichTextLabel>(object, "Title");
        card->description = Part<engine::RichTextLabel>(object, "Description");
        card->button = Part<engine::Button>(object, "Button");
        card->_clickFx = clickFx;
        // Compiled only for the selectable card, so the plain card type needs no stateBehaviour
        // member. The fixture keeps the behaviour of the last selectable card built, for tests
        // that compare the shown state with the stored one.
        if constexpr (std::is_same_v<Card, SkillDisplaySelectableController>) {
            states = object->AddComponent<MultiStateSceneObjectBehaviour>();
            card->stateBehaviour = states;
        }
        object->SetActive(true);
        return card;
    }

    // The order is level, title, description, and the expected lists below follow it.
    static std::vector<std::string> Texts(const SkillDisplayController& card) {
        return {card.level.Get()->GetText(), card.title.Get()->GetText(), card.description.Get()->GetText()};
    }

    std::shared_ptr<SkillDefinition> fire;
    MultiStateSceneObjectBehaviour* states = nullptr;
};

TEST_F(SkillDisplays, ACardShowsTheSkillAtTheAskedLevelInRomanNumerals) {
    struct Case {
        int runLevel;
        bool showNextLevel;
        const char* levelText;
    };
    // Asking for the next level adds one to the run level: 2 becomes "III" and 8 becomes "IX".
    // Level 0 has no Roman numeral, so the label is empty unless the next level is asked for,
    // which gives "I".
    const std::vector<Case> cases = {
        {2, true, "III"}, {2, false, "II"}, {0, false, ""}, {0, true, "I"}, {8, true, "IX"}};
    auto* card = MakeCard<SkillDisplayController>();
    for (const Case& c : cases) {
        // Written straight into the run data, so the card can be tested at a chosen level without
        // applying the skill's attributes.
        fire->CurrentData.level = c.runLevel;
        card->SetSkill(fire, c.showNextLevel);
        EXPECT_EQ(Texts(*card), (std::vector<std::string>{c.levelText, "Fire Arrow", "Arrows set enemies alight"}))
            << c.runLevel << (c.showNextLevel ? " next" : "");
        EXPECT_EQ(card->CurrentSkill(), fire);
        EXPECT_EQ(card->image.Get()->GetSprite(), fire->imageDefault);
    }
    // The literal 0 is an int and selects the overload that takes a level. The run level is still
    // 8 from the last case, so the bool overload with false would show "VIII" instead of nothing.
    card->SetSkill(fire, 0);
    EXPECT_EQ(card->level.Get()->GetText(), "");
}

TEST_F(SkillDisplays, WithoutASkillTheCardKeepsItsTextsAndForgetsTheSkill) {
    auto* card = MakeCard<SkillDisplayController>();
    fire->CurrentData.level = 1;
    // The run level is 1, so the two rounds leave "II" and then "I" on the card. Each text must
    // survive the call without a skill.
    for (bool next : {true, false}) {
        card->SetSkill(fire, next);
        const std::vector<std::string> shown = Texts(*card);
        card->SetSkill(nullptr, next);
        EXPECT_EQ(card->CurrentSkill(), nullptr);
        EXPECT_EQ(Texts(*card), shown);
        EXPECT_EQ(card->image.Get()->GetSprite(), fire->imageDefault);
    }
    // A card without parts only remembers the skill.
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<SkillDisplayController>();
    bare->SetSkill(fire, 4);
    EXPECT_EQ(bare->CurrentSkill(), fire);
}

TEST_F(SkillDisplays, TheClickEffectPlaysAtTheButtonOnlyWhenSwitchedOn) {
    auto* hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    hub->StartRoutine(hub->LoadingRoutine());
    // The hub's loading routine needs this step before the hub can be looked up as a service,
    // which the next line confirms.
    driver.Step();
    ASSERT_EQ(Service<WindowExtensions>(), hub);
    auto* effect = engine::SceneObject::Create("Effect")->AddComponent<EffectDouble>();
    hub->SkillEffect = effect;
    auto* plain = MakeCard<SkillDisplayController>(false);
    auto* withFx = MakeCard<SkillDisplayController>(true);
    // The two buttons stand at different places, so the recorded position tells which card played
    // the effect. Only (2, -3, 0) may appear.
    plain->Button()->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    withFx->Button()->GetTransform()->SetPosition({2.0f, -3.0f, 0.0f});
    withFx->Button()->OnClick().Invoke();
    EXPECT_TRUE(effect->playedAt.empty()) << "listens once it has run its first frame";
    driver.Step();
    plain->Button()->OnClick().Invoke();
    withFx->Button()->OnClick().Invoke();
    EXPECT_EQ(effect->playedAt, (std::vector<engine::Vector3>{{2.0f, -3.0f, 0.0f}}));
    // The card with the effect switched off adds no listener at all, rather than listening and
    // ignoring the click.
    EXPECT_EQ(plain->Button()->OnClick().ListenerCount(), 0u);
    // A card that goes takes its listener off the button that stays.
    engine::Button* kept = withFx->Button();
    EXPECT_EQ(kept->OnClick().ListenerCount(), 1u);
    // Destroys only the card component. The button sits on a child object and lives on, so the
    // kept pointer can still be asked for its listener count.
    engine::Object::DestroyImmediate(withFx);
    EXPECT_EQ(kept->OnClick().ListenerCount(), 0u);
}

TEST_F(SkillDisplays, ASelectableCardStartsEmptyAndShowsRegularOnceItHasASkill) {
    auto* card = MakeCard<SkillDisplaySelectableController>();
    // Two states are compared in this test: the one stored in the card and the one its state
    // behaviour shows. SetSkill changes only the shown one, SetState changes both and
    // SetCurrentState only the stored one.
    EXPECT_EQ(card->CurrentState(), SelectableSkillState::Empty);
    EXPECT_EQ(states->CurrentState(), "Empty");
    card->SetSkill(fire, true);
    EXPECT_EQ(states->CurrentState(), "Regular");
    EXPECT_EQ(card->CurrentState(), SelectableSkillState::Empty) << "the shown state is not stored";
    EXPECT_EQ(card->level.Get()->GetText(), "I");
    card->SetState(SelectableSkillState::Selected);
    EXPECT_EQ(card->CurrentState(), SelectableSkillState::Selected);
    EXPECT_EQ(states->CurrentState(), "Selected");
    // Without a skill the card shows Empty, yet the stored Selected stays.
    card->SetSkill(nullptr, 3);
    EXPECT_EQ(states->CurrentState(), "Empty");
    EXPECT_EQ(card->CurrentState(), SelectableSkillState::Selected);
    card->SetCurrentState(SelectableSkillState::Disabled);
    EXPECT_EQ(states->CurrentState(), "Empty") << "setting the property alone shows nothing";
}

TEST_F(SkillDisplays, OnlyThePlainCardLinksToItsParentViewWhenCreated) {
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<ParentViewBehaviour>();
    // Both cards are built under the same panel, so the difference in linking comes from the card
    // type and not from where they sit.
    auto* plain = MakeCard<SkillDisplayController>(false, panel->GetSceneObject());
    auto* selectable = MakeCard<SkillDisplaySelectableController>(false, panel->GetSceneObject());
    EXPECT_TRUE(panel->IsViewBehaviorLinked(plain));
    EXPECT_FALSE(panel->IsViewBehaviorLinked(selectable));
    // Moved under another view it relinks, as every parent view does.
    auto* other = engine::SceneObject::Create("Other")->AddComponent<ParentViewBehaviour>();
    selectable->GetTransform()->SetParent(other->GetTransform());
    EXPECT_TRUE(other->IsViewBehaviorLinked(selectable));
}

TEST_F(SkillDisplays, ARewardDisplayShowsTheSkillAtTheLevelItWouldReach) {
    auto* card = MakeCard<SkillDisplayController>();
    auto* display = engine::SceneObject::Create("Reward")->AddComponent<SkillRewardInstanceDisplay>();
    display->skillDisplay = card;
    const SkillRewardInstance reward("Fire");
    const CurrencyIntRewardInstance gold("Gold", 3);
    // The display accepts a reward by its type. The currency reward and null are both refused.
    EXPECT_TRUE(display->CanDisplay(&reward));
    EXPECT_FALSE(display->CanDisplay(&gold));
    EXPECT_FALSE(display->CanDisplay(nullptr));
    // Claiming would raise the skill from 2 to 3, so the card has to show "III" and not the
    // present "II".
    fire->CurrentData.level = 2;
    display->DisplayRewardInstance(&reward);
    EXPECT_EQ(card->CurrentSkill(), fire);
    EXPECT_EQ(card->level.Get()->GetText(), "III");
    // A reward of another type, or none, leaves the card as it was, even though the display is
    // asked to show it.
    display->DisplayRewardInstance(&gold);
    display->DisplayRewardInstance(nullptr);
    EXPECT_EQ(card->CurrentSkill(), fire);
    // One reward names no skill and the other names one that does not exist. Both count as a card
    // without a skill: it forgets Fire and keeps its texts.
    const SkillRewardInstance none, unknown("Gone");
    for (const SkillRewardInstance* nothing : {&none, &unknown}) {
        // Set again in each round because the round before made the card forget the skill. Showing
        // the present level "II" makes an unwanted change to "III" visible.
        card->SetSkill(fire, false);
        display->DisplayRewardInstance(nothing);
        EXPECT_EQ(card->CurrentSkill(), nullptr) << nothing->Skill();
        EXPECT_EQ(card->level.Get()->GetText(), "II") << "nothing new is shown";
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
