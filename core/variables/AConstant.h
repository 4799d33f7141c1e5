#pragma once
// Constant assets: one authored value that never changes at run time. AConstant<> is the untyped base.

#include "engine/assets/Asset.h"

namespace quarnis {

template <class T = void>
class AConstant;

template <>
class AConstant<void> : public engine::Asset {
protected:
    AConstant() = default;
};

template <class T>
class AConstant : public AConstant<> {
public:
    const T& Value() const { return _value; }
    operator const T&() const { return _value; } // NOLINT(google-explicit-constructor): reads as the value

    // The value of a constant that may be absent: the type's default when it is.
    static T ValueOf(const AConstant* constant) { return constant == nullptr ? T{} : constant->_value; }

    template <class V>
    void Fields(V& v) {
        v("_value", _value);
    }

protected:
    AConstant() = default;

    T _value{};
};

} // namespace quarnis
