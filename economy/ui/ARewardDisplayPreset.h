#pragma once
// The base of the reward display presets: the display template (a scene object with one display
// component at its root), whether its displays go through the display pool, and how the preset list
// changes one level deeper. The pool id is the preset asset's instance id.

#include "economy/ui/DisplayListModificationType.h"
#include "economy/ui/IPooledObject.h"

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis {

class RewardDisplaysPool;

class ARewardDisplayPreset : public engine::Asset, public IPooledObject {
public:
    engine::Ref<engine::SceneObject> _displayTemplate;
    DisplayListModificationType DisplayListModification = DisplayListModificationType::Unmodified;
    bool Pooled = false;
    int InitInstances = 4;
    int MaxPoolSize = 8;

    const engine::Ref<engine::SceneObject>& DisplayTemplate() const { return _displayTemplate; }
    void SetDisplayTemplate(engine::SceneObject* displayTemplate) { _displayTemplate = displayTemplate; }

    int GetPoolID() const override { return GetInstanceID(); }
    int GetMaxPoolSize() const override { return MaxPoolSize; }
    // A new display for the pool, without parent; its object, or null when the preset cannot make one.
    virtual engine::SceneObject* InstantiateForPool() = 0;

    template <class V>
    void Fields(V& v) {
        v("_displayTemplate", _displayTemplate);
        v("DisplayListModification", DisplayListModification);
        v("Pooled", Pooled);
        v("InitInstances", InitInstances);
        v("MaxPoolSize", MaxPoolSize);
    }

protected:
    ARewardDisplayPreset() = default;

    // The pool service, looked up until found and then kept; null without one.
    RewardDisplaysPool* DisplayPool();
    // The template's own component of type T; null without a template or such a component.
    template <class T>
    T* TemplateComponent() const {
        engine::SceneObject* displayTemplate = _displayTemplate.Get();
        return displayTemplate ? displayTemplate->GetComponent<T>() : nullptr;
    }
    // A copy of the template under the parent (or without one) and its T; null, and no copy left,
    // without a template T.
    template <class T>
    T* InstantiateTemplate(engine::Transform* parent, bool worldPositionStays) const {
        if (TemplateComponent<T>() == nullptr) return nullptr;
        engine::SceneObject* copy = InstantiateTemplateObject(parent, worldPositionStays);
        auto* display = copy->GetComponent<T>();
        // It destroyed its display while waking: nothing to show, nothing to keep.
        if (display == nullptr) engine::Object::Destroy(copy);
        return display;
    }

    // The preset list for the nested displays. Unmodified: the given list itself; Replace: the
    // replacement; AddAndRemove: a copy in `storage` from which each removed preset loses its first
    // occurrence and to whose end each added preset it lacks is appended. Any other value is
    // std::out_of_range.
    template <class TPreset>
    static const std::vector<std::shared_ptr<TPreset>>&
    NestedPresets(DisplayListModificationType modification, const std::vector<std::shared_ptr<TPreset>>& presets,
                  const std::vector<std::shared_ptr<TPreset>>& replaceBy,
                  const std::vector<std::shared_ptr<TPreset>>& add, const std::vector<std::shared_ptr<TPreset>>& remove,
                  std::vector<std::shared_ptr<TPreset>>& storage) {
        switch (modification) {
        case DisplayListModificationType::Unmodified: return presets;
        case DisplayListModificationType::Replace: return replaceBy;
        case DisplayListModificationType::AddAndRemove: {
            storage = presets;
            for (const auto& removed : remove) {
                auto found = std::find(storage.begin(), storage.end(), removed);
                if (found != storage.end()) storage.erase(found);
            }
            for (const auto& added : add) {
                if (std::find(storage.begin(), storage.end(), added) == storage.end()) storage.push_back(added);
            }
            return storage;
        }
        }
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter "
                                "'DisplayListModification') Actual value was " +
                                std::to_string(static_cast<int>(modification)) + ".");
    }

private:
    engine::SceneObject* InstantiateTemplateObject(engine::Transform* parent, bool worldPositionStays) const;

    engine::Ref<RewardDisplaysPool> _cachedDisplayPool;
};

} // namespace quarnis
