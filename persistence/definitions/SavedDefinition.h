#pragma once
// A saved definition whose save id is the text assigned when it was authored, stored with the asset.

#include "persistence/definitions/ASavedDefinition.h"

#include <string>

namespace quarnis {

class SavedDefinition : public ASavedDefinition {
public:
    const std::string& UniqueID() const { return _UniqueID; }
    void SetUniqueID(std::string value) { _UniqueID = std::move(value); }

    std::string SaveID() const override { return _UniqueID; }
    void SetSaveID(const std::string& value) override { _UniqueID = value; }

    template <class V>
    void Fields(V& v) {
        v("_UniqueID", _UniqueID);
    }

protected:
    SavedDefinition() = default;

private:
    std::string _UniqueID;
};

} // namespace quarnis
