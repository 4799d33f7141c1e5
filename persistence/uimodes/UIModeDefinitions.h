#pragma once
// The UI modes and the current one, found in the global data registry.

#include "persistence/uimodes/UIModeDefinition.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class UIModeDefinitions : public engine::Asset {
public:
    const std::vector<std::shared_ptr<UIModeDefinition>>& UiModes() const { return uiModes; }
    const std::shared_ptr<UIModeDefinition>& CurrentUiMode() const { return currentUiMode; }
    void SetCurrentUiMode(std::shared_ptr<UIModeDefinition> mode) { currentUiMode = std::move(mode); }

    template <class V>
    void Fields(V& v) {
        v("uiModes", uiModes);
        v("currentUiMode", currentUiMode);
    }

private:
    std::vector<std::shared_ptr<UIModeDefinition>> uiModes;
    std::shared_ptr<UIModeDefinition> currentUiMode;
};

} // namespace quarnis
