#include "persistence/localisation/LocalizableTarget.h"

#include "persistence/localisation/LocalizableString.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

void LocalizableTarget::SetTargetLocalize(platform::localisation::LabelLocalizer* localize) {
    _targetLocalize = localize;
    _targetTextField = engine::IsAlive(localize) ? localize->GetComponent<engine::RichTextLabel>() : nullptr;
}

void LocalizableTarget::ApplyLocalizableString(const LocalizableString* value) const {
    if (value) {
        value->ApplyTo(*this);
        return;
    }
    if (auto* localize = TargetLocalize()) localize->SetEnabled(false);
    if (auto* label = TargetTextField()) label->SetText("");
}

} // namespace quarnis
