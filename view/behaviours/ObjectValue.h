#pragma once
// The one untyped value of the view framework: event parameters, window contexts and results, screen
// parameters. It holds nothing (null), an engine object (scene object, component or asset), or a plain
// value. An engine object answers "is a T" for its own type and every base or interface it has; a plain
// value answers only for its exact type, so a result 5 is an int and never a bool or a long.
// Engine objects are held by handle: one destroyed since reads as null.

#include "engine/assets/InvalidCastException.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace quarnis {

class ObjectValue {
public:
    ObjectValue() = default;
    ObjectValue(std::nullptr_t) {}
    // An engine object, by handle; a null pointer gives null.
    template <class T>
        requires std::derived_from<T, engine::Object> ObjectValue(T* object)
            : _object(static_cast<engine::Object*>(object)) {}
        // A shared engine object (an asset): kept alive while the value is held.
        template <class T>
            requires std::derived_from<T, engine::Object> ObjectValue(std::shared_ptr<T> object)
                : _object(static_cast<engine::Object*>(object.get())), _keepAlive(std::move(object)) {}

            // A plain value of exactly the type given.
            template <class T>
                requires(!std::is_pointer_v<std::decay_t<T>> && !std::same_as<std::decay_t<T>, ObjectValue> &&
                         !std::same_as<std::decay_t<T>, std::nullptr_t> && !std::same_as<std::decay_t<T>, std::any>)
            static ObjectValue Of(T&& value) {
                ObjectValue v;
                v._value = std::forward<T>(value);
                return v;
            }

            // Null also for an engine object destroyed since.
            bool IsNull() const { return !_value.has_value() && !_object.IsAlive(); }
            explicit operator bool() const { return !IsNull(); }
            bool HoldsEngineObject() const { return _object.IsAlive(); }

            // An engine object that is a T (class or interface), or a plain value of exactly the type T.
            template <class T>
            bool Is() const {
                return As<T>() != nullptr;
            }

            // The held T, or null when the value is null or not a T (see Is).
            template <class T>
            T* As() const {
                if constexpr (std::is_polymorphic_v<T>) {
                    if (engine::Object* object = _object.Get()) return dynamic_cast<T*>(object);
                }
                if constexpr (std::is_copy_constructible_v<T>) {
                    return const_cast<T*>(std::any_cast<T>(&_value));
                } else {
                    return nullptr;
                }
            }

            // As<T>(), but a value that is neither null nor a T is engine::InvalidCastException.
            template <class T>
            T* Cast() const {
                T* typed = As<T>();
                if (typed == nullptr && !IsNull()) throw engine::InvalidCastException("Specified cast is not valid.");
                return typed;
            }

            // The engine object held, or null.
            engine::Object* GetEngineObject() const { return _object.Get(); }

        private:
            engine::Ref<engine::Object> _object;
            std::shared_ptr<engine::Object> _keepAlive;
            std::any _value;
};

} // namespace quarnis
