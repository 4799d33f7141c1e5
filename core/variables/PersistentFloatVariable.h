/*
 * Carries one float between the variable and the engine preferences entry named by SaveID, with
 * InitialValue as the default for reading.
 */
#pragma once
// A persistent variable kept as a float entry.

#include "core/variables/APersistentVariable.h"

#include "engine/core/Prefs.h"

#include <string_view>

namespace quarnis {

class PersistentFloatVariable : public APersistentVariable<float> {
public:
    static constexpr std::string_view FileName = "PersistentFloatVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Persistent/Float";

    PersistentFloatVariable() = default;

    void SaveValue() override {
        engine::Prefs::SetFloat(SaveID(), Value());
        // Save comes second so that it covers the entry just set.
        engine::Prefs::Save();
    }
    float LoadValue() override { return engine::Prefs::GetFloat(SaveID(), InitialValue()); }
};

} // namespace quarnis
