/*
 * Resolves a stat's name and icon anew on each call, so nothing is cached across a change of skin,
 * and sends each refresh out on both signals.
 */
#include "combat/units/ADynamicAttribute.h"

#include "persistence/skins/GameFactorySkin.h"

#include "core/services/SignalExtensions.h"

namespace quarnis {

// A dispatch left in the queue would reach a signal that dies with this stat.
ADynamicAttribute::~ADynamicAttribute() { SignalExtensions::CancelDispatchOnEOF(ValueChangedPerFrame); }

platform::localisation::LocalizedString ADynamicAttribute::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameLocalized && nameLocalized->TryGetCurrent(skinned)) return skinned;
    return nameLocalizedDefault;
}

std::shared_ptr<engine::Sprite> ADynamicAttribute::Icon() const {
    std::shared_ptr<engine::Sprite> skinned;
    if (icon && icon->TryGetCurrent(skinned)) return skinned;
    return iconDefault;
}

void ADynamicAttribute::Refresh() {
    ValueChanged.Dispatch();
    SignalExtensions::DispatchOnEOF(ValueChangedPerFrame);
}

} // namespace quarnis
