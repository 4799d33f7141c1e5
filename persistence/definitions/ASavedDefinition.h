#pragma once
// The base of the definition assets written into saves by their save id (see ADefinitionsTranslator).
// The valid flag is run-time state: an authored definition is valid, a placeholder made for an unknown
// id is not.

#include "persistence/definitions/ISavedDefinition.h"

#include "core/platform/EnhancedAsset.h"

#include <string>

namespace quarnis {

class ASavedDefinition : public EnhancedAsset, public ISavedDefinition {
public:
    bool IsValid() const override { return _isValid; }
    std::string SaveID() const override = 0;
    virtual void SetSaveID(const std::string& value) = 0;
    // The save id becomes the given one and the definition invalid.
    void Invalidate(const std::string& setSaveID) override {
        SetSaveID(setSaveID);
        _isValid = false;
    }
    // "<name> [<save id>]".
    virtual std::string ToString() const { return Name() + " [" + SaveID() + "]"; }

protected:
    ASavedDefinition() = default;

private:
    bool _isValid = true;
};

} // namespace quarnis
