/*
 * Fills a loot cell with different resources and checks what its texts, images, scale and button
 * do. SetContent is the centre: it stores the resource and rewrites the cell from it, so a reused
 * cell must not show leftovers of its previous content, apart from the rarity frame, which stays.
 * Clicks travel the other way, from the button through the cell to the signal of the stored
 * resource. The fixture supplies the cell with its widgets and the helpers that build resources.
 */
#include "runs/loot/LootResourceDisplay.h"
#include "tests/runs/loot/LootCellFixture.h"

#include "runs/loot/LootResourceBossChoose.h"
#include "runs/loot/LootResourceChest.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"
#include "tests/runs/loot/FakeLootItems.h"

#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using LootResourceDisplayTest = LootCellFixture<LootResourceDisplay>;

TEST_F(LootResourceDisplayTest, TheAmountTextShowsCountsAboveOneElseTheNameWhenAsked) {
    // One cell serves all rows, so a row also shows that the previous text is replaced: "Blade"
    // has to give way to an empty text. Equipment counts carry an x, currency and chest counts do
    // not, and a currency amount of 1 shows no number.
    const struct {
        std::shared_ptr<LootResource> resource;
        std::string text;
    } cases[] = {
        {Equipment(2, false), "2x"},
        {Equipment(3, true), "3x"},
        {Equipment(1, true), "Blade"},
        {Equipment(1, false), ""},
        {Currency(gold, 1, false), ""},
        {Currency(gold, 250, false), "250"},
        {std::make_shared<LootResourceChest>(std::make_shared<FakeChest>("Chests/Gold"), 4), "4"},
    };
    for (const auto& c : cases) {
        cell->SetContent(c.resource);
        EXPECT_EQ(AmountText(), c.text) << c.resource->JsonTypeName() << " " << c.resource->GetAmount();
        EXPECT_EQ(cell->Content(), c.resource);
    }
}

TEST_F(LootResourceDisplayTest, AnItemShowsItsNameRarityFrameLevelAndPicture) {
    // Switched on first, so that the check below can see SetContent switch it off.
    star->SetActive(true);
    const std::shared_ptr<LootResourceEquipment> item = Equipment(1, false);
    cell->SetContent(item);
    EXPECT_EQ(cell->_itemNameDisplay.Get()->GetText(), "Blade");
    EXPECT_EQ(cell->_itemRarityDisplay.Get()->GetText(), "Epic");
    EXPECT_EQ(cell->_itemRarityDisplayBackgroundImage.Get()->GetColor(), engine::Color::Magenta());
    EXPECT_EQ(cell->_itemFrame.Get()->GetSprite(), epic->frame);
    EXPECT_EQ(cell->_powerLevelText.Get()->GetText(), "12");
    EXPECT_FALSE(star->ActiveSelf());
    EXPECT_EQ(cell->ItemImage.Get()->GetSprite(), blade->icon);
    EXPECT_TRUE(cell->ItemImage.Get()->Enabled());
    EXPECT_EQ(cell->ImageText.Get()->GetText(), "");

    // A level below 1 shows nothing; a resource without a rarity empties the rarity's name and leaves
    // the frame alone, and a resource that is no item empties the level.
    blade->level = 0;
    // The level is read while the cell is filled, so it has to be changed before SetContent.
    cell->SetContent(Equipment(1, false));
    EXPECT_EQ(cell->_powerLevelText.Get()->GetText(), "");
    // Brings a visible level back; otherwise the text would already be empty from level 0 and the
    // chest's check would prove nothing.
    blade->level = 5;
    cell->SetContent(Equipment(1, false));
    cell->SetContent(std::make_shared<LootResourceChest>(std::make_shared<FakeChest>("Chests/Gold")));
    EXPECT_EQ(cell->_itemNameDisplay.Get()->GetText(), "Golden chest");
    EXPECT_EQ(cell->_itemRarityDisplay.Get()->GetText(), "");
    EXPECT_EQ(cell->_itemFrame.Get()->GetSprite(), epic->frame);
    EXPECT_EQ(cell->_powerLevelText.Get()->GetText(), "");
}

TEST_F(LootResourceDisplayTest, OnlyTheFreeReviveCurrencyTintsTheBackground) {
    cell->SetContent(Currency(gold, 3, false));
    EXPECT_EQ(cell->BackgroundImage.Get()->GetColor(), engine::Color::Black());
    auto revive = engine::Asset::CreateInstance<BackendCurrencyDefinitionInt>();
    revive->SetUniqueID("prePurchasedRevive");
    const auto resource = Currency(revive, 3, false);
    cell->SetContent(resource);
    EXPECT_EQ(cell->BackgroundImage.Get()->GetColor(), resource->GetRarityColor());
    // Backs up the check above: if the rarity colour were black, an untouched background would
    // pass too.
    EXPECT_NE(resource->GetRarityColor(), engine::Color::Black());
}

TEST_F(LootResourceDisplayTest, ABossToChooseShrinksTheCell) {
    cell->SetContent(Equipment(1, false));
    // The starting value shows that the shrinking comes from the boss content: an item leaves the
    // scale at 1.
    EXPECT_EQ(cellObject->GetTransform()->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    cell->SetContent(std::make_shared<LootResourceBossChoose>(nullptr, nullptr, nullptr));
    EXPECT_EQ(cellObject->GetTransform()->LocalScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
}

TEST_F(LootResourceDisplayTest, AClickDispatchesTheContentsSignalOnceHoweverOftenTheCellIsFilled) {
    int clicks = 0;
    const std::shared_ptr<LootResourceEquipment> item = Equipment(1, false);
    item->OnResourceClickedSignal.AddListener(base::signals::Signal<>::Callback::FromLambda([&clicks] { ++clicks; }));
    cell->SetContent(item);
    // Filling the cell twice with one item must not connect the button twice, or the single click
    // below would count 2.
    cell->SetContent(item);
    // None keeps the shown resource.
    cell->SetContent(nullptr);
    EXPECT_EQ(cell->Content(), item);
    cell->_selectButton.Get()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(LootResourceDisplayTest, AnEmptyCellIgnoresClicksAndTheRevealSetsItsTrigger) {
    cell->SetContent(nullptr);
    EXPECT_NO_THROW(cell->_selectButton.Get()->OnClick().Invoke());
    auto controller = engine::AnimatorController::Create("Cell");
    // The parameter needs the name whose hash is Appear, and the controller that holds it has to
    // be set before the reveal.
    controller->AddParameter("appear", engine::AnimatorControllerParameterType::Trigger);
    controller->AddLayer("Base").stateMachine.AddState("Idle");
    cell->_animator.Get()->SetController(controller);
    // Read before and after the call, to show that PlayRevealAnimation is what sets the trigger.
    EXPECT_FALSE(cell->_animator.Get()->GetBool(LootResourceDisplay::Appear));
    cell->PlayRevealAnimation();
    EXPECT_EQ(LootResourceDisplay::Appear, engine::Animator::StringToHash("appear"));
    EXPECT_TRUE(cell->_animator.Get()->GetBool(LootResourceDisplay::Appear));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
