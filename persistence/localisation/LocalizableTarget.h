#pragma once
// A label together with its localize component, for showing LocalizableStrings.

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

namespace quarnis {

class LocalizableString;

class LocalizableTarget {
public:
    platform::localisation::LabelLocalizer* TargetLocalize() const { return _targetLocalize.Get(); }
    // Stores the component and takes the rich-text label on its object as the text field (none for none).
    void SetTargetLocalize(platform::localisation::LabelLocalizer* localize);
    engine::RichTextLabel* TargetTextField() const { return _targetTextField.Get(); }

    // Applies the value; for none, disables the localize component and empties the label.
    void ApplyLocalizableString(const LocalizableString* value) const;

    template <class V>
    void Fields(V& v) {
        v("_targetLocalize", _targetLocalize);
        v("_targetTextField", _targetTextField);
    }

private:
    engine::Ref<platform::localisation::LabelLocalizer> _targetLocalize;
    engine::Ref<engine::RichTextLabel> _targetTextField;
};

} // namespace quarnis
