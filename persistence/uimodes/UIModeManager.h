#pragma once
// The mode service: holds one UI mode, initialises it when created and applies the stored current
// mode. DefaultUIMode also stores a new mode; SetModeDefinition only applies it.

#include "persistence/uimodes/UIMode.h"

#include "core/services/AServiceManager.h"

#include <memory>

namespace quarnis {

class UIModeManager : public AServiceManager<UIModeManager> {
public:
    std::shared_ptr<UIModeDefinition> DefaultUIMode() const;
    void SetDefaultUIMode(std::shared_ptr<UIModeDefinition> mode);
    void SetModeDefinition(std::shared_ptr<UIModeDefinition> mode);

    UIMode& Mode() { return _uiMode; }

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;

private:
    UIMode _uiMode;
};

} // namespace quarnis
