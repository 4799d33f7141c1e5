/*
 * Feeds chests and reward definitions to the chest displays and checks the texts, sprites and
 * opened windows that result. The fixture holds one chest with a look and a multi reward as its
 * drop. Each test puts its component under the shared root, wires the fields by hand and then sets
 * the data. Opened windows are read back from a recording window manager, and definitions passed
 * on to a nested display from a recording display. Sprites are compared by pointer, so every
 * sprite that must be told apart is an instance of its own.
 */
#include "meta/chests/Chest.h"
#include "meta/chests/ChestRewardDefinition.h"
#include "meta/chests/ChestRewardDefinitionButtonDisplay.h"
#include "meta/chests/ChestRewardDefinitionDisplay.h"
#include "meta/chests/ChestRewardDetailWindowController.h"
#include "meta/chests/ChestRewardDisplay.h"
#include "meta/chests/ChestVisualDefinition.h"
#include "meta/chests/SingleItemRewardDefinitionDisplay.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/ui/RecordingDefinitionDisplay.h"
#include "tests/economy/ui/RewardDisplayTest.h"

#include "economy/ui/ARewardDefinitionDisplayController.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LocalizedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ChestDisplaysTest : public RewardDisplayTest {
protected:
    ChestDisplaysTest() {
        // The displays find the recorder as the window manager, so an opening ends up in
        // windows.opened with its definition and context.
        RegisterService<IWindowManager>(&windows);
        visual = engine::Asset::CreateInstance<ChestVisualDefinition>();
        visual->spriteClosed = engine::Asset::CreateInstance<engine::Sprite>();
        visual->spriteOpened = engine::Asset::CreateInstance<engine::Sprite>();
        chest = NewChest("Chests/Wooden", visual);
        contents = std::make_shared<MultiRewardDefinition>();
        // The chest's drop has a single entry of 5 gold. It differs from the chest reward around
        // it, so a test can see which of the two a display was given.
        contents->RewardDefinitions->push_back(std::make_shared<CurrencyIntRewardDefinition>(gold, 5));
        chest->ChestDropDefinition = contents;
    }

    // The look may be null, which makes a chest without sprites. The term is only a localisation
    // key, so the tests compare with the chest's own resolved name instead of a fixed text.
    static std::shared_ptr<Chest> NewChest(const std::string& term, std::shared_ptr<ChestVisualDefinition> look) {
        auto made = engine::Asset::CreateInstance<Chest>();
        made->_chestNameLocalized = platform::localisation::LocalizedString(term);
        made->VisualDefinition = std::move(look);
        return made;
    }
    template <class T>
    T* On(const std::string& name) {
        // The component belongs to its new scene object, so the returned pointer is good only
        // until that component or object is destroyed.
        return NewObject(name, root->GetTransform())->AddComponent<T>();
    }

    RecordingWindows windows;
    std::shared_ptr<ChestVisualDefinition> visual;
    std::shared_ptr<Chest> chest;
    // The same object as the chest's drop, not a copy: changing the amounts here changes what the
    // chest shows.
    std::shared_ptr<MultiRewardDefinition> contents;
};

TEST_F(ChestDisplaysTest, TheChestDisplayShowsTheNameAndOpenedSpriteOrNotFound) {
    auto* display = On<ChestRewardDisplay>("Chest");
    display->Name = AddLabel(display, "Name");
    display->Icon = NewObject("Icon", display->GetTransform())->AddComponent<engine::Image>();
    // A null chest is valid input: the name falls back to a fixed text and the icon has no sprite.
    display->SetChest(nullptr);
    EXPECT_EQ(display->Name->GetText(), "Not Found");
    EXPECT_EQ(display->Icon->GetSprite(), nullptr);

    display->SetChest(chest);
    EXPECT_EQ(display->Name->GetText(), chest->ChestNameLocalized().ToString());
    EXPECT_EQ(display->Icon->GetSprite(), visual->spriteOpened);

    // The icon held the opened sprite until now. A chest without a look has to clear it, or the
    // previous chest's picture would stay.
    display->SetChest(NewChest("Chests/Plain", nullptr));
    EXPECT_EQ(display->Icon->GetSprite(), nullptr);

    // Set while inactive, the chest shows once the display is active again.
    display->GetSceneObject()->SetActive(false);
    display->SetChest(chest);
    // Still null from the plain chest before, which shows that setting a chest on an inactive
    // display leaves the icon alone.
    EXPECT_EQ(display->Icon->GetSprite(), nullptr);
    display->GetSceneObject()->SetActive(true);
    EXPECT_EQ(display->Icon->GetSprite(), visual->spriteOpened);
}

