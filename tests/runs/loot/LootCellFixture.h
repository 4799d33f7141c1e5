/*
 * Builds the cell under test entirely in code. The constructor sets up the language, creates the
 * cell's object and hangs a child object under it for each reference that the cell holds. A test
 * then asks Equipment or Currency for a resource, gives it to the cell and reads the texts and
 * images back. The cell type is a template parameter, so it must have these members under exactly
 * these names and let the fixture reach them.
 */
#pragma once
// A reward cell of the given type with every part it can fill, a language with a rarity and a chest
// name, an item of that rarity and a currency: what the tests of the cells start from.

#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"
#include "tests/runs/loot/FakeLootItems.h"

#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <memory>
#include <string>

namespace quarnis::test {

template <class Cell>
class LootCellFixture : public engine::test::EngineTest {
protected:
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    LootCellFixture() {
        // The term keys have to match the keys that the fakes carry: epic below is made with
        // "Rarity/Epic", which this language turns into "Epic". The language is added before it is
        // selected by its name.
        auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        english->SetLanguage("English", "en", false);
        english->SetTerm("Rarity/Epic", "Epic");
        english->SetTerm("Chests/Gold", "Golden chest");
        platform::localisation::Localisation::AddLanguage(english);
        platform::localisation::Localisation::SetCurrentLanguage("English");

        gold = engine::Asset::CreateInstance<BackendCurrencyDefinitionInt>();
        gold->SetUniqueID("Gold");
        // cellObject has to be set before the first call of Child, which parents each new object
        // to it.
        cellObject = engine::SceneObject::CreateWith<engine::RectTransform>("Cell");
        cell = cellObject->AddComponent<Cell>();
        cell->_amountText = Child<engine::Text>("Amount");
        cell->_itemNameDisplay = Child<engine::Text>("Name");
        cell->_itemRarityDisplay = Child<engine::Text>("Rarity");
        cell->_itemRarityDisplayBackgroundImage = Child<engine::Image>("RarityBackground");
        cell->_powerLevelText = Child<engine::Text>("Level");
        cell->ImageText = Child<engine::Text>("ImageText");
        cell->_itemFrame = Child<engine::Image>("Frame");
        cell->ItemImage = Child<engine::Image>("Image");
        cell->BackgroundImage = Child<engine::Image>("Background");
        cell->_selectButton = Child<engine::Button>("Select");
        cell->_animator = Child<engine::Animator>("Animator");
        // The cell refers to the star's object itself and not to a component on it, so Child,
        // which returns a component, does not fit here.
        star = engine::SceneObject::CreateWith<engine::RectTransform>("Star");
        star->GetTransform()->SetParent(cellObject->GetTransform());
        cell->_powerLevelStar = star;
        // These starting values make a change visible: a test can tell a text, an enabled flag or
        // a colour that the cell wrote from one that it left alone.
        cell->ImageText.Get()->SetText("old");
        cell->ItemImage.Get()->SetEnabled(false);
        cell->BackgroundImage.Get()->SetColor(engine::Color::Black());
    }

    template <class T>
    T* Child(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        object->GetTransform()->SetParent(cellObject->GetTransform());
        return object->AddComponent<T>();
    }

    std::string AmountText() const { return cell->_amountText.Get()->GetText(); }

    // All resources made here wrap the one blade of the fixture, so they differ only in their
    // amount and in ShowName.
    std::shared_ptr<LootResourceEquipment> Equipment(int duplicates, bool showName) const {
        auto resource = std::make_shared<LootResourceEquipment>(blade, true);
        resource->SetAmount(duplicates);
        resource->ShowName = showName;
        return resource;
    }
    // The definition is a parameter, so a test can also pass a currency other than gold.
    std::shared_ptr<LootResourceCurrency> Currency(const std::shared_ptr<BackendCurrencyDefinitionInt>& currency,
                                                   int value, bool showName) const {
        auto resource = std::make_shared<LootResourceCurrency>(CurrencyAmountInt(currency, value));
        resource->ShowName = showName;
        return resource;
    }

    // blade is initialised from epic, so epic must stay declared before it. Both exist before the
    // constructor's body runs.
    std::shared_ptr<FakeRarity> epic = std::make_shared<FakeRarity>("Rarity/Epic", engine::Color::Magenta());
    std::shared_ptr<FakeItem> blade = std::make_shared<FakeItem>("Blade", epic, 12);
    std::shared_ptr<BackendCurrencyDefinitionInt> gold;
    engine::SceneObject* cellObject = nullptr;
    engine::SceneObject* star = nullptr;
    Cell* cell = nullptr;
};

} // namespace quarnis::test
