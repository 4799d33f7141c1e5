/*
 * Keeps the player's world progress and difficulty choice and tells the rest of the game when
 * progress changes. The current worlds are stored as ids and turned back into objects through the
 * translator on each read. Setters change their field first, mark the object dirty for the end of
 * the frame and, for progress and the hard mode flag, queue a signal of the GameModeManager
 * service. WriteDefaults fills the fields directly and does neither.
 */
#include "runs/worlds/WorldProgressionSO.h"

#include "runs/worlds/EditorGameModeDifficultyData.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "core/services/Services.h"
#include "core/services/SignalExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cctype>
#include <typeindex>

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldDefinitionsTranslator, "Quarnis.GameWorldDefinitionsTranslator", "Quarnis",
                     engine::Asset);
ENGINE_REGISTER_TYPE(EditorGameModeDifficultyData, "Quarnis.EditorGameModeDifficultyData", "Quarnis", engine::Asset);

namespace {

// The save data registry makes its "worldprogress" storage of this type once this file is linked; a
// value of the wrong kind in the object, its record table or a record is skipped and keeps its value.
const bool s_registered = [] {
    SaveData::RegisterSaveObject<WorldProgressionSO>(SaveData::Slot::WorldProgress);
    SharedJsonSerializer::HandleReadErrorsIn(typeid(WorldProgressionSO));
    SharedJsonSerializer::HandleReadErrorsIn(typeid(WorldProgressionSO::Records));
    SharedJsonSerializer::HandleReadErrorsIn(typeid(WorldProgressData));
    return true;
}();

// An empty id counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values other than EOF, which a plain
// char can give for non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Takes a pointer to the signal's accessor so that the manager is needed only at the call; without
// one the signal is skipped, while the data written before it stays.
void DispatchAtEndOfFrame(base::signals::Signal<>& (GameModeManager::*signal)()) {
    if (auto* manager = Service<GameModeManager>()) SignalExtensions::DispatchOnEOF((manager->*signal)());
}

} // namespace

std::shared_ptr<GameWorldDefinitionsTranslator> WorldProgressionSO::GlobalWorldDefinitions() {
    std::shared_ptr<GameWorldDefinitionsTranslator> translator;
    GlobalData::TryGet(translator);
    return translator;
}

std::shared_ptr<GameWorld> WorldProgressionSO::WorldOf(const std::string& id) {
    if (IsBlank(id)) return nullptr;
    std::shared_ptr<GameWorldDefinitionsTranslator> translator = GlobalWorldDefinitions();
    return translator ? translator->GetDefinition(id) : nullptr;
}

void WorldProgressionSO::SetCurrentNormalWorld(const std::shared_ptr<GameWorld>& world) {
    // No world is stored as an empty id, which WorldOf turns back into none.
    _currentNormalWorldId = world ? world->UniqueID() : std::string();
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void WorldProgressionSO::SetCurrentHardWorld(const std::shared_ptr<GameWorld>& world) {
    _currentHardWorldId = world ? world->UniqueID() : std::string();
    SetDirty(DirtyFlag::OnEndOfFrame);
}

WorldDifficultySetting WorldProgressionSO::GetWorldDifficultySetting() const {
    std::shared_ptr<EditorGameModeDifficultyData> editor;
    // The override affects reading only: the setter still writes the stored value, which shows
    // again once shouldOverride is off.
    if (GlobalData::TryGet(editor) && editor && editor->shouldOverride) return editor->EditorDifficultySetting;
    return _worldDifficultySetting;
}

void WorldProgressionSO::SetWorldDifficultySetting(WorldDifficultySetting value) {
    _worldDifficultySetting = value;
    SetDirty(DirtyFlag::OnEndOfFrame);
    // Going back to Normal leaves the flag as it is.
    if (value == WorldDifficultySetting::Hard) SetHaveSeenHardMode(true);
}

void WorldProgressionSO::SetHaveSeenHardMode(bool value) {
    _haveSeenHardMode = value;
    SetDirty(DirtyFlag::OnEndOfFrame);
    DispatchAtEndOfFrame(&GameModeManager::HaveSeenHardModeChanged);
}

WorldProgressData WorldProgressionSO::GetProgressForWorld(const GameWorld& world) const {
    // Uses find because operator[] would add a zero record for a world that was merely asked
    // about.
    const auto found = _worldProgressData.find(world.UniqueID());
    return found != _worldProgressData.end() ? found->second : WorldProgressData{};
}

void WorldProgressionSO::SetProgressForWorld(const GameWorld& world, const WorldProgressData& record) {
    _worldProgressData.insert_or_assign(world.UniqueID(), record);
    SetDirty(DirtyFlag::OnEndOfFrame);
    DispatchAtEndOfFrame(&GameModeManager::WorldDataChanged);
}

std::shared_ptr<GameWorld> WorldProgressionSO::GetHighestReachedWorld(WorldDifficultySetting difficultySetting) const {
    const std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    if (!worlds) return nullptr;
    std::shared_ptr<GameWorld> result = worlds->GetDefaultWorld(difficultySetting);
    // Stops at the first locked or null entry: with worlds 1 and 2 unlocked, 3 locked and 4
    // unlocked, the answer is world 2. An empty list never gets this far, as GetDefaultWorld
    // throws for it.
    for (const std::shared_ptr<GameWorld>& world : worlds->GetWorlds(difficultySetting)) {
        if (!world || !GetProgressForWorld(*world).Unlocked) break;
        result = world;
    }
    return result;
}

void WorldProgressionSO::ClearAllWorldData() {
    _worldProgressData.clear();
    const std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    if (worlds) {
        for (const std::shared_ptr<GameWorld>& world : worlds->AllWorlds())
            if (world) _worldProgressData.try_emplace(world->UniqueID());
        // Replaces the zero record made for this world above, so it has to follow the loop. The
        // braces fill MaxRoomReached, MaxRoomRewardClaimed, FinalBossKilled and Unlocked in that
        // order, so only Unlocked is true.
        if (!worlds->normalWorlds.empty() && worlds->normalWorlds.front())
            SetProgressForWorld(*worlds->normalWorlds.front(), WorldProgressData{0, 0, false, true});
    }
    SetHaveSeenHardMode(false);
    SetDirty(DirtyFlag::OnEndOfFrame);
    DispatchAtEndOfFrame(&GameModeManager::WorldDataChanged);
}

void WorldProgressionSO::WriteDefaults() {
    _worldProgressData.clear();
    _worldDifficultySetting = WorldDifficultySetting::Normal;
    const std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    // A loaded definition has worlds of both kinds; one made in code may not.
    if (!worlds) return;
    // Hard comes first because the normal step can return early, which would otherwise leave the
    // hard id unset. Only the id is written: the hard world gets no record and so reads as locked.
    if (!worlds->hardWorlds.empty() && worlds->hardWorlds.front())
        _currentHardWorldId = worlds->hardWorlds.front()->UniqueID();
    if (worlds->normalWorlds.empty() || !worlds->normalWorlds.front()) return;
    const std::shared_ptr<GameWorld>& normal = worlds->normalWorlds.front();
    _currentNormalWorldId = normal->UniqueID();
    _worldProgressData.insert_or_assign(normal->UniqueID(), WorldProgressData{0, 0, false, true});
}

} // namespace quarnis
