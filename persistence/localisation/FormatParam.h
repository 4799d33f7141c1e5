#pragma once
// One piece of a FormatTranslations format: a translation, or a single parameter.

#include "persistence/localisation/ILocalizeParam.h"
#include "persistence/localisation/UniversalTranslationTerm.h"

#include <memory>

namespace quarnis {

struct FormatParam {
    bool HasTranslation = false;
    UniversalTranslationTerm Translation;
    std::shared_ptr<ILocalizeParam> LocalizeParam;

    FormatParam() = default;
    explicit FormatParam(UniversalTranslationTerm translation)
        : HasTranslation(true), Translation(std::move(translation)) {}
    explicit FormatParam(std::shared_ptr<ILocalizeParam> param) : LocalizeParam(std::move(param)) {}
};

} // namespace quarnis
