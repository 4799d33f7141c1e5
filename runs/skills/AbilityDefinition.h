#pragma once
// An ability: a name, a description, an icon and the one behaviour that follows the ability's stats.
// Its active state is never stored; StateChanged tells whenever one of the watched stats changes.

#include "runs/skills/AAbilityBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>

namespace quarnis {

class AbilityManager;

class AbilityDefinition : public engine::Asset {
public:
    const platform::localisation::LocalizedString& NameLocalized() const { return nameLocalized; }
    const platform::localisation::LocalizedString& DescriptionLocalized() const { return descriptionLocalized; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    const std::shared_ptr<AAbilityBehaviour>& Behaviour() const { return behaviour; }

    // False without a behaviour.
    bool IsActive() const { return behaviour && behaviour->IsActive(); }
    // None without a behaviour.
    AAbilityBehaviour::Attributes SupportedAttributes() const {
        return behaviour ? behaviour->SupportedAttributes() : AAbilityBehaviour::Attributes{};
    }
    void Initialize(AbilityManager* manager) {
        if (behaviour) behaviour->Initialize(manager, this);
    }

    base::signals::Signal<> StateChanged;

    platform::localisation::LocalizedString nameLocalized;
    platform::localisation::LocalizedString descriptionLocalized;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<AAbilityBehaviour> behaviour;

    template <class V>
    void Fields(V& v) {
        v("nameLocalized", nameLocalized);
        v("descriptionLocalized", descriptionLocalized);
        v("icon", icon);
        v("behaviour", behaviour);
    }
};

} // namespace quarnis
