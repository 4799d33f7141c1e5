#pragma once
// The module of the app's own game code in the type catalogue.

#include "base/runtime/ModuleInfo.h"

namespace quarnis::Lumetra {

struct AssemblyHelper {
    // Found by the module name the build gives; none when no type of that module is registered.
    static const base::runtime::ModuleInfo* GetProjectAssembly();
};

} // namespace quarnis::Lumetra
