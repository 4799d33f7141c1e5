/*
 * Registers the talent asset and effect types with the engine and holds the logic of a single
 * talent. Texts and image come from the current skin where it has one, else from the talent's
 * defaults. The level lives in a separate record that is made on first need, and applying the
 * effect passes that level and the save id to the attribute object.
 */
#include "equipment/talents/TalentDefinition.h"

#include "equipment/talents/AFloatTalentAttribute.h"
#include "equipment/talents/BoolEnablingTalentAttribute.h"
#include "equipment/talents/FloatTalentAttribute.h"
#include "equipment/talents/FloatTalentMultiAttribute.h"
#include "equipment/talents/TalentDefinitionsTranslator.h"
#include "equipment/talents/TalentsLevelingDefinition.h"
#include "equipment/talents/TalentsPricingDefinition.h"

#include "persistence/skins/GameFactorySkin.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentDefinition, "Quarnis.TalentDefinition", "Quarnis", SavedDefinition);
ENGINE_REGISTER_TYPE(TalentDefinitionsTranslator, "Quarnis.TalentDefinitionsTranslator", "Quarnis", engine::Asset);
// This type and AFloatTalentAttribute leave pure virtual methods open, so no instance of them can
// be made and they are registered as abstract.
ENGINE_REGISTER_TYPE(ATalentAttribute, "Quarnis.ATalentAttribute", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(AFloatTalentAttribute, "Quarnis.AFloatTalentAttribute", "Quarnis", ATalentAttribute).Abstract();
ENGINE_REGISTER_TYPE(FloatTalentAttribute, "Quarnis.FloatTalentAttribute", "Quarnis", AFloatTalentAttribute);
ENGINE_REGISTER_TYPE(FloatTalentMultiAttribute, "Quarnis.FloatTalentMultiAttribute", "Quarnis", AFloatTalentAttribute);
ENGINE_REGISTER_TYPE(BoolEnablingTalentAttribute, "Quarnis.BoolEnablingTalentAttribute", "Quarnis", ATalentAttribute);
ENGINE_REGISTER_TYPE(TalentPricingItem, "Quarnis.TalentPricingItem", "Quarnis");
ENGINE_REGISTER_TYPE(TalentsPricingDefinition, "Quarnis.TalentsPricingDefinition", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(TalentLevelDefinitionItem, "Quarnis.TalentLevelDefinitionItem", "Quarnis");
ENGINE_REGISTER_TYPE(TalentsLevelingDefinition, "Quarnis.TalentsLevelingDefinition", "Quarnis", engine::Asset);

namespace {

// The fallback is returned both when no reference is set and when the reference has nothing for
// the current skin.
template <class T>
std::shared_ptr<T> Skinned(const std::shared_ptr<GameFactorySpriteReference>& reference,
                           const std::shared_ptr<T>& fallback) {
    std::shared_ptr<T> skinned;
    if (reference && reference->TryGetCurrent(skinned)) return skinned;
    return fallback;
}

platform::localisation::LocalizedString Skinned(const std::shared_ptr<GameFactoryLocalizedStringReference>& reference,
                                                const platform::localisation::LocalizedString& fallback) {
    platform::localisation::LocalizedString skinned;
    if (reference && reference->TryGetCurrent(skinned)) return skinned;
    return fallback;
}

} // namespace

platform::localisation::LocalizedString TalentDefinition::NameLocalized() const {
    return Skinned(nameLocalized, nameLocalizedDefault);
}

platform::localisation::LocalizedString TalentDefinition::DescriptionLocalized() const {
    return Skinned(descriptionLocalized, descriptionLocalizedDefault);
}

std::shared_ptr<engine::Sprite> TalentDefinition::Image() const { return Skinned(image, imageDefault); }

// Not const, because reading the level of a talent without a record creates one at level 0.
int TalentDefinition::CurrentLevel() {
    if (!_data) ClearData();
    return _data->Level();
}

// The level is not clamped to maxLevel. It is written into the existing record, so whoever shares
// that record sees the change.
void TalentDefinition::SetCurrentLevel(int level) {
    if (!_data) ClearData();
    _data->SetLevel(level);
}

// Being const, this makes no record: a talent without one applies nothing. Level 0 is passed on,
// and the float and bool effects ignore it.
void TalentDefinition::ApplyAttributes() const {
    if (_data && attribute) attribute->ApplyModifier(UniqueID(), _data->Level());
}

// With weight 1 and the lowest level at 0, a talent at level 0 weighs 1, at level 2 about 0.33,
// and at level 3 slightly below zero, which the clamp turns into 0.
float TalentDefinition::CalculateWeight(int lowestLevel) {
    const float w = randomWeight;
    return std::max(0.0f, w + (w * static_cast<float>(CurrentLevel() - lowestLevel)) / -2.99f);
}

} // namespace quarnis
