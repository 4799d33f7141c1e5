#pragma once
// The start-up component that loads the save data inside the staged loader, then applies two fix-ups
// to the app save (a legacy user from before played versions were recorded; a blank player name gets
// the translated default name) and destroys its own scene object.

#include "persistence/loading/IHasLoadingRoutine.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"

#include <string>

namespace quarnis {

class SaveDataLoader : public engine::ScriptBehaviour, public IHasLoadingRoutine {
public:
    engine::Routine LoadingRoutine() override;
    float GetLoadingProgress() override;

    // The translation of StaticTemplates' DefaultPlayerName; empty (and logged) without that asset.
    static std::string DefaultPlayerName();

    // The two fix-ups of the app save, after the load.
    static void ApplyFixUps();

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
