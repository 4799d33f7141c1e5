#pragma once
// The instances of one item template under one parent, made on demand: reading index i makes every
// missing instance up to it. Items are switched on and off by count. A plain object owned by the
// view that shows the items; Dispose forgets the list, the template and the parent, and destroys
// no instance.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis {

template <class T>
    requires std::derived_from<T, engine::Component>
class DynamicSceneObjectList {
public:
    // The item template and the parent of the instances; either may be set later.
    const engine::SceneObject* Template = nullptr;
    engine::Transform* ParentTransform = nullptr;

    DynamicSceneObjectList() = default;
    DynamicSceneObjectList(const engine::SceneObject* itemTemplate, engine::Transform* parentTransform)
        : Template(itemTemplate), ParentTransform(parentTransform) {}
    virtual ~DynamicSceneObjectList() = default;
    DynamicSceneObjectList(const DynamicSceneObjectList&) = delete;
    DynamicSceneObjectList& operator=(const DynamicSceneObjectList&) = delete;

    // The T of every instance made so far, in the order they were made; empty until the first read by
    // index.
    const std::vector<T*>& Controllers() const { return _controllers ? *_controllers : Empty(); }
    std::size_t Count() const { return _controllers ? _controllers->size() : 0; }

    // Null for a negative index; otherwise makes the missing instances up to it.
    T* GetObjectAt(int index) {
        if (index < 0) return nullptr;
        if (!_controllers) _controllers.emplace();
        while (_controllers->size() <= static_cast<std::size_t>(index)) InstantiateNewObject();
        return (*_controllers)[static_cast<std::size_t>(index)];
    }
    T* operator[](int index) { return GetObjectAt(index); }

    // Activates the first `count` items, making the missing ones when asked, else only those there are.
    void ActivateFirstXItems(int count, bool createMissingItems) {
        if (createMissingItems) {
            for (int i = 0; i < count; ++i) SetActive(GetObjectAt(i), true);
            return;
        }
        const std::size_t n = std::min(Count(), count < 0 ? std::size_t{0} : static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < n; ++i) SetActive((*_controllers)[i], true);
    }
    void ActivateAll() { ActivateFirstXItems(static_cast<int>(Count()), false); }
    void DeactivateRest(int fromIndex) {
        for (std::size_t i = From(fromIndex); i < Count(); ++i) SetActive((*_controllers)[i], false);
    }
    void DeactivateAll() { DeactivateRest(0); }
    void CallOnRest(int fromIndex, const std::function<void(T*)>& method) {
        for (std::size_t i = From(fromIndex); i < Count(); ++i) method((*_controllers)[i]);
    }

    // Makes one instance of the template under the parent, keeping the template's active state, and
    // appends its T. Throws std::runtime_error when the instance has no T; nothing is appended then
    // (the instance stays).
    virtual T* InstantiateNewObject() {
        if (!Template) throw std::logic_error("The list has no item template");
        engine::SceneObject* instance = engine::Instantiate(Template, ParentTransform, false);
        T* item = instance ? instance->GetComponent<T>() : nullptr;
        if (!item)
            throw std::runtime_error("The item template '" + Template->Name() +
                                     "' has no component of the list's item type");
        if (!_controllers) _controllers.emplace();
        _controllers->push_back(item);
        return item;
    }

    virtual void Dispose() {
        _controllers.reset();
        Template = nullptr;
        ParentTransform = nullptr;
    }

protected:
    std::vector<T*>* MutableControllers() { return _controllers ? &*_controllers : nullptr; }

private:
    static const std::vector<T*>& Empty() {
        static const std::vector<T*> empty;
        return empty;
    }
    static std::size_t From(int index) { return index < 0 ? 0 : static_cast<std::size_t>(index); }
    static void SetActive(T* item, bool active) {
        if (item && !item->IsDestroyed()) item->GetSceneObject()->SetActive(active);
    }

    std::optional<std::vector<T*>> _controllers;
};

} // namespace quarnis
