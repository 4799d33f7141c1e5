#pragma once
// The save object of the "worldprogress" storage: the current world of each difficulty, the difficulty
// setting, whether hard mode has been seen, and one progress record per world by save id. A member or
// record that fails to read is skipped and keeps its value; the rest of the file still loads.

#include "runs/worlds/WorldDifficultySetting.h"
#include "runs/worlds/WorldProgressData.h"

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <map>
#include <memory>
#include <string>

namespace quarnis {

class GameWorld;
class GameWorldDefinitionsTranslator;

class WorldProgressionSO : public AJsonSaveObjectDirty {
public:
    using Records = std::map<std::string, WorldProgressData>;

    // The worlds translator of the global data; none when it is not registered.
    static std::shared_ptr<GameWorldDefinitionsTranslator> GlobalWorldDefinitions();

    // None for an empty or blank id, or without a translator.
    std::shared_ptr<GameWorld> CurrentNormalWorld() const { return WorldOf(_currentNormalWorldId); }
    void SetCurrentNormalWorld(const std::shared_ptr<GameWorld>& world);
    std::shared_ptr<GameWorld> CurrentHardWorld() const { return WorldOf(_currentHardWorldId); }
    void SetCurrentHardWorld(const std::shared_ptr<GameWorld>& world);
    // The editor override's setting while it is on, else the stored one.
    WorldDifficultySetting GetWorldDifficultySetting() const;
    // Hard also marks hard mode seen.
    void SetWorldDifficultySetting(WorldDifficultySetting value);
    bool HaveSeenHardMode() const { return _haveSeenHardMode; }
    // HaveSeenHardModeChanged at the end of the frame, on every write.
    void SetHaveSeenHardMode(bool value);

    WorldProgressData GetProgressForWorld(const GameWorld& world) const;
    // WorldDataChanged at the end of the frame.
    void SetProgressForWorld(const GameWorld& world, const WorldProgressData& record);
    // The last world of the unbroken run of unlocked worlds from the start of the list; the first world
    // when it is locked.
    std::shared_ptr<GameWorld> GetHighestReachedWorld(WorldDifficultySetting difficultySetting) const;
    // Every world locked at zero, the first normal world unlocked, hard mode not seen.
    void ClearAllWorldData();
    // Keeps every record as stored, also those of ids that name no world.
    void ValidateWorldData() {}
    const Records& WorldRecords() const { return _worldProgressData; }

    void WriteDefaults() override;

    template <class V>
    void JsonMembers(V& v) {
        v("_currentNormalWorldId", _currentNormalWorldId);
        v("_currentHardWorldId", _currentHardWorldId);
        v("_worldDifficultySetting", _worldDifficultySetting);
        v("_worldProgressData", _worldProgressData);
        v("_haveSeenHardMode", _haveSeenHardMode);
    }

private:
    static std::shared_ptr<GameWorld> WorldOf(const std::string& id);

    std::string _currentNormalWorldId;
    std::string _currentHardWorldId;
    WorldDifficultySetting _worldDifficultySetting = WorldDifficultySetting::Normal;
    Records _worldProgressData;
    bool _haveSeenHardMode = false;
};

} // namespace quarnis
