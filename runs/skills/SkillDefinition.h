#pragma once
// A skill of the runs, named in saves by its save id. The run's level of the skill lives here, one per
// skill for the whole process, 0 when the run does not have it; applying the skill writes its keyed
// modifiers on the player's stats and on the stats of the abilities it drives.

#include "runs/skills/ASkillAttribute.h"
#include "runs/skills/SkillAbility.h"
#include "runs/skills/SkillData.h"

#include "services/records/AnalyticsID.h"
#include "services/records/IAnalyticsIdentifiable.h"

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class SkillDefinition : public SavedDefinition, public IAnalyticsIdentifiable {
public:
    // Every live skill is known, so that a reset of the engine's statics puts every run level back to 0.
    SkillDefinition();
    ~SkillDefinition() override;
    SkillDefinition(const SkillDefinition&) = delete;
    SkillDefinition& operator=(const SkillDefinition&) = delete;

    const quarnis::AnalyticsID& AnalyticsID() const override { return analyticsID; }
    void SetAnalyticsID(quarnis::AnalyticsID id) override { analyticsID = std::move(id); }

    // The skin's value when the reference is set and resolves in the current skin, else the default.
    std::shared_ptr<engine::Sprite> Image() const;
    platform::localisation::LocalizedString NameLocalized() const;
    platform::localisation::LocalizedString DescriptionLocalized() const;

    int MaxLevel() const { return maxLevel; }
    int CurrentLevel() const { return CurrentData.level; }
    bool IsMaxLevel() const { return maxLevel != 0 && CurrentData.level >= maxLevel; }

    // The own attributes in list order, then those of each ability in list order.
    void ApplyAttributes();
    // False at the maximum level; else one level more and the attributes applied.
    bool LevelUp();
    void SetData(int level);
    // Clears every stat of its own attributes (whoever wrote on them), then puts the level back to 0.
    void Clear();

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("analyticsID", analyticsID);
        v("imageDefault", imageDefault);
        v("image", image);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("descriptionLocalizedDefault", descriptionLocalizedDefault);
        v("descriptionLocalized", descriptionLocalized);
        v("maxLevel", maxLevel);
        v("attributes", attributes);
        v("abilities", abilities);
    }

    quarnis::AnalyticsID analyticsID;
    std::shared_ptr<engine::Sprite> imageDefault;
    std::shared_ptr<GameFactorySpriteReference> image;
    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    platform::localisation::LocalizedString descriptionLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> descriptionLocalized;
    // 0: no maximum.
    int maxLevel = 0;
    std::vector<std::shared_ptr<ASkillAttribute>> attributes;
    std::vector<SkillAbility> abilities;
    // Not authored: the skill's state in the current run.
    SkillData CurrentData;
};

} // namespace quarnis
