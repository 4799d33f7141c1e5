#pragma once
// What the room loading asks of the run screen's wave manager for a wave room: a new waves level mode
// on that manager, and its set-up with the room's wave segments. The wave manager implements it.

#include <memory>

namespace quarnis {

class LevelMode;
class EnemySegmentsSetup;

class IWaveRoomPreparation {
public:
    virtual ~IWaveRoomPreparation() = default;
    virtual std::shared_ptr<LevelMode> CreateWavesLevelMode() = 0;
    virtual void Initialize(const EnemySegmentsSetup& setup) = 0;
};

} // namespace quarnis
