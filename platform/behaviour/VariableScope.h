#pragma once
// While a tree's tasks are read from data, the tree's variables, so that fields bound by name find
// them (SharedOf.h). Scopes nest; each restores the previous one.

#include "platform/behaviour/SharedVariable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform::behaviour {

class VariableScope {
public:
    explicit VariableScope(const std::vector<std::shared_ptr<SharedVariable>>& variables);
    ~VariableScope();
    VariableScope(const VariableScope&) = delete;
    VariableScope& operator=(const VariableScope&) = delete;

    // The innermost open scope, or null.
    static const VariableScope* Current();
    std::shared_ptr<SharedVariable> Find(std::string_view name) const;

private:
    const std::vector<std::shared_ptr<SharedVariable>>& _variables;
    const VariableScope* _previous;
};

} // namespace platform::behaviour