TEST_F(ChestDisplaysTest, TheChestButtonShowsChanceAndRangeAndOpensItsWindowWithTheDefinition) {
    // Made inactive, so that its button is set before it is created and listens to it.
    engine::SceneObject* object = NewObject("ChestButton", root->GetTransform());
    object->SetActive(false);
    auto* button = object->AddComponent<ChestRewardDefinitionButtonDisplay>();
    button->ProbabilityText = AddLabel(button, "Chance");
    button->Display._firstText = AddLabel(button, "Min");
    button->Display._secondText = AddLabel(button, "Max");
    // The formats choose from the same pair of values: with a range of 2 to 5, {0} gives "2" and
    // {1} gives "5".
    button->Display._firstFormat = "{0}";
    button->Display._secondFormat = "{1}";
    button->Icon = NewObject("Icon", button->GetTransform())->AddComponent<engine::Image>();
    button->WindowDefinition = engine::Asset::CreateInstance<WindowDefinition>();
    button->Button = NewObject("Button", button->GetTransform())->AddComponent<engine::Button>();
    object->SetActive(true);

    // The range is 2 to 5 chests with a chance of 40. The setter below gets 0.0f as its second
    // argument, so the "40 %" can only come from the definition.
    const auto definition = std::make_shared<ChestRewardDefinition>(chest, 2, 5, RandomMode::PercentChance, 40.0f);
    button->SetRewardDefinition(definition.get(), 0.0f);
    EXPECT_EQ(button->ProbabilityText->GetText(), "40 %");
    EXPECT_EQ(button->Display._firstText->GetText(), "2");
    EXPECT_EQ(button->Display._secondText->GetText(), "5");
    EXPECT_EQ(button->TargetDefinition, definition);
    // This display uses the closed sprite, where the plain chest display uses the opened one.
    EXPECT_EQ(button->Icon->GetSprite(), visual->spriteClosed);

    button->Button->OnClick().Invoke();
    // An assertion that ends the test, because the next lines index the first entry.
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, button->WindowDefinition);
    // The context has to hold exactly a shared pointer to the interface; the cast yields null for
    // another content, which the next line catches before the dereference.
    const auto* context = windows.opened[0].context.As<std::shared_ptr<IRewardDefinition>>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(*context, definition);

    // Without a window nothing opens; null clears the chance.
    button->WindowDefinition = nullptr;
    button->Button->OnClick().Invoke();
    EXPECT_EQ(windows.opened.size(), 1u);
    button->SetRewardDefinition(nullptr, 0.0f);
    EXPECT_EQ(button->ProbabilityText->GetText(), "");
    // A destroyed display no longer listens.
    engine::Button* clickable = button->Button.Get();
    // A window is set again, so that the silence after the click proves the listener is gone and
    // not merely that there was nothing to open.
    button->WindowDefinition = engine::Asset::CreateInstance<WindowDefinition>();
    engine::Object::DestroyImmediate(button);
    clickable->OnClick().Invoke();
    EXPECT_EQ(windows.opened.size(), 1u);
}

