#pragma once
// The variables every tree can bind to by name (the run service sets "Player"). A variable is made on
// first use with the type it is asked for, so fields can bind before the value is set; the registry
// is cleared with the engine's statics.

#include "platform/behaviour/SharedVariable.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::behaviour {

class GlobalVariables {
public:
    // Null when there is none of that name.
    static std::shared_ptr<SharedVariable> Find(std::string_view name);
    // The variable of that name, made when missing; throws std::invalid_argument when it holds another type.
    template <class T>
    static std::shared_ptr<VariableOf<T>> Get(std::string_view name) {
        std::shared_ptr<SharedVariable> found = Find(name);
        if (!found) {
            auto made = std::make_shared<VariableOf<T>>();
            made->SetName(std::string(name));
            Add(made);
            return made;
        }
        auto typed = std::dynamic_pointer_cast<VariableOf<T>>(found);
        if (!typed) {
            const SharedVariable& other = *found;
            throw std::invalid_argument("global variable '" + std::string(name) + "' is a " +
                                        SharedTypeName(typeid(other)) + ", not a " +
                                        SharedTypeName(typeid(VariableOf<T>)));
        }
        return typed;
    }
    template <class T>
    static void SetValue(std::string_view name, T value) {
        Get<T>(name)->SetValue(std::move(value));
    }

private:
    static void Add(std::shared_ptr<SharedVariable> variable);
};

} // namespace platform::behaviour
