#pragma once
// A parameter holding a text.

#include "persistence/localisation/ILocalizeParam.h"

#include <string>

namespace quarnis {

class StringLocalizeParam : public ILocalizeParam {
public:
    std::string Value;

    StringLocalizeParam() = default;
    StringLocalizeParam(std::string paramName, std::string value)
        : Value(std::move(value)), _ParamName(std::move(paramName)) {}

    const std::string& ParamName() const override { return _ParamName; }
    std::string GetParamValue() const override { return Value; }
    bool IsRichText() const override { return false; }

    template <class V>
    void Fields(V& v) {
        v("ParamName", _ParamName);
        v("Value", Value);
    }

private:
    std::string _ParamName;
};

} // namespace quarnis
