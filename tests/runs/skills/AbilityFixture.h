#pragma once
// The ability service on a clean slate: the stat service over the stats made by the test, the player
// character's stat set, the run service's fake with a player character, and "skills" that write
// modifiers now and again after every full refresh, as the skill service does. It stands on the unit
// fixture, or on one built on it (the projectile room).

#include "runs/skills/AbilityDefinition.h"
#include "runs/skills/AbilityDefinitionList.h"
#include "runs/skills/AbilityManager.h"

#include "combat/units/DynamicAttributesList.h"
#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "persistence/globaldata/GlobalData.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/combat/units/StatTest.h"

#include "base/signals/Signal.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

template <class Base>
class AbilityFixtureOf : public Base {
protected:
    AbilityFixtureOf() {
        player = this->template Make<TestPlayer>();
        player->SetMaxHealth(1000.0f);
        player->SetCurrentHealth(100.0f);
        this->level.player = player;
        playerStats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        health = Float(0.0f, "Health");
        healthRecovery = Float(0.0f, "HealthRecovery");
        resistance = Float(0.0f, "Resistance");
        playerStats->health = health;
        playerStats->healthRecovery = healthRecovery;
        playerStats->resistance = resistance;
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<PlayerAttributesStatic>(playerStats);
        list = engine::Asset::CreateInstance<AbilityDefinitionList>();
        abilities = engine::SceneObject::Create("Abilities")->AddComponent<AbilityManager>();
        abilities->definitionList = list;
    }

    // A float stat known to the stat service, so that a full refresh clears it.
    std::shared_ptr<TestFloatStat> Float(float base, const std::string& name = "Stat") {
        auto stat = engine::Asset::CreateInstance<TestFloatStat>();
        stat->SetBase(base);
        stat->SetName(name);
        stat->Refresh();
        known.push_back(stat);
        return stat;
    }
    std::shared_ptr<TestIntStat> Int(int base) {
        auto stat = engine::Asset::CreateInstance<TestIntStat>();
        stat->SetBase(base);
        stat->Refresh();
        known.push_back(stat);
        return stat;
    }
    std::shared_ptr<TestBoolStat> Bool() {
        auto stat = engine::Asset::CreateInstance<TestBoolStat>();
        stat->Set(false, BoolAttributeEvaluation::Any);
        stat->Refresh();
        known.push_back(stat);
        return stat;
    }

    // An ability of the list holding that behaviour (or none).
    template <class B>
    std::shared_ptr<AbilityDefinition> Ability(std::shared_ptr<B> behaviour, const std::string& name = "Ability") {
        auto ability = engine::Asset::CreateInstance<AbilityDefinition>();
        ability->SetName(name);
        ability->behaviour = std::move(behaviour);
        list->Definitions().push_back(ability);
        return ability;
    }

    // Loads the stat service over the known stats, then the ability service.
    void Load() {
        auto statList = engine::Asset::CreateInstance<DynamicAttributesList>();
        statList->Definitions() = known;
        stats = engine::SceneObject::Create("Stats")->AddComponent<DynamicAttributesManager>();
        stats->dynamicAttributesList = statList;
        stats->AttributeRefreshRequested.AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AbilityFixtureOf::ApplySkills));
        // Whole-second frames keep the game clock on whole numbers.
        stats->StartRoutine(stats->LoadingRoutine());
        this->driver.Step(1.0f);
        abilities->StartRoutine(abilities->LoadingRoutine());
        this->driver.Step(1.0f);
    }

    // Writes now and again after every full refresh.
    void Skill(std::function<void()> write) {
        write();
        skills.push_back(std::move(write));
    }
    void FullRefresh() { stats->RequestAllAttributesRefresh(); }

    TestPlayer* player = nullptr;
    std::shared_ptr<PlayerAttributesStatic> playerStats;
    std::shared_ptr<TestFloatStat> health, healthRecovery, resistance;
    std::shared_ptr<AbilityDefinitionList> list;
    AbilityManager* abilities = nullptr;
    DynamicAttributesManager* stats = nullptr;

private:
    void ApplySkills() {
        for (const auto& write : skills) write();
    }

    std::vector<std::shared_ptr<ADynamicAttribute>> known;
    std::vector<std::function<void()>> skills;
};

using AbilityFixture = AbilityFixtureOf<UnitFixture>;

} // namespace quarnis::test
