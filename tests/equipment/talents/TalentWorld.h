/*
 * A base fixture that sets up talents against real stat, save and game objects. Its constructor
 * works in order of dependency: the game and saves come first, then the two stats and the service
 * over them, then the talents that point at those stats, and last the talent service. Loading that
 * service is left to Load(), so a derived test can still change definitions or put saved JSON in
 * place beforehand. Effects are read back from the modifiers on the damage stat and from the JSON
 * of the save object.
 */
#pragma once
// The clean slate of the talent tests: loaded saves, a stat service over a float and a bool stat, four
// talents (three float ones on the float stat, one bool one) of maximum level 5 and a talent service
// that is not loaded yet, with price bands (from 1: 100 + 10) and (from 11: 300 + 25) and cap rows
// (1 -> 2), (5 -> 6), (10 -> 12).

#include "equipment/talents/BoolEnablingTalentAttribute.h"
#include "equipment/talents/FloatTalentAttribute.h"
#include "equipment/talents/TalentDefinition.h"
#include "equipment/talents/TalentManager.h"
#include "equipment/talents/TalentsSO.h"

#include "combat/units/DynamicAttributesList.h"
#include "combat/units/DynamicAttributesManager.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "tests/combat/units/StatTest.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis::test {

class TalentWorld : public SaveDataTest {
protected:
    TalentWorld() {
        // The game whose event aggregator the purchases are reported on.
        engine::Object::DestroyImmediate(game->GetSceneObject());
        // The old game object is destroyed immediately, so it is already gone when this
        // replacement is created.
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        LoadAll();
        damage = engine::Asset::CreateInstance<TestFloatStat>();
        damage->SetName("Damage");
        damage->SetBase(10);
        haste = engine::Asset::CreateInstance<TestBoolStat>();
        haste->SetName("Haste");
        haste->Set(false, BoolAttributeEvaluation::Any);
        auto list = engine::Asset::CreateInstance<DynamicAttributesList>();
        // The list has to be filled and assigned before the loading routine starts, as it holds
        // the definitions of the service.
        list->Definitions() = {damage, haste};
        stats = engine::SceneObject::Create("Stats")->AddComponent<DynamicAttributesManager>();
        stats->_DestroyProtectionType = DestroyProtectionType::None;
        stats->dynamicAttributesList = list;
        stats->StartRoutine(stats->LoadingRoutine());

        // A float talent gives its base at level 1 and one increment for each further level: Edge
        // gives 5, 7, 9, 11 and 13 at levels 1 to 5.
        edge = FloatTalent("Edge", 5, 2);
        reach = FloatTalent("Reach", 1, 1);
        vigour = FloatTalent("Vigour", 3, 0.5f);
        swift = Talent("Swift");
        auto enabling = std::make_shared<BoolEnablingTalentAttribute>();
        enabling->playerAttribute = haste;
        swift->attribute = enabling;

        talents = engine::SceneObject::Create("Talents")->AddComponent<TalentManager>();
        talents->_DestroyProtectionType = DestroyProtectionType::None;
        talents->allTalents = {edge, reach, vigour, swift};
        talents->pricingDefinition = engine::Asset::CreateInstance<TalentsPricingDefinition>();
        // Each row holds the first purchase it covers, the starting price and the step: the first
        // purchase costs 100 and the second 110.
        talents->pricingDefinition->pricing = {{1, 100, 10}, {11, 300, 25}};
        talents->levelingDefinition = engine::Asset::CreateInstance<TalentsLevelingDefinition>();
        // Each row pairs an account level with the total of talent levels allowed from there on,
        // so account level 1 allows a total of 2.
        talents->levelingDefinition->levelSetup = {{1, 2}, {5, 6}, {10, 12}};
    }

    // The id becomes both the asset name and the unique ID, so it must differ between talents. The
    // attribute stays unset here and is the caller's to fill in.
    static std::shared_ptr<TalentDefinition> Talent(const std::string& id) {
        auto talent = engine::Asset::CreateInstance<TalentDefinition>();
        talent->SetName(id);
        talent->SetUniqueID(id);
        talent->maxLevel = 5;
        return talent;
    }
    // Needs `damage` to exist already, because the effect takes the pointer as it is at the time
    // of the call. All float talents made here act on that one stat.
    std::shared_ptr<TalentDefinition> FloatTalent(const std::string& id, float base, float increment) {
        auto talent = Talent(id);
        auto effect = std::make_shared<FloatTalentAttribute>();
        effect->attribute = damage;
        effect->baseValue = base;
        effect->increment = increment;
        talent->attribute = effect;
        return talent;
    }
    void Load() {
        talents->StartRoutine(talents->LoadingRoutine());
        driver.Run(2);
    }
    // Reads the JSON into the "talents" save object, as a restore does.
    static void LoadSavedJson(const std::string& json) { SaveData::TalentsDS()->ExternalLoadData(json, false, true); }
    static std::string SavedJson() { return SaveData::TalentsDS()->ExternalSaveData(true); }

    // Returns -1 when the stat has no flat modifier under the key. That cannot be mistaken for a
    // talent's value here, since the bases and increments above are all positive.
    float DamageModifier(const std::string& key) const {
        float value = 0;
        return damage->TryGetValueModifier(key, value, FloatAttributeModifierType::Flat) ? value : -1.0f;
    }

    std::shared_ptr<TestFloatStat> damage;
    std::shared_ptr<TestBoolStat> haste;
    // The two services are components that belong to their scene objects, so these are plain
    // pointers, while the stats and talents are shared with the fixture.
    DynamicAttributesManager* stats = nullptr;
    std::shared_ptr<TalentDefinition> edge, reach, vigour, swift;
    TalentManager* talents = nullptr;
};

} // namespace quarnis::test
