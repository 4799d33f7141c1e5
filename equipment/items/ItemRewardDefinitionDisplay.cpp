/*
 * Fills the preview of an item reward on top of what the base display shows. The definition picks
 * a rarity and a type, NameTerm joins their two terms into one localisation key, and the
 * translated name goes to the cell with the icon and frame. CanDisplay makes the same cast that
 * DisplayRewardDefinition relies on. ChancePercent stands apart: it reads no display state.
 */
#include "equipment/items/ItemRewardDefinitionDisplay.h"

#include "equipment/items/ISingleItemCell.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"
#include "equipment/items/ItemTypesStatic.h"

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "platform/localisation/Localisation.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace quarnis {

namespace {

// A term shorter than the prefix comes back whole, since substr clamps its length. The result
// points into the caller's text, so it must be used while that text lives.
std::string_view WithoutPrefix(std::string_view term, std::string_view prefix) {
    return term.substr(0, prefix.size()) == prefix ? term.substr(prefix.size()) : term;
}

} // namespace

bool ItemRewardDefinitionDisplay::CanDisplay(const IRewardDefinition* definition) const {
    return dynamic_cast<const ItemRewardDefinition*>(definition) != nullptr;
}

void ItemRewardDefinitionDisplay::DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) {
    // The base part runs before the cast, so it is shown even when the definition is no item
    // reward.
    RandomAmountRewardDefinitionDisplay::DisplayRewardDefinition(definition, totalWeight);
    const auto* item = dynamic_cast<const ItemRewardDefinition*>(definition);
    if (item == nullptr) return;
    // An open type stands for any type: the placeholder's picture and name.
    const ItemTypeDefinition* type = item->Type.get();
    if (!item->OverrideType) {
        std::shared_ptr<ItemTypesStatic> types = ItemTypesStatic::Instance();
        type = types ? types->Unknown().get() : nullptr;
    }
    const ItemRarityDefinition* rarity = item->Rarity.get();
    auto* cell = dynamic_cast<ISingleItemCell*>(SingleItemController.Get());
    if (cell == nullptr) return;
    const std::string name = platform::localisation::Localisation::GetTranslation(NameTerm(rarity, type));
    cell->SetData(type ? type->BigIcon() : nullptr, rarity ? rarity->FrameImage() : nullptr, name, std::string());
}

std::string ItemRewardDefinitionDisplay::NameTerm(const ItemRarityDefinition* rarity, const ItemTypeDefinition* type) {
    std::string term = "Equipment/";
    // With "Rarities/Epic" and "Equipment/Sword" the result is "Equipment/EpicSword"; no separator
    // is put between the parts.
    if (rarity != nullptr) term += WithoutPrefix(rarity->NameLocalized().Term(), "Rarities/");
    if (type != nullptr) term += WithoutPrefix(type->NameLocalized().Term(), "Equipment/");
    return term;
}

float ItemRewardDefinitionDisplay::ChancePercent(const IRewardDefinition& definition, float totalWeight) {
    const auto* random = dynamic_cast<const ARandomRewardDefinition*>(&definition);
    if (random == nullptr) return 100.0f;
    switch (random->GetRandomMode()) {
    case RandomMode::WithoutRandom: return 100.0f;
    case RandomMode::PercentChance: return random->Probability();
    case RandomMode::ZeroToOneChance: return random->Probability() * 100.0f;
    // The only mode that reads totalWeight, which must not be zero here: weight 5 of a total of 20
    // gives 25.
    case RandomMode::WeightedChance: return random->Probability() / totalWeight * 100.0f;
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'RandomMode')");
}

} // namespace quarnis
