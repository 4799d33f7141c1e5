#pragma once
// Shows one variable as the text of a label, with an optional prefix and suffix, and refreshes it on
// every change while enabled. Without a variable or a label it shows nothing.

#include "core/variables/AVariable.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>
#include <string_view>

namespace quarnis {

class VariableDisplay : public AViewBehaviour {
public:
    engine::Ref<engine::RichTextLabel> TextField;
    bool UseTextAdditions = false;
    std::string Prefix;
    std::string Suffix;
    std::shared_ptr<AVariable<>> PropertyToDisplay;
    std::string FormatString;

    // Refreshes the label from PropertyToDisplay (the argument is not used).
    void UpdateValue(AVariable<>& variable);
    // Writes the text, with the prefix and suffix when UseTextAdditions is set.
    void SetText(std::string_view text);
    // Designer aid: the label becomes the one on this object.
    void Reset();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("TextField", TextField);
        v("UseTextAdditions", UseTextAdditions);
        v("Prefix", Prefix);
        v("Suffix", Suffix);
        v("PropertyToDisplay", PropertyToDisplay);
        v("FormatString", FormatString);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AVariable<>::ChangedEvent::DelegateType UpdateHandler() {
        return AVariable<>::ChangedEvent::DelegateType::Bind(this, &VariableDisplay::UpdateValue);
    }
};

} // namespace quarnis
