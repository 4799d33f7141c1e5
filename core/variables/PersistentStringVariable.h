/*
 * Carries one text between the variable and the engine preferences entry named by SaveID, with
 * InitialValue as the default for reading.
 */
#pragma once
// A persistent variable kept as a text entry.

#include "core/variables/APersistentVariable.h"

#include "engine/core/Prefs.h"

#include <string>
#include <string_view>

namespace quarnis {

class PersistentStringVariable : public APersistentVariable<std::string> {
public:
    static constexpr std::string_view FileName = "PersistentStringVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Persistent/String";

    PersistentStringVariable() = default;

    // Empty text gets no special case: it is set and saved like any other.
    void SaveValue() override {
        engine::Prefs::SetString(SaveID(), Value());
        engine::Prefs::Save();
    }
    std::string LoadValue() override { return engine::Prefs::GetString(SaveID(), InitialValue()); }
};

} // namespace quarnis
