/*
 * Works out the room's state from a list of enemy references. RegisterEnemy fills the list and no
 * method here takes an entry out, so each query walks it and has to reckon with enemies whose
 * object is gone. The multipliers keep no state: they are looked up from the current flow and room
 * at each call.
 */
#include "runs/levels/LevelMode.h"

#include "runs/levels/ILevelFlow.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"

#include "combat/units/IRendererFadeOut.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <exception>
#include <string>

namespace quarnis {

namespace {

constexpr float FadeOutTime = 1.0f;
constexpr float FadeOutDelay = 1.0f;

const ILevelFlow* CurrentFlow() {
    const auto* modes = Service<GameModeManager>();
    return modes != nullptr ? modes->CurrentFlow() : nullptr;
}

int CurrentRoom() {
    const auto* runData = Service<RunDataManager>();
    return runData != nullptr ? runData->CurrentRoomNumber() : 0;
}

// Enemies of any other spawn type count in the full health totals but not in the base ones.
bool IsBase(const Enemy& enemy) {
    return enemy.SpawnType() == SpawnType::VariantSpawned || enemy.SpawnType() == SpawnType::Divided;
}

} // namespace

EnemyState LevelMode::EnemyItem::State() const {
    const quarnis::Enemy* target = enemy.Get();
    return target != nullptr ? target->State() : EnemyState::Dead;
}

float LevelMode::FlowDmgMultiplier(int segment) {
    const ILevelFlow* flow = CurrentFlow();
    // 1 leaves the enemy's values unchanged when no flow is running.
    return flow != nullptr ? flow->GetDmgMultiplier(CurrentRoom(), segment) : 1.0f;
}

float LevelMode::FlowHpMultiplier(int segment) {
    const ILevelFlow* flow = CurrentFlow();
    return flow != nullptr ? flow->GetHpMultiplier(CurrentRoom(), segment) : 1.0f;
}

// A plain room counts as segment 0; a mode with several segments can override this and pass its
// own.
float LevelMode::GetCurrentDmgMultiplier() const { return FlowDmgMultiplier(0); }

float LevelMode::GetCurrentHpMultiplier() const { return FlowHpMultiplier(0); }

void LevelMode::RegisterEnemy(quarnis::Enemy* enemy) {
    if (enemy == nullptr) return;
    EnemyItem item{enemy};
    // A second entry for the same enemy would count it and its health twice.
    if (std::find(currentEnemies.begin(), currentEnemies.end(), item) == currentEnemies.end())
        currentEnemies.push_back(item);
}

void LevelMode::ClearAllEnemies() {
    // Walks a copy, so that a change to the list while an enemy is being destroyed cannot
    // invalidate the loop. The entries themselves stay and read as Dead once the objects are gone.
    const std::vector<EnemyItem> items = currentEnemies;
    for (const EnemyItem& item : items)
        if (quarnis::Enemy* enemy = item.Enemy()) engine::Object::Destroy(enemy->GetSceneObject());
}

void LevelMode::FadeOutEnemies() {
    const std::vector<EnemyItem> items = currentEnemies;
    for (const EnemyItem& item : items) {
        quarnis::Enemy* enemy = item.Enemy();
        if (enemy == nullptr || !enemy->GetSceneObject()->ActiveInHierarchy()) continue;
        try {
            if (IRendererFadeOut* fade = enemy->AvatarFadeOut()) fade->FadeOutImplementation(FadeOutTime, FadeOutDelay);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("[LevelMode] Fading out an enemy failed: ") + error.what(), enemy);
        }
    }
}

std::vector<Enemy*> LevelMode::CurrentEnemies() const {
    std::vector<quarnis::Enemy*> out;
    out.reserve(currentEnemies.size());
    for (const EnemyItem& item : currentEnemies)
        if (quarnis::Enemy* enemy = item.Enemy()) out.push_back(enemy);
    return out;
}

// Also true for an empty list, so a room in which no enemy was registered counts as cleared.
bool LevelMode::AllEnemiesDead() const {
    return std::all_of(currentEnemies.begin(), currentEnemies.end(),
                       [](const EnemyItem& item) { return item.State() == EnemyState::Dead; });
}

// Counts Ready alone. An enemy in a state that is neither Ready nor Dead is not alive here, yet
// still keeps AllEnemiesDead false.
int LevelMode::AliveEnemyCount() const {
    return static_cast<int>(std::count_if(currentEnemies.begin(), currentEnemies.end(),
                                          [](const EnemyItem& item) { return item.State() == EnemyState::Ready; }));
}

float LevelMode::TotalEnemyHealth() const {
    float total = 0.0f;
    for (const EnemyItem& item : currentEnemies)
        if (const quarnis::Enemy* enemy = item.Enemy()) total += std::max(enemy->CurrentHealth(), 0.0f);
    return total;
}

// A dead enemy keeps its full share for as long as its object exists and drops out once that is
// destroyed.
float LevelMode::TotalMaxEnemyHealth() const {
    float total = 0.0f;
    for (const EnemyItem& item : currentEnemies)
        if (const quarnis::Enemy* enemy = item.Enemy()) total += enemy->MaxHealth();
    return total;
}

float LevelMode::TotalBaseEnemyHealth() const {
    float total = 0.0f;
    for (const EnemyItem& item : currentEnemies) {
        const quarnis::Enemy* enemy = item.Enemy();
        if (enemy != nullptr && IsBase(*enemy)) total += std::max(enemy->CurrentHealth(), 0.0f);
    }
    return total;
}

float LevelMode::TotalMaxBaseEnemyHealth() const {
    float total = 0.0f;
    for (const EnemyItem& item : currentEnemies) {
        const quarnis::Enemy* enemy = item.Enemy();
        if (enemy != nullptr && IsBase(*enemy)) total += enemy->MaxHealth();
    }
    return total;
}

} // namespace quarnis
