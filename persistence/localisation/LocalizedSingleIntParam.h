#pragma once
// A parameter source that answers every parameter name with its int in plain decimal. Setting the
// value makes the label's localize component on the same object show its term again.

#include "platform/localisation/IParameterSource.h"

#include "engine/core/ScriptBehaviour.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

class LocalizedSingleIntParam : public engine::ScriptBehaviour, public platform::localisation::IParameterSource {
public:
    int Value() const { return _value; }
    void SetValue(int value);

    std::optional<std::string> GetParameterValue(std::string_view name) override;

    template <class V>
    void Fields(V& v) {
        v("_value", _value);
    }

private:
    int _value = 0;
};

} // namespace quarnis
