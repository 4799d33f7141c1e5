/*
 * Keeps the shared variables in one list made on first use. Find scans it in order and Add appends
 * without looking for a duplicate, so Get calls Find first.
 */
#include "platform/behaviour/GlobalVariables.h"

#include "engine/core/Statics.h"

#include <vector>

namespace platform::behaviour {

namespace {

std::vector<std::shared_ptr<SharedVariable>>& Registry() {
    // Never freed: trees destroyed at exit may still hold and read their variables.
    static auto* registry = [] {
        auto* made = new std::vector<std::shared_ptr<SharedVariable>>();
        // Clearing drops only the list's own references; a variable that a field still holds lives
        // on.
        engine::Statics::Register("platform.behaviour.GlobalVariables", [] { Registry().clear(); });
        return made;
    }();
    return *registry;
}

} // namespace

std::shared_ptr<SharedVariable> GlobalVariables::Find(std::string_view name) {
    for (const auto& variable : Registry()) {
        if (variable->Name() == name) return variable;
    }
    return nullptr;
}

void GlobalVariables::Add(std::shared_ptr<SharedVariable> variable) { Registry().push_back(std::move(variable)); }

} // namespace platform::behaviour
