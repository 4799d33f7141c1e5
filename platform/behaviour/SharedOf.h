#pragma once
// A task's shared field of type T. It has no variable, its own, or one bound by name to a variable
// of its tree or to a global variable; reading and writing Value goes to that variable, so a bound
// field reads and writes the tree's variable. Assigning a plain value replaces the variable with a
// new unbound one holding it, which leaves a variable it was bound to untouched.
//
// In data a field is {"value": v} (its own variable), {"name": "Speed"} (bound to the tree's variable
// "Speed", which must exist with this type) or {"name": "Player", "global": true}.

#include "engine/render/DataCheck.h"
#include "platform/behaviour/GlobalVariables.h"
#include "platform/behaviour/SharedVariable.h"
#include "platform/behaviour/VariableScope.h"

#include <memory>
#include <string>
#include <utility>

namespace platform::behaviour {

template <class T>
class SharedOf {
public:
    SharedOf() = default;
    SharedOf(T value) : _variable(std::make_shared<VariableOf<T>>(std::move(value))) {}

    SharedOf& operator=(T value) {
        _variable = std::make_shared<VariableOf<T>>(std::move(value));
        _name.clear();
        _bound = false;
        _global = false;
        return *this;
    }

    bool HasVariable() const { return _variable != nullptr; }
    bool IsBound() const { return _bound; }
    bool IsGlobal() const { return _global; }
    // The name of the variable it is bound to; empty when unbound.
    const std::string& Name() const { return _name; }
    const std::shared_ptr<VariableOf<T>>& Variable() const { return _variable; }

    // A value-initialised T when there is no variable.
    const T& Value() const { return _variable ? _variable->Value() : Empty(); }
    // Writes to the variable; a field without one gets its own.
    void SetValue(T value) {
        if (!_variable) _variable = std::make_shared<VariableOf<T>>();
        _variable->SetValue(std::move(value));
    }

    // Binds to a variable (a tree's); a null variable leaves the field without one.
    void Bind(std::shared_ptr<VariableOf<T>> variable) {
        _variable = std::move(variable);
        _name = _variable ? _variable->Name() : std::string();
        _bound = _variable != nullptr;
        _global = false;
    }
    // Throws std::invalid_argument when the global variable holds another type.
    void BindGlobal(const std::string& name) {
        _variable = GlobalVariables::Get<T>(name);
        _name = name;
        _bound = true;
        _global = true;
    }

    template <class V>
    void Fields(V& v) {
        if constexpr (engine::ReadsData<V>) {
            ReadFields(v);
        } else if (IsBound()) {
            v("name", _name);
            if (_global) v("global", _global);
        } else if (_variable) {
            v.Property(
                "value", [this] { return _variable->Value(); }, [](const T&) {});
        }
    }

private:
    template <class V>
    void ReadFields(V& v) {
        std::string name;
        bool global = false;
        bool hasValue = false;
        T value{};
        v("name", name);
        v("global", global);
        v.Property(
            "value", [] { return T{}; },
            [&](T read) {
                value = std::move(read);
                hasValue = true;
            });
        if (name.empty()) {
            if (global) engine::RefuseData(v, "global", "a global binding needs a name");
            _name.clear();
            _bound = false;
            _global = false;
            if (hasValue) {
                _variable = std::make_shared<VariableOf<T>>(std::move(value));
            } else {
                _variable.reset();
            }
            return;
        }
        if (hasValue) engine::RefuseData(v, "value", "a field bound to a variable has no value of its own");
        if (global) {
            try {
                BindGlobal(name);
            } catch (const std::invalid_argument& e) {
                engine::RefuseData(v, "name", e.what());
            }
            return;
        }
        const VariableScope* scope = VariableScope::Current();
        std::shared_ptr<SharedVariable> found = scope ? scope->Find(name) : nullptr;
        if (!found) engine::RefuseData(v, "name", "the tree has no variable '" + name + "'");
        auto typed = std::dynamic_pointer_cast<VariableOf<T>>(found);
        if (!typed) {
            const SharedVariable& other = *found;
            engine::RefuseData(v, "name",
                               "variable '" + name + "' is a " + SharedTypeName(typeid(other)) + ", not a " +
                                   SharedTypeName(typeid(VariableOf<T>)));
        }
        Bind(std::move(typed));
    }

    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::shared_ptr<VariableOf<T>> _variable;
    std::string _name;
    bool _bound = false;
    bool _global = false;
};

} // namespace platform::behaviour
