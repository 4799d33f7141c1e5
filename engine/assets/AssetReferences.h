#pragma once
// The assets an object holds through its described fields: shared asset fields, also inside lists,
// arrays, records and owned records at any depth. UnloadUnusedAssets follows them to find the assets
// nothing outside the cache can reach, cycles included; a failed load empties them in the assets it
// made, which may hold each other, so that they are freed.
//
// A member that is not a described field, or a property, is not followed: an asset held only that way
// counts as held from outside and stays loaded.
//
// A walk that follows objects is also told of every Ref field that names a scene object or component
// (dead ones included), so that UnloadUnusedAssets keeps the templates whose prototypes they name.

#include "base/runtime/Members.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldKinds.h"
#include "engine/core/ObjectId.h"

#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Asset;

class AssetReferences {
public:
    virtual ~AssetReferences() = default;
    // Once per field that holds an asset.
    virtual void Reached(const Asset& asset) = 0;
    // Once per Ref field that names a scene object or component, when the walk follows objects.
    virtual void ReachedObject(ObjectId) {}
    // Whether each such field is emptied once reached.
    bool Clears() const { return _clears; }
    bool FollowsObjects() const { return _followsObjects; }

    // Walks the described fields of an asset of a registered type; others hold nothing that is followed.
    static void Walk(Asset& asset, AssetReferences& references);

protected:
    explicit AssetReferences(bool clears, bool followsObjects = false)
        : _clears(clears), _followsObjects(followsObjects) {}

private:
    bool _clears;
    bool _followsObjects;
};

// The visitor of `Fields(V&)` that reports to an AssetReferences.
class AssetReferenceWalker {
public:
    explicit AssetReferenceWalker(AssetReferences& references) : _references(references) {}

    template <class T>
    void operator()(std::string_view, T& field, const base::runtime::Former& = {}) {
        Visit(field);
    }
    template <class G, class S>
    void Property(std::string_view, G&&, S&&) {}

    template <class T>
    void Visit(T& value);

private:
    AssetReferences& _references;
};

template <class T>
void AssetReferenceWalker::Visit(T& value) {
    using namespace fields;
    if constexpr (SharedAssetField<T>) {
        if (!value) return;
        _references.Reached(*value);
        if (_references.Clears()) value.reset();
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        if constexpr (!std::is_same_v<T, std::vector<bool>>) {
            for (auto& element : value) Visit(element);
        }
    } else if constexpr (OwnedRecordField<T>) {
        using B = PointeeOf<T>;
        if (!value) return;
        if constexpr (std::is_polymorphic_v<B>) {
            // A subclass has fields of its own: its table walks them all.
            const DescribedType* concrete = DescribedType::Find(std::type_index(typeid(*value)));
            if (concrete && concrete->references) {
                concrete->references(dynamic_cast<void*>(value.get()), _references);
                return;
            }
        }
        if constexpr (Record<B>) fields::Walk(*value, *this);
    } else if constexpr (Record<T>) {
        fields::Walk(value, *this);
    } else if constexpr (IsRef<T>::value && (SceneRefField<T> || AnyObjectRefField<T>)) {
        if (_references.FollowsObjects() && !value.IsNull()) _references.ReachedObject(value.Id());
    }
}

} // namespace engine
