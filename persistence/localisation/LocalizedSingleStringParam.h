#pragma once
// A parameter source that answers with its text: every name, or with CheckParamName only its own
// ParamName. Setting the value makes the label's localize component show its term again.

#include "platform/localisation/IParameterSource.h"

#include "engine/core/ScriptBehaviour.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

class LocalizedSingleStringParam : public engine::ScriptBehaviour, public platform::localisation::IParameterSource {
public:
    bool CheckParamName = false;
    std::string ParamName;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    std::optional<std::string> GetParameterValue(std::string_view name) override;

    template <class V>
    void Fields(V& v) {
        v("_value", _value);
        v("CheckParamName", CheckParamName);
        v("ParamName", ParamName);
    }

private:
    std::string _value;
};

} // namespace quarnis
