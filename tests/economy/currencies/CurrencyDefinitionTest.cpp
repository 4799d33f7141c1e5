/*
 * Covers currency definitions and the objects around them: the pockets they create or refuse,
 * start amounts, skins and visual presets. A definition accepts saved pocket data of its own value
 * type, turns it or an initial amount into a live pocket, and passes questions about looks and
 * sounds to its skin. The skin may be set directly or as a reference resolved through the game's
 * current skin. Int and double currencies are tested side by side, because a mismatch must be
 * refused without throwing.
 */
#include "economy/currencies/CurrencyDefinitionWithStartAmount.h"
#include "economy/currencies/CurrencyPocketDouble.h"
#include "economy/currencies/CurrencyPocketDoubleSO.h"
#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketIntSO.h"
#include "economy/currencies/CurrencyVisualSwitchPreset.h"

#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencySkin.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactoryCurrencySkinReference.h"
#include "persistence/skins/GameFactorySettings.h"
#include "persistence/skins/GameFactorySkin.h"

#include "core/data/SInt.h"

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tests/economy/currencies/CurrencyWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::DataStructures::Protected::SInt;

// A saved int pocket of a derived class, as regenerating currencies keep.
struct DerivedIntSO : CurrencyPocketIntSO {
    using CurrencyPocketIntSO::CurrencyPocketIntSO;
};

class CurrencyDefinitionsTest : public CurrencyWorld {};

