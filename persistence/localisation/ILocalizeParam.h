#pragma once
// A named text parameter of a translation ("{[name]}"): its value, and whether that value carries
// rich-text tags.

#include <string>

namespace quarnis {

class ILocalizeParam {
public:
    virtual ~ILocalizeParam() = default;
    virtual const std::string& ParamName() const = 0;
    virtual std::string GetParamValue() const = 0;
    virtual bool IsRichText() const = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
