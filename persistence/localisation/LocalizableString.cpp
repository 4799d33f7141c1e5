#include "persistence/localisation/LocalizableString.h"

#include "persistence/localisation/LocalizableTarget.h"

#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

namespace quarnis {

void LocalizableString::ApplyTo(const LocalizableTarget& target) const {
    ApplyTo(target.TargetTextField(), target.TargetLocalize());
}

void LocalizableString::ApplyTo(engine::RichTextLabel* textField,
                                platform::localisation::LabelLocalizer* localize) const {
    if (engine::IsAlive(localize)) localize->SetEnabled(_isTerm);
    if (_isTerm) {
        if (engine::IsAlive(localize)) localize->SetTerm(_term);
    } else if (engine::IsAlive(textField)) {
        textField->SetText(_stringValue);
    }
}

} // namespace quarnis
