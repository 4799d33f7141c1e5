/*
 * Turns one number or a min and max pair into label texts and toggle states. Format builds the
 * text and passes the same five arguments to each format string, so all three formats may use
 * either number or a term. Labels and toggles are optional: a null one is skipped, and a missing
 * exact label sends a single value to the two range texts.
 */
#pragma once
// The amount part of a reward display: an exact amount ("{0} x") or a range in two texts ("{2} {0}"
// and "{3} {1}"), with toggles for the whole display and for the exact view. In the formats {0} and {1}
// are the numbers and {2} to {4} the translated terms (null for a term without a key).

#include "economy/records/GenericCurrencyUtility.h"

#include "view/states/AToggleableBehaviour.h"

#include "base/runtime/NumberFormat.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LocalizedString.h"

#include <string>

namespace quarnis {

// T must compare with ==, be constructible from 1 and be accepted by
// GenericCurrencyUtility::FormatNumber.
template <class T>
class MinMaxDisplay {
public:
    virtual ~MinMaxDisplay() = default;

    engine::Ref<engine::RichTextLabel> _firstText;
    std::string _firstFormat = "{2} {0}";
    engine::Ref<engine::RichTextLabel> _secondText;
    std::string _secondFormat = "{3} {1}";
    engine::Ref<engine::RichTextLabel> _exactAmountText;
    std::string _exactAmountFormat = "{0} x";
    bool _useThousandsSeparator = true;
    // Applies to a single value and to equal ends; a range such as 1 to 3 is shown regardless.
    bool _hideWhenAmountIsOne = false;
    engine::Ref<AToggleableBehaviour> _displayToggle;
    engine::Ref<AToggleableBehaviour> _exactAmountToggle;
    platform::localisation::LocalizedString _term2;
    platform::localisation::LocalizedString _term3;
    platform::localisation::LocalizedString _term4;

    // Equal ends show the exact view; otherwise the range view.
    void UpdateDisplay(T min, T max) {
        if (min == max) {
            UpdateDisplay(min);
            return;
        }
        SetVisibility(true);
        SetToggle(_exactAmountToggle, false);
        FillTexts(min, max);
    }
    void UpdateDisplay(T value) {
        // Only the display toggle changes here; the texts and the exact toggle keep their last
        // state until a later call.
        if (IsEqualToOne(value) && _hideWhenAmountIsOne) {
            SetVisibility(false);
            return;
        }
        SetVisibility(true);
        SetToggle(_exactAmountToggle, true);
        if (engine::RichTextLabel* label = _exactAmountText.Get()) {
            label->GetSceneObject()->SetActive(true);
            const std::string number = Number(value);
            // The number stands for both {0} and {1}, so a format naming either one works: 12 with
            // the default format gives "12 x".
            label->SetText(Format(_exactAmountFormat, number, number));
        } else {
            // The value 5 goes into both range texts here, each with its own format and term,
            // since equal ends mean the same number twice.
            FillTexts(value, value);
        }
    }
    void SetVisibility(bool visible) { SetToggle(_displayToggle, visible); }
    // A subclass can decide what counts as one. The default compares exactly, so 1.0001 in a float
    // display does not.
    virtual bool IsEqualToOne(T value) const { return value == T{1}; }

    template <class V>
    void Fields(V& v) {
        v("_firstText", _firstText);
        v("_firstFormat", _firstFormat);
        v("_secondText", _secondText);
        v("_secondFormat", _secondFormat);
        v("_exactAmountText", _exactAmountText);
        v("_exactAmountFormat", _exactAmountFormat);
        v("_useThousandsSeparator", _useThousandsSeparator);
        v("_hideWhenAmountIsOne", _hideWhenAmountIsOne);
        v("_displayToggle", _displayToggle);
        v("_exactAmountToggle", _exactAmountToggle);
        v("_term2", _term2);
        v("_term3", _term3);
        v("_term4", _term4);
    }

private:
    static void SetToggle(const engine::Ref<AToggleableBehaviour>& toggle, bool state) {
        if (AToggleableBehaviour* target = toggle.Get()) target->SetState(state);
    }
    std::string Number(T value) const { return GenericCurrencyUtility::FormatNumber(value, _useThousandsSeparator); }
    static std::string Translation(const platform::localisation::LocalizedString& term) {
        return term.IsEmpty() ? std::string() : term.ToString();
    }
    // The result points into text, which must outlive the formatting call; Format keeps the three
    // translations in locals for that. A term without a key gives null here, although Translation
    // returns an empty string for it.
    static const char* TermArgument(const platform::localisation::LocalizedString& term, const std::string& text) {
        return term.IsEmpty() ? nullptr : text.c_str();
    }
    std::string Format(const std::string& format, const std::string& first, const std::string& second) const {
        const std::string term2 = Translation(_term2), term3 = Translation(_term3), term4 = Translation(_term4);
        return base::runtime::FormatComposite(format, first, second, TermArgument(_term2, term2),
                                              TermArgument(_term3, term3), TermArgument(_term4, term4));
    }
    void FillTexts(T first, T second) {
        const std::string firstNumber = Number(first), secondNumber = Number(second);
        FillText(_firstText, _firstFormat, firstNumber, secondNumber);
        FillText(_secondText, _secondFormat, firstNumber, secondNumber);
    }
    void FillText(const engine::Ref<engine::RichTextLabel>& text, const std::string& format, const std::string& first,
                  const std::string& second) const {
        engine::RichTextLabel* label = text.Get();
        if (label == nullptr) return;
        // Labels are only switched on in this class; hiding them is left to the toggles.
        label->GetSceneObject()->SetActive(true);
        label->SetText(Format(format, first, second));
    }
};

class FloatMinMaxDisplay : public MinMaxDisplay<float> {};
class DoubleMinMaxDisplay : public MinMaxDisplay<double> {};

} // namespace quarnis
