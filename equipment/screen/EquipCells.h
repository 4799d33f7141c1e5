#pragma once
// Small helpers of the equipment screen and windows: a cell made from a template whose root holds it,
// the sound model's sounds played once, whether the player holds a price, and an item's type name.

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemTypeDefinition.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ICurrencyAmount.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <memory>
#include <string>

namespace quarnis {

// A copy of the template under the parent; none (the copy destroyed, a warning on the owner) when its
// root holds no T.
template <class T>
T* NewEquipCell(const std::shared_ptr<engine::Template>& original, engine::Transform* parent,
                const engine::Object* owner) {
    if (!original || parent == nullptr) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(original, parent);
    T* component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        if (copy != nullptr) engine::Object::DestroyImmediate(copy);
        engine::Log::Warning("A cell template has no cell on its root.", owner);
    }
    return component;
}

inline void PlayEquipSound(std::string SoundModel::*name) {
    if (SoundModel* sounds = SoundModel::Instance())
        if (!(sounds->*name).empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->*name, 1.0f);
}

inline bool HoldsEquipPrice(const ICurrencyAmount& amount) {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    return currencies != nullptr && currencies->GetGlobalWallet() != nullptr && currencies->HasEnoughCurrency(&amount);
}

// The item type asset's name, empty without a type.
inline std::string ItemTypeName(const InventorySystem::ItemInstance& item) {
    const ItemTypeDefinition* type = item.Definition() ? item.Definition()->Type().get() : nullptr;
    return type != nullptr ? type->Name() : std::string();
}

} // namespace quarnis
