#pragma once
// Feeds variables as named parameters into the localised text on its object, and while shown makes
// that text localise again whenever one of them changes. The first entry of a name answers for it;
// an entry without a variable answers no value and is never subscribed.

#include "core/variables/AVariable.h"

#include "view/behaviours/AViewBehaviour.h"

#include "platform/localisation/IParameterSource.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class VariableDisplayLocalizationParamsManager : public AViewBehaviour,
                                                 public platform::localisation::IParameterSource {
public:
    struct ParamValue {
        std::string name;
        std::shared_ptr<AVariable<>> variable;
        // As "0.00" (two decimals) or "0" (whole numbers); empty for the variable's own text.
        std::string formatString;

        const std::string& Name() const { return name; }
        const std::shared_ptr<AVariable<>>& Variable() const { return variable; }
        // The variable's text in the format; empty without a variable.
        std::string FormattedValue() const;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("variable", variable);
            v("formatString", formatString);
        }
    };

    std::vector<ParamValue> paramValues;

    std::optional<std::string> GetParameterValue(std::string_view Param) override;
    void OnVariableValueChanged(AVariable<>& variable);
    // Asks the localise component on this object, if any, to localise its text again now.
    void ApplyToLocalizeComponent();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("paramValues", paramValues);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    AVariable<>::ChangedEvent::DelegateType ChangedHandler() {
        return AVariable<>::ChangedEvent::DelegateType::Bind(
            this, &VariableDisplayLocalizationParamsManager::OnVariableValueChanged);
    }
};

} // namespace quarnis
