#include "engine/assets/AssetReferences.h"

#include "engine/assets/Asset.h"

namespace engine {

void AssetReferences::Walk(Asset& asset, AssetReferences& references) {
    const DescribedType* type = DescribedType::Find(std::type_index(typeid(asset)));
    // The tables take the most-derived object.
    if (type && type->references) type->references(dynamic_cast<void*>(&asset), references);
}

} // namespace engine
