#pragma once
// Object helpers of the effects framework: the empty-or-destroyed test, the destroy that skips such
// objects, deep copies and component gatherers.
//
// The host runtime's type tests become traits over this project's types:
//  - IsSimpleType<T>: value types (arithmetic, enumerations and plain trivially copyable structs such
//    as vectors and colours), text, date-times, time spans and GUIDs; pointers and classes that own
//    memory are not simple. There is no date-time offset or decimal type here.
//  - IsSimple<T>: after removing std::optional, arithmetic types, enumerations and text.
// DeepClone copies through the JSON serializer (type names where the declared type differs), so a
// type needs a JSON description to be cloned.

#include "base/json/JsonSerializer.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/Guid.h"
#include "base/runtime/TimeSpan.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis {

template <class T>
struct IsSimpleType
    : std::bool_constant<(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_member_pointer_v<T>) ||
                         std::is_same_v<T, std::string> || std::is_same_v<T, base::runtime::DateTime> ||
                         std::is_same_v<T, base::runtime::TimeSpan> || std::is_same_v<T, base::runtime::Guid>> {};

template <class T>
struct IsSimple : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>> {};
template <class T>
struct IsSimple<std::optional<T>> : IsSimple<T> {};

struct ObjectExtensions {
    static bool IsNullOrDestroyed(const engine::Object* value) { return !engine::IsAlive(value); }
    template <class T>
    static bool IsNullOrDestroyed(const engine::Ref<T>& value) {
        return !value.IsAlive();
    }
    template <class T>
    static bool IsNullOrDestroyed(const std::shared_ptr<T>& value) {
        return IsNullOrDestroyed(static_cast<const engine::Object*>(value.get()));
    }

    static void DestroySave(engine::Object* item) {
        if (!IsNullOrDestroyed(item)) engine::Object::Destroy(item);
    }
    template <class T>
    static void DestroySave(const engine::Ref<T>& item) {
        DestroySave(item.Get());
    }

    template <class T>
    static T DeepClone(const T& item) {
        base::json::JsonSerializer serializer;
        serializer.Settings().TypeNames = base::json::TypeNameHandling::Auto;
        return serializer.Deserialize<T>(serializer.Serialize(item));
    }

    // From the topmost ancestor: its own components, those of it and every descendant, those up its
    // ancestor chain (its own again) and its own once more, so the root's stand four times.
    template <class T>
    static std::vector<T*> GetComponentsInHierarchy(const engine::SceneObject& item, bool includeInactive) {
        const engine::SceneObject* root = &item;
        while (root->ParentObject() != nullptr) root = root->ParentObject();
        std::vector<T*> found = root->GetComponents<T>();
        Append(found, root->GetComponentsInChildren<T>(includeInactive));
        Append(found, root->GetComponentsInParent<T>(includeInactive));
        Append(found, root->GetComponents<T>());
        return found;
    }
    // The components on the object and below it, then the object's own first one once more.
    template <class T>
    static std::vector<T*> GetComponentsWithChildren(const engine::SceneObject& item, bool includeInactive) {
        std::vector<T*> found = item.GetComponentsInChildren<T>(includeInactive);
        if (T* own = item.GetComponent<T>()) found.push_back(own);
        return found;
    }

private:
    template <class T>
    static void Append(std::vector<T*>& to, const std::vector<T*>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
};

} // namespace quarnis
