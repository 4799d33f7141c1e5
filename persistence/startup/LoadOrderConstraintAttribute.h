#pragma once
// Load-order declarations of a class: the services it needs loaded before it, with an optional hint.
// Only authoring tools read them; the loader does not.

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace quarnis {

struct LoadOrderConstraintAttribute {
    std::vector<std::type_index> RequiredServices;
    std::string Hint;

    explicit LoadOrderConstraintAttribute(std::vector<std::type_index> requiredServices)
        : RequiredServices(std::move(requiredServices)) {}
    LoadOrderConstraintAttribute(std::string hint, std::vector<std::type_index> requiredServices)
        : RequiredServices(std::move(requiredServices)), Hint(std::move(hint)) {}
};

// The service type a class stands for in load-order checks.
struct DependencyRepresentativeAttribute {
    std::type_index RepresentedType;
};

struct LoadOrderConstraint {
    std::vector<std::type_index> RequiredServices;
    std::vector<std::string> Hints;
};

enum class DependencyState { Satisfied = 0, NotSatisfied = 1, Inconclusive = 2, Undecidable = 3 };

} // namespace quarnis
