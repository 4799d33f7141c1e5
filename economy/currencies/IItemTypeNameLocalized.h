#pragma once
// What a material currency's skin reads of its item type: the type's localized name. The item type
// definitions of the equipment implement it.

#include "platform/localisation/LocalizedString.h"

namespace quarnis {

class IItemTypeNameLocalized {
public:
    virtual ~IItemTypeNameLocalized() = default;
    virtual platform::localisation::LocalizedString NameLocalized() const = 0;
};

} // namespace quarnis