TEST_F(CurrencyDefinitionsTest, EachDefinitionTakesOnlyTheSavedPocketsOfItsValueType) {
    const CurrencyPocketIntSO intSO("Gold", 0);
    const DerivedIntSO derivedSO("Gold", 0);
    const CurrencyPocketDoubleSO doubleSO("Essence", 0, 0, false);
    struct Case {
        const ABaseCurrencyDefinition& definition;
        const ACurrencyPocketSO* pocketSO;
        bool expected;
    };
    // A derived int pocket is accepted like its base, so the check cannot compare exact types.
    // Missing data is refused for both definitions.
    const Case cases[] = {
        {*gold, &intSO, true},         {*gold, &derivedSO, true},   {*gold, &doubleSO, false},
        {*gold, nullptr, false},       {*essence, &doubleSO, true}, {*essence, &intSO, false},
        {*essence, &derivedSO, false}, {*essence, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.definition.CanInitializeFrom(c.pocketSO), c.expected)
            << c.definition.UniqueID() << " " << (c.pocketSO ? typeid(*c.pocketSO).name() : "none");
    // Initialising with the wrong kind of data returns null, so a caller has to check before it
    // stores the pocket.
    EXPECT_EQ(gold->InitCurrencyPocket(std::make_shared<CurrencyPocketDoubleSO>(), nullptr), nullptr);
    EXPECT_EQ(essence->InitCurrencyPocket(std::make_shared<CurrencyPocketIntSO>(), nullptr), nullptr);
}

TEST_F(CurrencyDefinitionsTest, ANewPocketStartsWithTheInitialAmountInItsSavedWord) {
    gold->InitialAmount = 5;
    std::shared_ptr<ACurrencyPocket> pocket = gold->CreateNewCurrencyPocket(nullptr);
    auto* intPocket = dynamic_cast<CurrencyPocketInt*>(pocket.get());
    ASSERT_NE(intPocket, nullptr);
    EXPECT_EQ(intPocket->Value(), 5);
    // The display value starts behind the balance and catches up when it is synchronised, so a
    // fresh pocket shows 0 while holding 5.
    EXPECT_EQ(intPocket->DisplayValue(), 0);
    EXPECT_EQ(intPocket->Definition(), gold);
    EXPECT_EQ(intPocket->PocketIntSO()->CurrencyID(), "Gold");
    // The saved record holds the protected form of the number and not 5 itself. Comparing with a
    // fresh SInt(5) works because equal numbers give equal words here.
    EXPECT_EQ(intPocket->PocketIntSO()->ProtectedValue, SInt(5).ProtectedValue());
    EXPECT_NE(intPocket->PocketIntSO()->ProtectedValue, 5);
    intPocket->SyncDisplayValue(false);
    EXPECT_EQ(intPocket->DisplayValue(), 5);

    essence->InitialAmount = 1.25;
    std::shared_ptr<ACurrencyPocket> made = essence->CreateNewCurrencyPocket(nullptr);
    auto* doublePocket = dynamic_cast<CurrencyPocketDouble*>(made.get());
    ASSERT_NE(doublePocket, nullptr);
    EXPECT_DOUBLE_EQ(doublePocket->Value(), 1.25);
}

// Zero is created in the class that matches the currency, so the result can be added to other
// amounts of it without a type mismatch.
TEST_F(CurrencyDefinitionsTest, TheEmptyAmountIsZeroOfTheCurrencysOwnClass) {
    std::shared_ptr<ICurrencyAmount> empty = essence->GetEmptyCurrencyAmount();
    ASSERT_NE(std::dynamic_pointer_cast<CurrencyAmountDouble>(empty), nullptr);
    EXPECT_EQ(empty->CurrencyDefinition(), essence);
    EXPECT_TRUE(empty->IsFree());
    EXPECT_NE(std::dynamic_pointer_cast<CurrencyAmountInt>(gold->GetEmptyCurrencyAmount()), nullptr);
}

TEST_F(CurrencyDefinitionsTest, AStartAmountSetsOnlyAPocketOfItsValueType) {
    auto intStart = std::make_shared<CurrencyDefinitionWithStartAmountInt>(gold, 40);
    EXPECT_EQ(intStart->BaseCurrencyDefinition(), gold);
    std::shared_ptr<ACurrencyPocket> doublePocket = essence->CreateNewCurrencyPocket(nullptr, 2.0);
    int changes = 0;
    auto& typedDouble = dynamic_cast<CurrencyPocketDouble&>(*doublePocket);
    // The counter also shows that no change was announced, which the balance alone would not tell.
    typedDouble.SignalOnCurrencyChange()->AddListener(
        ACurrencyPocketOf<double>::ChangeSignal::Callback::FromLambda([&](auto*, auto) { ++changes; }));
    intStart->OnPocketCreated(doublePocket.get());
    intStart->OnPocketCreated(nullptr);
    EXPECT_DOUBLE_EQ(typedDouble.Value(), 2.0);
    EXPECT_EQ(changes, 0);

    std::shared_ptr<ACurrencyPocket> intPocket = gold->CreateNewCurrencyPocket(nullptr);
    // The matching pocket goes to 40 in its balance, while the shown value waits at 0 for a
    // synchronisation.
    intStart->OnPocketCreated(intPocket.get());
    EXPECT_EQ(dynamic_cast<CurrencyPocketInt&>(*intPocket).Value(), 40);
    EXPECT_EQ(dynamic_cast<CurrencyPocketInt&>(*intPocket).DisplayValue(), 0);
}

// The placeholder stands in for a currency whose definition is not known. Its texts are empty, the
// Try methods return false and the plain getters give fixed defaults (opaque magenta, no sprite,
// "missing"), so display code can ask it without checking for a skin first.
TEST_F(CurrencyDefinitionsTest, ThePlaceholderIsAnInvalidIntCurrencyThatAnswersLikeAnEmptySkin) {
    std::shared_ptr<ABaseCurrencyDefinition> placeholder = translator->CreateInvalidatedDefinition("X");
    auto typed = std::dynamic_pointer_cast<CurrencyDefinitionInt>(placeholder);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->SaveID(), "X");
    EXPECT_FALSE(typed->IsValid());
    EXPECT_EQ(typed->InitialAmount, 0);
    EXPECT_EQ(typed->CurrencyTitle(), "");
    EXPECT_EQ(typed->CurrencyDescription(), "");
    EXPECT_EQ(typed->IncreaseSound(), "");
    EXPECT_EQ(typed->DecreasedSound(), "");
    auto colorId = engine::Asset::CreateInstance<CurrencyColorID>();
    auto spriteId = engine::Asset::CreateInstance<CurrencySpriteID>();
    auto nameId = engine::Asset::CreateInstance<CurrencySpriteNameID>();
    engine::Color color;
    std::shared_ptr<engine::Sprite> sprite;
    std::string name = "left";
    EXPECT_FALSE(typed->TryGetColor(colorId, color));
    EXPECT_FALSE(typed->TryGetSprite(spriteId, sprite));
    EXPECT_FALSE(typed->TryGetSpriteName(nameId, name));
    EXPECT_EQ(typed->GetColor(colorId), engine::Color(1, 0, 1, 1));
    EXPECT_EQ(typed->GetSprite(spriteId), nullptr);
    EXPECT_EQ(typed->GetSpriteName(nameId), "missing");
}

