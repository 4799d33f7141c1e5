/*
 * Carries one 32-bit integer between the variable and the engine preferences entry named by
 * SaveID, without converting it.
 */
#pragma once
// A persistent variable kept as an integer entry.

#include "core/variables/APersistentVariable.h"

#include "engine/core/Prefs.h"

#include <cstdint>
#include <string_view>

namespace quarnis {

class PersistentIntVariable : public APersistentVariable<std::int32_t> {
public:
    static constexpr std::string_view FileName = "PersistentIntVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Persistent/Int";

    PersistentIntVariable() = default;

    void SaveValue() override {
        engine::Prefs::SetInt(SaveID(), Value());
        engine::Prefs::Save();
    }
    // InitialValue is the default for the read; the result is only returned, not assigned to the
    // variable here.
    std::int32_t LoadValue() override { return engine::Prefs::GetInt(SaveID(), InitialValue()); }
};

} // namespace quarnis
