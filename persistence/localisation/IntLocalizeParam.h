#pragma once
// A parameter holding an int, formatted in plain decimal when it is given.

#include "persistence/localisation/ILocalizeParam.h"

#include <string>

namespace quarnis {

class IntLocalizeParam : public ILocalizeParam {
public:
    IntLocalizeParam() = default;
    IntLocalizeParam(std::string paramName, int value) : _ParamName(std::move(paramName)) { SetValue(value); }

    const std::string& ParamName() const override { return _ParamName; }
    std::string GetParamValue() const override { return _value; }
    bool IsRichText() const override { return false; }
    void SetValue(int value) { _value = std::to_string(value); }

    template <class V>
    void Fields(V& v) {
        v("ParamName", _ParamName);
        v("_value", _value);
    }

private:
    std::string _ParamName;
    std::string _value;
};

} // namespace quarnis
