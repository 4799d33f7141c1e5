#pragma once
// The worlds service; here, marking the tutorial completed for the app save. The worlds, bundles and
// difficulties come with the runs.

#include "persistence/savedata/IGameModeService.h"

#include "core/services/AService.h"

namespace quarnis {

class GameModeManager : public AService<GameModeManager>, public IGameModeService {
public:
    // Sets the app save's TutorialCompleted (switching to the default normal world comes with the worlds).
    void SetTutorialCompleted() override;
    // None until the worlds come with the runs.
    IGameWorld* CurrentWorld() override { return nullptr; }

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
