#pragma once
// One section of a load-order definition: an ordered list of items, skipped when disabled, that can
// first wait for the asynchronous parts still running (all of them, or those of listed types).

#include "persistence/startup/LoadOrderItem.h"

#include "core/data/UType.h"

#include <string>
#include <vector>

namespace quarnis {

// A build condition of a section; set when the asset is authored, never evaluated at run time.
struct ScriptingDefineCondition {
    std::string Define;
    bool Invert = false;

    template <class V>
    void Fields(V& v) {
        v("Define", Define);
        v("Invert", Invert);
    }
};

class LoadOrderSection {
public:
    std::string SectionName;
    bool _Disabled = false;
    bool _IsCurrentlyDisabledByDefines = false;
    std::vector<ScriptingDefineCondition> _RequiredDefines;
    bool RequireAllAsyncServicesLoaded = false;
    std::vector<Vanto::DataStructures::UType> RequiredAsyncServices;
    std::vector<LoadOrderItem> LoadList;

    bool Disabled() const { return _Disabled || _IsCurrentlyDisabledByDefines; }

    template <class V>
    void Fields(V& v) {
        v("SectionName", SectionName);
        v("_Disabled", _Disabled);
        v("_IsCurrentlyDisabledByDefines", _IsCurrentlyDisabledByDefines);
        v("_RequiredDefines", _RequiredDefines);
        v("RequireAllAsyncServicesLoaded", RequireAllAsyncServicesLoaded);
        v("RequiredAsyncServices", RequiredAsyncServices);
        v("LoadList", LoadList);
    }
};

} // namespace quarnis
