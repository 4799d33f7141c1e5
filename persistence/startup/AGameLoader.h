#pragma once
// The base of the start-up loaders: keeps the app running in the background and the screen awake
// while loading, publishes the overall progress and offers the load reports to the displays.

#include "persistence/startup/LoadReportItem.h"

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <deque>

namespace engine {
class Component;
}

namespace quarnis {

class IHasLoadingRoutine;

class AGameLoader : public engine::ScriptBehaviour {
public:
    // Designer data.
    bool _ApplicationRunInBackground = false; // applied when loading completes
    bool _UnloadSelf = true;                  // unload the loader's scene when loading completes

    // The overall progress, once per frame while loading.
    base::signals::Signal<float> SignalOnProgressChanged;

    virtual const std::deque<LoadReportItem>& CurrentLoadReports() const = 0;

    // The first loader in the loaded scenes (the displays follow it when none is set), or none.
    static AGameLoader* FindFirst();

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_ApplicationRunInBackground", _ApplicationRunInBackground);
        v("_UnloadSelf", _UnloadSelf);
    }

protected:
    // The start routine; the base's sets the background and sleep settings and ends at once.
    virtual engine::Routine StartRoutine();

    // Steps both loaders share.
    // Runs a loading routine on its own component when that is a script behaviour, else on the loader.
    engine::RoutineHandle StartLoadingRoutine(engine::Component* component, engine::Routine routine);
    // The component's progress clamped to 0..1.
    static float ClampedLoadingProgress(IHasLoadingRoutine& loadable);
    // Loading has completed: the run-in-background setting becomes the designer's.
    void ApplyRunInBackground() const;
    // Starts unloading the loader's own scene when _UnloadSelf is set (not waited for).
    void UnloadSelfWhenSet();
};

} // namespace quarnis
