#pragma once
// The skin of an item type's upgrade material: its title and description terms carry the item type's
// name as the parameter "ItemType" ("Undefined" without an item type).

#include "economy/currencies/IItemTypeNameLocalized.h"

#include "economy/records/CurrencySkin.h"

#include "core/data/SerializableInterfaceField.h"

#include <string>

namespace quarnis {

class MaterialCurrencySkin : public CurrencySkin {
public:
    Vanto::DataStructures::AssetInterfaceField<IItemTypeNameLocalized> itemType;

    std::string ItemTypeNameLocalized() const;
    std::string CurrencyTitle() const override;
    std::string CurrencyDescription() const override;

    template <class V>
    void Fields(V& v) {
        CurrencySkin::Fields(v);
        v("itemType", itemType);
    }
};

} // namespace quarnis
