#pragma once
// The game's staged loader. Before loading it marks the analytics user as a real one; after the last
// section it applies the update refunds, gives a new player a first weapon, then either changes to the
// play screen (tutorial completed) or starts the tutorial run behind the level-loading overlay, records
// the played version and dispatches Game::GameLoaded; when loading is complete it sends the loading
// event and sets the frame rate.

#include "persistence/startup/GameLoaderOrdered.h"

#include "engine/routines/Routine.h"

namespace quarnis {

class QuarnisGameLoader : public GameLoaderOrdered {
public:
    template <class V>
    void Fields(V& v) {
        GameLoaderOrdered::Fields(v);
    }

protected:
    engine::Routine OnLoadStarting() override;
    engine::Routine OnLoadEnding() override;
    void OnLoadCompleted() override;

private:
    static void RecordPlayedVersion();
    static void ShowLevelLoadingOverlay();
};

} // namespace quarnis
