#pragma once
// The framework's minimal concrete global object: kept across scene loads, never a first open.

#include "core/services/AGame.h"

namespace quarnis {

class DefaultGame : public AGame {
public:
    bool UseDontDestroyOnLoad() const override { return true; }
    bool IsFirstOpenInCurrentVersion() override { return false; }
};

} // namespace quarnis
