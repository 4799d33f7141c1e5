#pragma once
// The skill service on a clean slate: the stat service over a few stats, the game's skill list in the
// definitions registry, the sound model and the pop-up service, and skills made at run time.

#include "runs/skills/FloatSkillAttribute.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillManager.h"

#include "runs/ui/RunPopupNotificationManager.h"
#include "runs/ui/SimpleInGameNotification.h"

#include "combat/units/DynamicAttributesList.h"
#include "combat/units/DynamicAttributesManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "tests/combat/units/StatTest.h"

#include "engine/core/ConstructionBatch.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class SkillFixture : public StatTest {
protected:
    SkillFixture() {
        damage = FloatStat(100, "Damage");
        auto list = engine::Asset::CreateInstance<DynamicAttributesList>();
        list->Definitions() = {damage};
        stats = engine::SceneObject::Create("Stats")->AddComponent<DynamicAttributesManager>();
        stats->dynamicAttributesList = list;
        translator = engine::Asset::CreateInstance<SkillDefinitionsTranslator>();
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<SkillDefinitionsTranslator>(translator);
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->LevelUpChoose = "LevelUpChoose";
        {
            engine::ConstructionBatch batch;
            popups = engine::SceneObject::Create("Popups")
                         ->AddComponent<Entities::InGameNotifications::RunPopupNotificationManager>();
            popups->RegInGlobalManager = true;
        }
        skills = engine::SceneObject::Create("Skills")->AddComponent<SkillManager>();
    }

    // Loads the stat service, then the skill service.
    void Load() {
        stats->StartRoutine(stats->LoadingRoutine());
        driver.Step();
        skills->StartRoutine(skills->LoadingRoutine());
        driver.Step();
    }

    // A skill of the game, available unless told otherwise, writing `base` + `increment` per level on
    // the damage as a flat modifier.
    std::shared_ptr<SkillDefinition> Skill(const std::string& name, int maxLevel = 0, bool available = true,
                                           float base = 10, float increment = 5) {
        auto skill = engine::Asset::CreateInstance<SkillDefinition>();
        skill->SetName(name);
        skill->SetUniqueID(name);
        skill->maxLevel = maxLevel;
        skill->descriptionLocalizedDefault.SetTerm("Skills/" + name);
        auto entry = std::make_shared<FloatSkillAttribute>(damage);
        entry->baseValue = base;
        entry->increment = increment;
        skill->attributes = {entry};
        translator->Definitions().push_back(skill);
        if (available) skills->baseUnlockedSkills.push_back(skill);
        skills->RefreshAvailableSkills();
        return skill;
    }

    std::shared_ptr<TestFloatStat> damage;
    DynamicAttributesManager* stats = nullptr;
    std::shared_ptr<SkillDefinitionsTranslator> translator;
    SoundModel* sounds = nullptr;
    // The texts of the pop-ups asked for; without a sequencer they all wait in the queue.
    std::vector<std::string> Popups() const {
        std::vector<std::string> texts;
        for (const auto& waiting : popups->WaitingNotifications())
            texts.push_back(static_cast<const Entities::InGameNotifications::SimpleInGameNotification&>(*waiting).Text);
        return texts;
    }

    Entities::InGameNotifications::RunPopupNotificationManager* popups = nullptr;
    SkillManager* skills = nullptr;
};

} // namespace quarnis::test
