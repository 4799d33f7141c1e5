#pragma once
// One scene of the scene-list loader: its name, whether it is skipped, its share of the progress and
// what happens to it once loaded (made active, unloaded again, its loading routines run).

#include <string>

namespace quarnis {

class SceneSetup {
public:
    std::string SceneName;
    bool _Disabled = false;
    bool _IsCurrentlyDisabledByDefines = false;
    bool SetActiveOnLoad = true;
    bool UnloadAfterActivation = false;
    bool WaitForUnloadToComplete = false;
    float LoadPercentageWeight = 1.0f;
    bool RunLoadingRoutines = false;

    bool Disabled() const { return _Disabled || _IsCurrentlyDisabledByDefines; }

    template <class V>
    void Fields(V& v) {
        v("SceneName", SceneName);
        v("_Disabled", _Disabled);
        v("_IsCurrentlyDisabledByDefines", _IsCurrentlyDisabledByDefines);
        v("SetActiveOnLoad", SetActiveOnLoad);
        v("UnloadAfterActivation", UnloadAfterActivation);
        v("WaitForUnloadToComplete", WaitForUnloadToComplete);
        v("LoadPercentageWeight", LoadPercentageWeight);
        v("RunLoadingRoutines", RunLoadingRoutines);
    }
};

} // namespace quarnis
