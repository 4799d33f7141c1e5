/*
 * Asks the type catalogue by name on each call and keeps no result.
 */
#include "visuals/core/AssemblyHelper.h"

#include "base/runtime/TypeCatalogue.h"

namespace quarnis::Lumetra {

const base::runtime::ModuleInfo* AssemblyHelper::GetProjectAssembly() {
    return base::runtime::TypeCatalogue::FindModule(QUARNIS_GAME_MODULE);
}

} // namespace quarnis::Lumetra
