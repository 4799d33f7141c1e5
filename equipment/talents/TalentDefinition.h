#pragma once
// A talent: a permanent upgrade with a level from 0 to its maximum, referred to by its save id. Its
// level record is shared with the talents save once saved; its effect sets a keyed stat modifier.

#include "equipment/talents/ATalentAttribute.h"
#include "equipment/talents/TalentData.h"

#include "services/records/AnalyticsID.h"
#include "services/records/IAnalyticsIdentifiable.h"

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>

namespace quarnis {

class TalentDefinition : public SavedDefinition, public IAnalyticsIdentifiable {
public:
    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    platform::localisation::LocalizedString descriptionLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> descriptionLocalized;
    float randomWeight = 1.0f;
    int maxLevel = 1;
    std::shared_ptr<engine::Sprite> imageDefault;
    std::shared_ptr<GameFactorySpriteReference> image;
    std::shared_ptr<ATalentAttribute> attribute;
    quarnis::AnalyticsID analyticsID;

    platform::localisation::LocalizedString NameLocalized() const;
    platform::localisation::LocalizedString DescriptionLocalized() const;
    std::shared_ptr<engine::Sprite> Image() const;
    float BaseRandomWeight() const { return randomWeight; }
    const std::shared_ptr<ATalentAttribute>& Attribute() const { return attribute; }
    const quarnis::AnalyticsID& AnalyticsID() const override { return analyticsID; }
    void SetAnalyticsID(quarnis::AnalyticsID id) override { analyticsID = std::move(id); }

    // The record's level; a level-0 record is made when there is none.
    int CurrentLevel();
    void SetCurrentLevel(int level);
    bool IsMaxLevel() { return CurrentLevel() >= maxLevel; }
    const std::shared_ptr<TalentData>& Data() const { return _data; }
    void SetData(std::shared_ptr<TalentData> data) { _data = std::move(data); }
    // A new level-0 record.
    void ClearData() { _data = std::make_shared<TalentData>(); }
    // With a record: the effect at the record's level under this talent's save id.
    void ApplyAttributes() const;
    // The draw weight: the base weight less a third of it per level above the lowest, never below 0.
    float CalculateWeight(int lowestLevel);

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("descriptionLocalizedDefault", descriptionLocalizedDefault);
        v("descriptionLocalized", descriptionLocalized);
        v("randomWeight", randomWeight);
        v("maxLevel", maxLevel);
        v("imageDefault", imageDefault);
        v("image", image);
        v("attribute", attribute);
        v("analyticsID", analyticsID);
    }

private:
    std::shared_ptr<TalentData> _data;
};

} // namespace quarnis
