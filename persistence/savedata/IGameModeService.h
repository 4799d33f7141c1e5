#pragma once
// Found in the service registry: the worlds service as the save objects see it. Setting the open count
// of an old install marks the tutorial completed through it (the worlds service then also switches to
// the default normal world); the run snapshot raises the current world's reached room through it.

#include "persistence/savedata/IGameWorld.h"

namespace quarnis {

class IGameModeService {
public:
    virtual ~IGameModeService() = default;
    virtual void SetTutorialCompleted() = 0;
    // The selected world of the current difficulty; none before one is chosen.
    virtual IGameWorld* CurrentWorld() = 0;
};

} // namespace quarnis
