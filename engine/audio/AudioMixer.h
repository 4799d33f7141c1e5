#pragma once
// An audio mixer: its exposed float parameters by name. Only exposed parameters can be read or set;
// the names and their first values come from data. It mixes nothing yet.

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer : public Behaviour {
public:
    struct Parameter {
        std::string name;
        float value = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
        }
    };

    AudioMixer() = default;

    // False (and nothing set) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    // False (value untouched) when no parameter of that name is exposed.
    bool GetFloat(std::string_view name, float& value) const;
    // Exposes a parameter, or sets it when it already is.
    void ExposeParameter(std::string name, float value);

    template <class V>
    void Fields(V& v) {
        v("parameters", _parameters);
    }

private:
    Parameter* Find(std::string_view name);

    std::vector<Parameter> _parameters;
};

} // namespace engine
