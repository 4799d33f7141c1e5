/*
 * Forms a per-thread stack out of the scope objects themselves: the constructor remembers the
 * current scope and takes its place, and the destructor puts it back. Scopes must therefore end in
 * reverse order, on the thread that opened them.
 */
#include "platform/behaviour/VariableScope.h"

namespace platform::behaviour {

namespace {
thread_local const VariableScope* current = nullptr;
}

VariableScope::VariableScope(const std::vector<std::shared_ptr<SharedVariable>>& variables)
    : _variables(variables), _previous(current) {
    current = this;
}

VariableScope::~VariableScope() { current = _previous; }

const VariableScope* VariableScope::Current() { return current; }

std::shared_ptr<SharedVariable> VariableScope::Find(std::string_view name) const {
    // The list is held by reference and must outlive the scope. Null entries are skipped, and of
    // two variables with the same name the first is found.
    for (const auto& variable : _variables) {
        if (variable && variable->Name() == name) return variable;
    }
    return nullptr;
}

} // namespace platform::behaviour