TEST_F(ChestDisplaysTest, TheDetailWindowShowsAChestsDropAndLookAnyOtherDefinitionAsItIsAndNothingElse) {
    auto* window = On<ChestRewardDetailWindowController>("Window");
    auto* shown = On<RecordingDefinitionDisplay>("Rewards");
    window->RewardDefinitionDisplayController = shown;
    window->Icon = NewObject("Icon", window->GetTransform())->AddComponent<engine::Image>();
    window->TitleText = AddLabel(window, "Title");

    // Declared with the interface type because the value's type is taken from the variable, and
    // this is the type the chest button passes as context.
    const std::shared_ptr<IRewardDefinition> chestReward = std::make_shared<ChestRewardDefinition>(chest, 1);
    window->PrepareToOpenWindow(ObjectValue::Of(chestReward));
    ASSERT_EQ(shown->shown.size(), 1u);
    // The window unwraps the chest reward: the nested display gets the drop, while icon and title
    // come from the chest.
    EXPECT_EQ(shown->shown[0], contents.get());
    EXPECT_EQ(window->Icon->GetSprite(), visual->spriteClosed);
    EXPECT_EQ(window->TitleText->GetText(), chest->ChestNameLocalized().ToString());

    const std::shared_ptr<IRewardDefinition> gems = std::make_shared<CurrencyIntRewardDefinition>(gold, 3);
    window->PrepareToOpenWindow(ObjectValue::Of(gems));
    ASSERT_EQ(shown->shown.size(), 2u);
    EXPECT_EQ(shown->shown[1], gems.get());
    // A definition that is no chest is passed on unchanged and leaves the icon of the chest shown
    // before.
    EXPECT_EQ(window->Icon->GetSprite(), visual->spriteClosed);

    // Neither a number nor an empty value holds a reward definition, so both calls are ignored and
    // the count stays at 2.
    window->PrepareToOpenWindow(ObjectValue::Of(5));
    window->PrepareToOpenWindow(ObjectValue());
    EXPECT_EQ(shown->shown.size(), 2u);

    const std::shared_ptr<IRewardDefinition> plain =
        std::make_shared<ChestRewardDefinition>(NewChest("Chests/Plain", nullptr), 1);
    window->PrepareToOpenWindow(ObjectValue::Of(plain));
    EXPECT_EQ(window->Icon->GetSprite(), nullptr);
}

TEST_F(ChestDisplaysTest, TheChestInADefinitionListShowsItsDropAndRefusesAnythingElse) {
    auto* display = On<ChestRewardDefinitionDisplay>("ChestList");
    display->Display._exactAmountText = AddLabel(display, "Amount");
    contents->RandomAmountMode = RandomAmountMode::Linear;
    // Equal bounds leave one possible amount, hence "3 x". The chest reward itself is made with 1,
    // so showing its own amount would give a different text.
    contents->Min = contents->Max = 3;
    const auto definition = std::make_shared<ChestRewardDefinition>(chest, 1);
    EXPECT_TRUE(display->CanDisplay(definition.get()));
    // The drop on its own is refused: this display accepts the chest reward around it, not the
    // multi reward inside.
    EXPECT_FALSE(display->CanDisplay(contents.get()));
    display->SetRewardDefinition(definition.get(), 0.0f);
    // The drop's amount, not the chest reward's.
    EXPECT_EQ(display->Display._exactAmountText->GetText(), "3 x");

    engine::Transform* parent = AddChild(display, "Content");
    // A wrong kind of definition throws here instead of being skipped, so ask CanDisplay before
    // calling this with a definition of unknown kind.
    EXPECT_THROW(display->DisplayDefinition(contents.get(), parent, {}, 0.0f), engine::InvalidCastException);
    EXPECT_NO_THROW(display->DisplayDefinition(definition.get(), parent, {}, 0.0f));
}

TEST_F(ChestDisplaysTest, TheSingleItemCellSetsEachSpriteOnlyWhenGivenAndHidesTheAddition) {
    auto* cell = On<SingleItemRewardDefinitionDisplay>("Cell");
    cell->Description = AddLabel(cell, "Description");
    cell->Name = AddLabel(cell, "Name");
    cell->ItemImage = NewObject("Item", cell->GetTransform())->AddComponent<engine::Image>();
    cell->ItemBkg = NewObject("Bkg", cell->GetTransform())->AddComponent<engine::Image>();
    const auto sprite = engine::Asset::CreateInstance<engine::Sprite>();
    const auto background = engine::Asset::CreateInstance<engine::Sprite>();
    cell->SetData(sprite, background, "Sword", "+2");
    EXPECT_EQ(cell->Name->GetText(), "Sword");
    EXPECT_EQ(cell->Description->GetText(), "+2");
    // The addition's text is written although its object is switched off, so both are checked
    // separately.
    EXPECT_FALSE(cell->Description->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(cell->ItemImage->GetSprite(), sprite);
    // Null means "leave as it is" for the sprites, unlike the chest icons above, which are
    // cleared. A cell used again without sprites therefore keeps the sword's pictures.
    cell->SetData(nullptr, nullptr, "Axe", "");
    EXPECT_EQ(cell->ItemImage->GetSprite(), sprite);
    EXPECT_EQ(cell->ItemBkg->GetSprite(), background);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
