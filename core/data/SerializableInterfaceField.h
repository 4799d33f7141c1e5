#pragma once
// A stored reference to an engine object that code sees only through an interface: the object is kept
// under a concrete engine base type (the "field") and handed out as the interface. Assets are held
// shared, like every asset reference; other engine objects through a handle that reads as empty once
// the object is destroyed.

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>

namespace quarnis::Vanto::DataStructures {

template <class TBase, class TInterface>
class SerializableInterfaceField {
    static_assert(std::is_base_of_v<engine::Object, TBase>, "the base must be a kind of engine object");

public:
    using Holder =
        std::conditional_t<std::is_base_of_v<engine::Asset, TBase>, std::shared_ptr<TBase>, engine::Ref<TBase>>;

    SerializableInterfaceField() = default;
    virtual ~SerializableInterfaceField() = default;

    // The stored object when it implements the interface, else none (the stored reference stays).
    TInterface* Value() const { return dynamic_cast<TInterface*>(Stored()); }
    // Stores the object when it is a TBase; none, or an implementation that is no TBase, clears the field.
    void SetValue(TInterface* value) {
        TBase* object = dynamic_cast<TBase*>(value);
        if constexpr (std::is_base_of_v<engine::Asset, TBase>) {
            field = object ? std::static_pointer_cast<TBase>(std::shared_ptr<engine::Asset>(
                                 static_cast<engine::Asset*>(object)->shared_from_this()))
                           : nullptr;
        } else {
            field = Holder(object);
        }
    }
    operator TInterface*() const { return Value(); }

    // The stored reference itself.
    TBase* Stored() const {
        if constexpr (std::is_base_of_v<engine::Asset, TBase>) {
            return field.get();
        } else {
            return field.Get();
        }
    }
    const Holder& Field() const { return field; }
    void SetField(Holder value) { field = std::move(value); }

    template <class V>
    void Fields(V& v) {
        v("field", field);
    }

private:
    Holder field{};
};

// Any engine object: component, scene object or asset.
template <class TInterface>
class SerializableInterfaceFieldOf : public SerializableInterfaceField<engine::Object, TInterface> {};

// Assets only.
template <class TInterface>
class AssetInterfaceField : public SerializableInterfaceField<engine::Asset, TInterface> {};

} // namespace quarnis::Vanto::DataStructures
