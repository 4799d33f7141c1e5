#pragma once
// Small assets that give the result a window returns when the back key closes it.

#include "view/behaviours/ObjectValue.h"

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class ACustomReturnValue : public engine::Asset {
public:
    virtual ObjectValue GetValue() const = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ACustomReturnValue() = default;
};

// The generic form, named with the suffix Of as a template beside a class of the same name.
template <class T>
class ACustomReturnValueOf : public ACustomReturnValue {
public:
    T Value{};

    ObjectValue GetValue() const override { return ObjectValue::Of(Value); }

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
    }

protected:
    ACustomReturnValueOf() = default;
};

class BoolReturnValue : public ACustomReturnValueOf<bool> {};
class IntReturnValue : public ACustomReturnValueOf<int> {};
class StringReturnValue : public ACustomReturnValueOf<std::string> {};

} // namespace quarnis
