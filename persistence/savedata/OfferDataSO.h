#pragma once
// The save object of the "offers" storage; its members come with the offers' service.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class OfferDataSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
