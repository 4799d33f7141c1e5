#pragma once
// The worlds service; here, the current world, the highest world reached per difficulty and marking
// the tutorial completed for the app save. Bundles, level flows and skins come with the runs.

#include "runs/worlds/Difficulty.h"
#include "runs/worlds/GameWorld.h"

#include "persistence/savedata/IGameModeService.h"

#include "core/services/AService.h"

#include <memory>

namespace quarnis {

class GameModeManager : public AService<GameModeManager>, public IGameModeService {
public:
    // Sets the app save's TutorialCompleted (switching to the default normal world comes with the worlds).
    void SetTutorialCompleted() override;
    // The world set last; none before one is chosen.
    IGameWorld* CurrentWorld() override { return _currentWorld.get(); }
    void SetWorld(std::shared_ptr<GameWorld> world) { _currentWorld = std::move(world); }

    // The last world of the difficulty, in the worlds definition's order, that is unlocked; none without
    // a worlds definition or an unlocked world.
    std::shared_ptr<GameWorld> GetHighestReachedWorld(Difficulty difficulty) const;
    std::shared_ptr<GameWorld> HighestReachedNormalWorld() const { return GetHighestReachedWorld(Difficulty::Normal); }
    std::shared_ptr<GameWorld> HighestReachedHardWorld() const { return GetHighestReachedWorld(Difficulty::Hard); }

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V&) {}

private:
    std::shared_ptr<GameWorld> _currentWorld;
};

} // namespace quarnis
