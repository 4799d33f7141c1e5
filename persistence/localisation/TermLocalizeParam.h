#pragma once
// A parameter whose value is a term's translation (corrected, numbers left out, no parameters).

#include "persistence/localisation/ILocalizeParam.h"
#include "persistence/localisation/LocalizationCalls.h"

#include <string>

namespace quarnis {

class TermLocalizeParam : public ILocalizeParam {
public:
    std::string Term;

    TermLocalizeParam() = default;
    TermLocalizeParam(std::string paramName, std::string term)
        : Term(std::move(term)), _ParamName(std::move(paramName)) {}

    const std::string& ParamName() const override { return _ParamName; }
    std::string GetParamValue() const override { return LocalizationCalls::TranslateAsParameter(Term); }
    bool IsRichText() const override { return false; }

    template <class V>
    void Fields(V& v) {
        v("ParamName", _ParamName);
        v("Term", Term);
    }

private:
    std::string _ParamName;
};

} // namespace quarnis
