/*
 * Scans the type catalogue for concrete types assignable to a target, filtering whole modules
 * first and then the types in each. The result follows the catalogue's order of modules and of
 * types within them.
 */
#include "core/extensions/ReflectionHelper.h"

#include "base/runtime/TypeCatalogue.h"

#include <algorithm>

namespace quarnis {

using base::runtime::ModuleInfo;
using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

std::vector<const TypeInfo*> ReflectionHelper::GetAssignableSubtypes(std::type_index targetType, bool onlyExportedTypes,
                                                                     const std::vector<std::string>& excludedModules) {
    std::vector<const TypeInfo*> result;
    const TypeInfo* target = TypeCatalogue::Find(targetType);
    const ModuleInfo* own = target ? TypeCatalogue::FindModule(target->ModuleName()) : nullptr;
    // This also covers a target that is known but whose module the catalogue cannot find.
    if (!own) return result;
    for (const ModuleInfo* module : TypeCatalogue::Modules()) {
        if (module->IsGenerated()) continue;
        // The prefixes apply to the target's own module too; the prefix Test drops both Test and
        // TestTools.
        const bool excluded =
            std::any_of(excludedModules.begin(), excludedModules.end(),
                        [&](const std::string& prefix) { return module->DisplayName().starts_with(prefix); });
        if (excluded) continue;
        // Only direct references count: a module that reaches the target's module through another
        // must list it as well, as Quarnis lists Engine besides Vanto.
        if (module != own) {
            const auto& references = module->ReferencedModules();
            const bool referencesOwn = std::any_of(references.begin(), references.end(), [&](const std::string& name) {
                // References are names and are resolved first; one the catalogue does not know
                // cannot match.
                const ModuleInfo* referenced = TypeCatalogue::FindModule(name);
                return referenced && referenced->DisplayName() == own->DisplayName();
            });
            if (!referencesOwn) continue;
        }
        for (const TypeInfo* type : TypeCatalogue::TypesOf(*module)) {
            if (onlyExportedTypes && !type->IsExported()) continue;
            if (type->IsAbstract() || type->IsGeneric()) continue;
            if (TypeCatalogue::IsAssignableFrom(targetType, type->Type())) result.push_back(type);
        }
    }
    return result;
}

} // namespace quarnis
