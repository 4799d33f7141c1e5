#pragma once
// A persistent variable kept as an integer entry, 1 for true and 0 for false; any other stored
// integer reads as false.

#include "core/variables/APersistentVariable.h"

#include "engine/core/Prefs.h"

#include <string_view>

namespace quarnis {

class PersistentBoolVariable : public APersistentVariable<bool> {
public:
    static constexpr std::string_view FileName = "PersistentBoolVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Persistent/Bool";

    PersistentBoolVariable() = default;

    void SaveValue() override {
        engine::Prefs::SetInt(SaveID(), Value() ? 1 : 0);
        engine::Prefs::Save();
    }
    bool LoadValue() override { return engine::Prefs::GetInt(SaveID(), InitialValue() ? 1 : 0) == 1; }
};

} // namespace quarnis