TEST_F(CurrencyDefinitionsTest, ASkinGivesItsDefaultsForMissingOrUnknownIdsAndFoundEntriesEvenWhenEmpty) {
    auto skin = engine::Asset::CreateInstance<CurrencySkin>();
    auto known = engine::Asset::CreateInstance<CurrencySpriteNameID>();
    auto unknown = engine::Asset::CreateInstance<CurrencySpriteNameID>();
    auto colorId = engine::Asset::CreateInstance<CurrencyColorID>();
    // An empty name that was set counts as found. The lookup must test for the key and not for an
    // empty result, or this would turn into "missing".
    skin->SpriteNames().Set(known, "");
    gold->SetCurrencySkin(skin.get());
    EXPECT_EQ(gold->GetSpriteName(known), "");
    EXPECT_EQ(gold->GetSpriteName(unknown), "missing");
    EXPECT_EQ(gold->GetSpriteName(nullptr), "missing");
    EXPECT_EQ(gold->GetColor(colorId), engine::Color(1, 0, 1, 1));
    // The defaults are changed after the skin was assigned, so they have to be read at each call
    // and not copied on assignment.
    skin->SetDefaultColor(engine::Color(0, 0, 1, 1));
    skin->SetDefaultSpriteName("coin");
    EXPECT_EQ(gold->GetColor(colorId), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(gold->GetSpriteName(unknown), "coin");
}

TEST_F(CurrencyDefinitionsTest, ASkinReferenceAnswersThroughTheCurrentSkin) {
    GlobalData::RegisterData<GameFactorySettings>(engine::Asset::CreateInstance<GameFactorySettings>());
    auto reference = engine::Asset::CreateInstance<GameFactoryCurrencySkinReference>();
    auto nameId = engine::Asset::CreateInstance<CurrencySpriteNameID>();
    auto skin = engine::Asset::CreateInstance<CurrencySkin>();
    skin->SpriteNames().Set(nameId, "gold_coin");
    skin->SetSounds("coins_up", "coins_down");
    auto current = engine::Asset::CreateInstance<GameFactorySkin>();
    // The reference asset is the key: the currency holds the reference, and the current game skin
    // maps it to the skin with the actual entries. Another current skin can thus change the look
    // without touching the currency.
    current->CurrencySkins().ValuesDictionary().Set(reference, skin);
    GameFactory::SetCurrentSkin(current);
    gold->SetCurrencySkin(reference.get());
    EXPECT_EQ(gold->GetSpriteName(nameId), "gold_coin");
    EXPECT_EQ(gold->IncreaseSound(), "coins_up");
    EXPECT_EQ(gold->DecreasedSound(), "coins_down");
}

TEST_F(CurrencyDefinitionsTest, PresetsForOneGraphicAreOneKeyWhateverTheirIds) {
    using Preset = CurrencyVisualSwitchPreset<engine::Ref<engine::Graphic>, std::shared_ptr<CurrencyColorID>>;
    engine::Graphic* graphic = engine::SceneObject::Create("Price")->AddComponent<engine::Image>();
    engine::Graphic* other = engine::SceneObject::Create("Icon")->AddComponent<engine::Image>();
    const Preset a(graphic, engine::Asset::CreateInstance<CurrencyColorID>(), true);
    const Preset b(graphic, engine::Asset::CreateInstance<CurrencyColorID>(), false);
    // This one shares its visual id with the first preset and differs in the graphic, which is
    // enough to make it unequal.
    const Preset c(other, a.VisualId(), true);
    EXPECT_TRUE(a.Equals(b));
    // Equal presets need equal hashes, or the set below could keep both.
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(c));
    const std::unordered_set<Preset> set{a, b, c};
    // Three presets go in, but a and b are one key, so two remain.
    EXPECT_EQ(set.size(), 2u);
    // A preset without a graphic must still hash, to 0, and starts enabled.
    const Preset blank;
    EXPECT_TRUE(blank.Enabled());
    EXPECT_EQ(blank.GetHashCode(), 0u);
    EXPECT_EQ(blank.VisualId(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
