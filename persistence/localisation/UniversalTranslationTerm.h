/*
 * Carries what a label needs to show one translation, as a copyable value that presets produce and
 * UniversalTranslationBehaviour applies. Priority only affects ordering; the text and colour play
 * no part in a comparison.
 */
#pragma once
// A term together with its parameters, an optional text colour and a priority; ordered by priority
// (ascending) in the framework's priority collections. Compared with anything else it answers 0.

#include "persistence/localisation/ILocalizeParam.h"

#include "core/data/IPriorityItem.h"

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

struct UniversalTranslationTerm : public IIntPriorityItem<UniversalTranslationTerm> {
    using Params = std::vector<std::shared_ptr<ILocalizeParam>>;

    std::string Term;
    bool ChangeColor = false;
    engine::Color TextColor = engine::Color::White();
    int Priority = 0;
    Params LocalizeParams;

    UniversalTranslationTerm() = default;
    // Leaves the colour switched off; a caller that wants one sets ChangeColor and TextColor
    // afterwards, as the preset does.
    UniversalTranslationTerm(std::string term, int priority, Params params)
        : Term(std::move(term)), ChangeColor(false), TextColor(engine::Color::White()), Priority(priority),
          LocalizeParams(std::move(params)) {}
    UniversalTranslationTerm(const UniversalTranslationTerm&) = default;
    UniversalTranslationTerm& operator=(const UniversalTranslationTerm&) = default;

    int ItemPriority() const override { return Priority; }
    // Priorities 1 and 3 give -1, and 3 and 1 give 1. Comparing instead of subtracting avoids
    // overflow at the ends of the int range. A result of 0 means equal priority, not equal terms.
    int CompareTo(const UniversalTranslationTerm& other) const override {
        return Priority < other.Priority ? -1 : (Priority > other.Priority ? 1 : 0);
    }
    // The cast gives null both for a null pointer and for an object of another type, so both
    // answer 0.
    int CompareTo(const IComparable<>* obj) const override {
        const auto* other = dynamic_cast<const UniversalTranslationTerm*>(obj);
        return other ? CompareTo(*other) : 0;
    }

    template <class V>
    void Fields(V& v) {
        v("Term", Term);
        v("ChangeColor", ChangeColor);
        v("TextColor", TextColor);
        v("Priority", Priority);
        v("LocalizeParams", LocalizeParams);
    }
};

} // namespace quarnis
