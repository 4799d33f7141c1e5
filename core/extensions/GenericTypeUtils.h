#pragma once
// Finds the one concrete implementation of a bundle type anywhere in the program (outside the
// engine's and the system's modules) and makes an instance of it.

#include "core/extensions/ReflectionHelper.h"

#include "base/runtime/TypeCatalogue.h"

#include <memory>
#include <stdexcept>

namespace quarnis {

struct GenericTypeUtils {
    // False, leaving the result empty, unless exactly one implementation exists. That one without a
    // parameterless constructor is std::logic_error.
    template <class TBundle>
    static bool TryGetGenericMethodBundle(std::shared_ptr<TBundle>& resultBundle) {
        resultBundle.reset();
        const auto found = ReflectionHelper::GetAssignableSubtypes(typeid(TBundle), false, {"Engine", "System"});
        if (found.size() != 1) return false;
        const base::runtime::TypeInfo& type = *found.front();
        if (!type.CanCreate())
            throw std::logic_error("No parameterless constructor is defined for the type '" + type.FullName() + "'");
        resultBundle = base::runtime::TypeCatalogue::CreateAs<TBundle>(type);
        return resultBundle != nullptr;
    }
};

} // namespace quarnis
