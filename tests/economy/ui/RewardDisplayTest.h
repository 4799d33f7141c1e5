/*
 * Test bodies build a template, wrap it in a preset and pass the preset to a controller, which
 * makes its copies under the "Content" child. ChildrenOf and InCopy then read those copies back
 * for the checks. The templates object is shared by the templates of one test and is inactive
 * before the test body runs, so anything added beneath it stays asleep. A pool is never passed to
 * a controller here; a test that wants one calls NewPool itself.
 */
#pragma once
// The small world of the reward display tests: the currency display world, display templates as live
// objects under an inactive holder (so they are never woken, like template prototypes, while their
// copies are), presets over them, a display pool on demand and controllers whose container is a child
// of the shown root.

#include "economy/ui/AvailableRewardDefinitionDisplays.h"
#include "economy/ui/AvailableRewardInstanceDisplays.h"
#include "economy/ui/RewardDefinitionDisplayController.h"
#include "economy/ui/RewardDefinitionDisplayPreset.h"
#include "economy/ui/RewardDisplaysPool.h"
#include "economy/ui/RewardInstanceDisplayController.h"
#include "economy/ui/RewardInstanceDisplayPreset.h"

#include "view/states/ToggleSceneObject.h"

#include "tests/economy/ui/CurrencyUiTest.h"

#include "base/runtime/CultureInfo.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis::test {

// Changes the current culture for the length of a scope. The old culture is read in the
// initializer list, before the body sets the new one, so the destructor puts back what was there
// on entry. Copying is deleted because a second object would restore the culture a second time, at
// the wrong moment.
class CultureSwitch {
public:
    explicit CultureSwitch(std::string_view name) : _previous(base::runtime::CultureInfo::Current()) {
        base::runtime::CultureInfo::SetCurrent(base::runtime::CultureInfo::GetCultureInfo(name));
    }
    ~CultureSwitch() { base::runtime::CultureInfo::SetCurrent(_previous); }
    CultureSwitch(const CultureSwitch&) = delete;
    CultureSwitch& operator=(const CultureSwitch&) = delete;

private:
    base::runtime::CultureInfo _previous;
};

class RewardDisplayTest : public CurrencyUiTest {
protected:
    // The member initializer of templates has already run here, so the holder exists and is off
    // before a template can be added to it.
    RewardDisplayTest() { templates->SetActive(false); }

    static engine::SceneObject* NewObject(const std::string& name, engine::Transform* parent) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        // A null parent is allowed and leaves the new object where it was created.
        if (parent != nullptr) object->GetTransform()->SetParent(parent, false);
        return object;
    }
    // A display template: a T on an object under the inactive holder.
    template <class T>
    T* NewTemplate(const std::string& name = "Display") {
        // The object is parented first and gets its component second. The other way round, T would
        // be added to an active object and wake as if it were a live display.
        return NewObject(name, templates->GetTransform())->AddComponent<T>();
    }
    static engine::RichTextLabel* AddLabel(const engine::Component* owner, const std::string& name) {
        return NewObject(name, owner->GetTransform())->AddComponent<engine::RichTextLabel>();
    }
    static ToggleSceneObject* AddToggle(const engine::Component* owner, const std::string& name) {
        return NewObject(name, owner->GetTransform())->AddComponent<ToggleSceneObject>();
    }
    static engine::Transform* AddChild(const engine::Component* owner, const std::string& name) {
        return NewObject(name, owner->GetTransform())->GetTransform();
    }
    // The T on the copy's child of that name.
    template <class T>
    static T* InCopy(const engine::Component* copy, const std::string& childName) {
        // Null means either that the child is missing or that it has no T. The lookup starts at
        // the copy because a pointer kept from building the template still leads to the template's
        // own child.
        engine::Transform* found = copy->GetTransform()->Find(childName);
        return found ? found->GetSceneObject()->GetComponent<T>() : nullptr;
    }

    template <class TPreset = RewardDefinitionDisplayPreset>
    static std::shared_ptr<TPreset> NewPreset(const engine::Component* display, bool pooled = false) {
        auto preset = engine::Asset::CreateInstance<TPreset>();
        // The preset stores the whole scene object, not the component passed in. A null display
        // gives a preset without a template.
        if (display != nullptr) preset->SetDisplayTemplate(display->GetSceneObject());
        preset->Pooled = pooled;
        return preset;
    }

    RewardDisplaysPool* NewPool(std::vector<std::shared_ptr<ARewardDisplayPreset>> presets = {}) {
        engine::SceneObject* object = engine::SceneObject::Create("Pool");
        // The object is off while the component is added and the presets are assigned, so the pool
        // wakes at the second SetActive with its presets already in place.
        object->SetActive(false);
        auto* pool = object->AddComponent<RewardDisplaysPool>();
        pool->RewardDisplayPresets = std::move(presets);
        object->SetActive(true);
        return pool;
    }

    RewardDefinitionDisplayController* NewDefinitionController(RewardDefinitionDisplayPresetList presets) {
        auto* controller = NewView<RewardDefinitionDisplayController>("DefinitionController");
        // The container is a child of the controller, separate from the controller's own object,
        // so a test can count the built displays without counting anything else.
        controller->parentTransform = AddChild(controller, "Content");
        controller->_availableDisplays = engine::Asset::CreateInstance<AvailableRewardDefinitionDisplays>();
        controller->_availableDisplays->Displays = std::move(presets);
        return controller;
    }
    RewardInstanceDisplayController* NewInstanceController(RewardInstanceDisplayPresetList presets) {
        auto* controller = NewView<RewardInstanceDisplayController>("InstanceController");
        controller->parentTransform = AddChild(controller, "Content");
        controller->AvailableDisplays = engine::Asset::CreateInstance<AvailableRewardInstanceDisplays>();
        controller->AvailableDisplays->Displays = std::move(presets);
        return controller;
    }

    // The T of every child of the container, in child order (null for a child without one).
    template <class T>
    static std::vector<T*> ChildrenOf(const engine::Transform* container) {
        // Null entries are kept so that index i is also the child index, and an unexpected child
        // still changes the length of the result.
        std::vector<T*> found;
        for (std::size_t i = 0; i < container->ChildCount(); ++i)
            found.push_back(container->GetChild(i)->GetSceneObject()->GetComponent<T>());
        return found;
    }

    engine::SceneObject* templates = engine::SceneObject::Create("Templates");
};

} // namespace quarnis::test
