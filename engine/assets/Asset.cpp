/*
 * Creates assets, runs their lifecycle callbacks and retires them once. Own wraps a raw object in
 * a shared_ptr, Wake runs Awake and OnEnable, and Adopt does both in turn. Instantiate keeps the
 * two steps apart to fill in the fields between them. Retire is reached from DestroyNow or from
 * the deleter, whichever comes first.
 */
#include "engine/assets/Asset.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/Json.h"
#include "engine/core/Lifecycle.h"

#include <stdexcept>
#include <typeindex>

namespace engine {

Asset::~Asset() = default;

std::shared_ptr<Asset> Asset::Own(Asset* created, std::string name, std::string path) {
    // Retire runs in the deleter because the object is still whole there; called from the base
    // destructor, OnDisable and OnDestroy would no longer reach the derived overrides.
    std::shared_ptr<Asset> asset(created, [](Asset* a) {
        a->Retire();
        delete a;
    });
    asset->SetName(std::move(name));
    // Read from its file: the positive id of a stored object.
    if (!path.empty()) asset->TakeStoredInstanceId();
    asset->_path = std::move(path);
    return asset;
}

void Asset::Wake(Asset& asset) {
    if (asset._awake) return;
    // Set before the callback, so a nested Wake from inside Awake returns at once.
    asset._awake = true;
    detail::Lifecycle::Guard(&asset, [&] { asset.Awake(); });
    asset._enabled = true;
    detail::Lifecycle::Guard(&asset, [&] { asset.OnEnable(); });
}

std::shared_ptr<Asset> Asset::Adopt(Asset* created, std::string name, std::string path) {
    std::shared_ptr<Asset> asset = Own(created, std::move(name), std::move(path));
    Wake(*asset);
    return asset;
}

void Asset::Retire() {
    if (IsDestroyed()) return;
    if (_enabled) {
        _enabled = false;
        detail::Lifecycle::Guard(this, [this] { OnDisable(); });
    }
    // An asset that never woke gets no OnDestroy, as when reading the fields throws in Instantiate
    // before Wake.
    if (_awake) detail::Lifecycle::Guard(this, [this] { OnDestroy(); });
    MarkDestroyed();
}

// Only ends the asset's life; the memory stays until the last shared_ptr goes, and the deleter's
// second Retire then returns at the IsDestroyed test.
void Asset::DestroyNow() { Retire(); }

std::shared_ptr<Asset> Asset::CreateInstance(std::string_view typeName) {
    const DescribedType* type = DescribedType::FindByName(typeName);
    if (!type || !type->createAsset)
        throw std::invalid_argument("'" + std::string(typeName) + "' is not a registered asset type");
    return Adopt(type->createAsset(), "", "");
}

std::shared_ptr<Asset> Asset::Instantiate(const Asset& original) {
    // typeid gives the dynamic type, so an original passed as a plain Asset is still copied as its
    // derived type.
    const DescribedType* type = DescribedType::Find(std::type_index(typeid(original)));
    if (!type || !type->createAsset)
        throw std::invalid_argument(std::string("asset type '") + typeid(original).name() + "' is not registered");
    Json fields;
    FieldWriter writer;
    // The tables take the most-derived object.
    writer.WriteDescribed(*type, dynamic_cast<const void*>(&original), fields);
    // Own rather than Adopt, because Awake must see the copied fields. The empty path keeps the
    // copy from taking a stored object's id.
    std::shared_ptr<Asset> copy = Own(type->createAsset(), original.Name() + "(Clone)", "");
    FieldReader reader(original.Path());
    reader.ReadDescribed(*type, dynamic_cast<void*>(copy.get()), fields);
    Wake(*copy);
    return copy;
}

} // namespace engine
