#pragma once
// A parameter source over a list of parameters: a name is answered by the first parameter of that
// name; nothing when none matches.

#include "persistence/localisation/ILocalizeParam.h"

#include "platform/localisation/IParameterSource.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class UniversalParamProvider : public engine::ScriptBehaviour, public platform::localisation::IParameterSource {
public:
    std::vector<std::shared_ptr<ILocalizeParam>> Params;

    std::optional<std::string> GetParameterValue(std::string_view name) override;
    // Makes the label's localize component on the same object show its term again.
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        v("Params", Params);
    }
};

} // namespace quarnis
