/*
 * Builds the displays of a granted reward instance, descending into multi rewards. The static
 * build chooses a preset and either takes a display from it or lets the template's own component
 * act as the container; DisplayInstance then sends each contained reward back through the same
 * build. There are no weights or dividers here: the rewards appear in list order in one container.
 * Releasing a display first returns the children in its custom container, then itself.
 */
#include "economy/ui/MultiRewardInstanceDisplay.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

namespace quarnis {

// Returns false when the instance is null, no preset matches, or the preset yields no usable
// display. A nested reward that cannot be shown does not change the result of its parent.
bool MultiRewardInstanceDisplay::DisplayRewardInstance(const IRewardInstance* instance,
                                                       engine::Transform* parentContainer,
                                                       const RewardInstanceDisplayPresetList& presets) {
    if (instance == nullptr) return false;
    RewardInstanceDisplayPreset* preset = nullptr;
    for (const auto& candidate : presets) {
        if (candidate && candidate->CanDisplayRewardInstance(instance)) {
            preset = candidate.get();
            break;
        }
    }
    if (preset == nullptr) return false;
    ABaseRewardInstanceDisplay* templateDisplay = preset->GetRewardInstanceDisplayInTemplate();
    if (templateDisplay == nullptr) return false;

    ABaseRewardInstanceDisplay* display = nullptr;
    if (auto* templateContainer = dynamic_cast<IRewardInstanceDisplayContainer*>(templateDisplay)) {
        IRewardInstanceDisplayContainer* container = templateContainer;
        // With no custom container the template's component only directs the layout, and the
        // rewards go straight into parentContainer.
        display = templateDisplay;
        if (templateContainer->ShouldCreateInstance()) {
            display = preset->GetRewardInstanceDisplay(parentContainer, false);
            container = dynamic_cast<IRewardInstanceDisplayContainer*>(display);
            // A null display ends here too, because casting null gives null.
            if (container == nullptr) return false;
        }
        RewardInstanceDisplayPresetList storage;
        container->DisplayInstance(instance, parentContainer,
                                   preset->GetDisplayPresetsForNestedDisplays(presets, storage));
    } else {
        display = preset->GetRewardInstanceDisplay(parentContainer, false);
        if (display == nullptr) return false;
    }
    // The children already exist at this point, so code reacting to the new instance can rely on
    // them.
    display->SetRewardInstance(instance);
    return true;
}

void MultiRewardInstanceDisplay::ReleaseToPool(engine::Transform& parent) {
    // Goes from the last child to the first, as a release may take the child out of the parent;
    // the check inside covers a release that removes several.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        if (i >= parent.ChildCount()) continue;
        if (auto* display = parent.GetChild(i)->GetSceneObject()->GetComponent<ABaseRewardInstanceDisplay>())
            display->ReleaseToPool();
    }
}

bool MultiRewardInstanceDisplay::CanDisplay(const IRewardInstance* instance) const {
    return dynamic_cast<const MultiRewardInstance*>(instance) != nullptr;
}

// Must agree with DisplayInstance: a custom container has to belong to a real instance, or the
// rewards would be placed inside the template.
bool MultiRewardInstanceDisplay::ShouldCreateInstance() const { return CustomParentTransform.IsAlive(); }

void MultiRewardInstanceDisplay::DisplayInstance(const IRewardInstance* instance, engine::Transform* parentContainer,
                                                 const RewardInstanceDisplayPresetList& presets) {
    if (const auto* multi = dynamic_cast<const MultiRewardInstance*>(instance))
        DisplayInstance(*multi, parentContainer, presets);
}

void MultiRewardInstanceDisplay::DisplayInstance(const MultiRewardInstance& instance,
                                                 engine::Transform* parentContainer,
                                                 const RewardInstanceDisplayPresetList& presets) {
    // A multi reward without a list adds no children, yet its own display is still set by the
    // build.
    if (!instance.Rewards()) return;
    engine::Transform* container = CustomParentTransform ? CustomParentTransform.Get() : parentContainer;
    // The result of each reward is ignored, so one without a matching preset is skipped and the
    // rest still appear.
    for (const auto& reward : *instance.Rewards()) DisplaySubInstance(reward.get(), container, presets);
}

bool MultiRewardInstanceDisplay::DisplaySubInstance(const IRewardInstance* instance, engine::Transform* parentContainer,
                                                    const RewardInstanceDisplayPresetList& presets) {
    return DisplayRewardInstance(instance, parentContainer, presets);
}

void MultiRewardInstanceDisplay::DisplayRewardInstance(const IRewardInstance* instance) {
    if (const auto* multi = dynamic_cast<const MultiRewardInstance*>(instance)) DisplayRewardInstance(*multi, 0.0f);
}

void MultiRewardInstanceDisplay::ReleaseToPool() {
    // Without a custom container the rewards sit in the caller's container, and releasing them is
    // up to the caller, through the static overload.
    if (engine::Transform* parent = CustomParentTransform.Get()) ReleaseToPool(*parent);
    ABaseRewardInstanceDisplay::ReleaseToPool();
}

} // namespace quarnis
