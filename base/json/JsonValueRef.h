#pragma once
// What a converter reads into or writes from: a value of the declared type, or a shared or unique
// pointer to one. On writing, a pointer's target is given as its run-time type.

#include "base/runtime/TypeCatalogue.h"

#include <memory>
#include <typeindex>

namespace base::json {

class JsonValueRef {
public:
    enum class Holder { Value, SharedPointer, UniquePointer };

    template <class T>
    static JsonValueRef OfValue(T& value) {
        return JsonValueRef(typeid(T), Holder::Value, &value, nullptr, nullptr, nullptr);
    }
    // A written object: `object` points at an object of the run-time type `type`.
    static JsonValueRef OfObject(const void* object, std::type_index type) {
        return JsonValueRef(type, Holder::Value, const_cast<void*>(object), nullptr, nullptr, nullptr);
    }
    template <class T>
    static JsonValueRef OfShared(std::shared_ptr<T>& pointer) {
        return JsonValueRef(
            typeid(T), Holder::SharedPointer, &pointer,
            [](void* h) -> void* { return static_cast<std::shared_ptr<T>*>(h)->get(); },
            [](void* h) { static_cast<std::shared_ptr<T>*>(h)->reset(); },
            [](void* h, std::shared_ptr<void> object, std::type_index type) {
                void* t = base::runtime::TypeCatalogue::Cast(object.get(), type, typeid(T));
                if (!t) return false;
                *static_cast<std::shared_ptr<T>*>(h) = std::shared_ptr<T>(std::move(object), static_cast<T*>(t));
                return true;
            });
    }
    template <class T>
    static JsonValueRef OfUnique(std::unique_ptr<T>& pointer) {
        return JsonValueRef(
            typeid(T), Holder::UniquePointer, &pointer,
            [](void* h) -> void* { return static_cast<std::unique_ptr<T>*>(h)->get(); },
            [](void* h) { static_cast<std::unique_ptr<T>*>(h)->reset(); }, nullptr);
    }

    std::type_index Type() const { return _type; }
    Holder Kind() const { return _holder; }
    // The object, as `Type()`; null for an empty pointer.
    void* Object() const { return _get ? _get(_address) : _address; }
    // The object as a T through the catalogue's base links; null when it is not reachable.
    template <class T>
    T* As() const {
        void* object = Object();
        if (!object) return nullptr;
        if (_type == typeid(T)) return static_cast<T*>(object);
        return static_cast<T*>(base::runtime::TypeCatalogue::Cast(object, _type, typeid(T)));
    }
    void SetNull() const {
        if (_reset) _reset(_address);
    }
    // Stores a shared object of run-time type `type` into a shared pointer; false when the holder is not
    // a shared pointer or the object is not of the declared type.
    bool SetShared(std::shared_ptr<void> object, std::type_index type) const {
        return _assign && _assign(_address, std::move(object), type);
    }

private:
    using GetFn = void* (*)(void*);
    using ResetFn = void (*)(void*);
    using AssignFn = bool (*)(void*, std::shared_ptr<void>, std::type_index);
    JsonValueRef(std::type_index type, Holder holder, void* address, GetFn get, ResetFn reset, AssignFn assign)
        : _type(type), _holder(holder), _address(address), _get(get), _reset(reset), _assign(assign) {}

    std::type_index _type;
    Holder _holder;
    void* _address;
    GetFn _get;
    ResetFn _reset;
    AssignFn _assign;
};

} // namespace base::json
