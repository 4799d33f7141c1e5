#pragma once
// A named, typed value that tasks share: a tree's variables and the global ones are these, and a
// task's shared field (SharedOf.h) points at one. VariableOf<T> holds a T; each value type is
// registered under its shared type's name (SharedTypes.h), so that data names variables by type.

#include <string>
#include <typeindex>
#include <utility>

namespace platform::behaviour {

class SharedVariable {
public:
    virtual ~SharedVariable() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    virtual std::type_index ValueType() const = 0;

    template <class V>
    void Fields(V& v) {
        v("name", _name);
    }

private:
    std::string _name;
};

template <class T>
class VariableOf : public SharedVariable {
public:
    VariableOf() = default;
    explicit VariableOf(T value) : _value(std::move(value)) {}

    std::type_index ValueType() const override { return typeid(T); }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    template <class V>
    void Fields(V& v) {
        SharedVariable::Fields(v);
        v("value", _value);
    }

private:
    T _value{};
};

// The catalogue name of a variable type (typeid(VariableOf<float>) gives "SharedFloat"), or its C++
// name when it is not registered.
std::string SharedTypeName(std::type_index variableType);

} // namespace platform::behaviour
