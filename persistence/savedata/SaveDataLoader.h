#pragma once
// The start-up component that loads the save data inside the staged loader, then applies two fix-ups
// to the app save (a legacy user from before played versions were recorded; a blank player name gets
// the translated default name) and destroys its own scene object.

#include "persistence/startup/IHasLoadingRoutine.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "platform/runtime/Delegate.h"

#include <string>

namespace quarnis {

class SaveDataLoader : public engine::ScriptBehaviour, public IHasLoadingRoutine {
public:
    using NameSource = platform::runtime::Delegate<std::string()>;

    engine::Routine LoadingRoutine() override;
    float GetLoadingProgress() override;

    // The translated default player name; none gives an empty name (reset with the world).
    static void SetDefaultPlayerNameSource(NameSource source);
    static std::string DefaultPlayerName();

    // The two fix-ups of the app save, after the load.
    static void ApplyFixUps();

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
