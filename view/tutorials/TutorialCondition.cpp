/*
 * Supplies a 0 or 1 from remote configuration and compares such whole numbers with an activation
 * value. Evaluate reads the source anew on each call, while GetPassingBool never reads it and only
 * probes the rule with 0 and 1 to find an equivalent bool rule.
 */
#include "view/tutorials/TutorialCondition.h"

#include "view/tutorials/RemoteConfigTutorialCondition.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"

#include "base/runtime/TypeCatalogue.h"
#include "base/runtime/TypeInfo.h"
#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>
#include <typeindex>

namespace quarnis {

ENGINE_REGISTER_TYPE(AIntReference, "Vanto.Tutorials.AIntReference", "Vanto").Abstract();
ENGINE_REGISTER_TYPE(RemoteConfigTutorialCondition, "Vanto.Tutorials.RemoteConfigTutorialCondition", "Vanto",
                     AIntReference);
ENGINE_REGISTER_TYPE(TutorialCondition, "Vanto.Tutorials.TutorialCondition", "Vanto", ICondition);

int RemoteConfigTutorialCondition::GetValue() {
    if (RemoteConfigId.empty()) return 0;
    // Only an answer that is there already counts; none is queued for later.
    if (!RemoteConfigFetcher::IsFetchFinished()) return 0;
    const RemoteDataValue answer = RemoteConfigFetcher::GetValueImmediately(RemoteConfigId);
    if (!answer.HasValue()) return 0;
    try {
        return answer.BooleanValue() ? 1 : 0;
    } catch (const std::invalid_argument&) {
        return 0; // a text that is no boolean is not a true one
    }
}

namespace {

bool Compare(ComparisonActivationRule rule, int value, int activation) {
    return ComparisonActivationRuleExtension::CompareValues(rule, value, activation);
}

} // namespace

bool TutorialCondition::Evaluate() { return Compare(ActivationRule, CurrentValue(), ActivationVal); }

BoolActivationRule TutorialCondition::GetPassingBool() const {
    // With GreaterOrEqualsTo and an activation value of 1, 0 fails and 1 passes, which gives
    // IsTrue. With 0 both pass, so no bool rule fits and the call ends in the exception.
    const bool zeroPasses = Compare(ActivationRule, 0, ActivationVal);
    const bool onePasses = Compare(ActivationRule, 1, ActivationVal);
    if (zeroPasses && !onePasses) return BoolActivationRule::IsFalse;
    if (onePasses && !zeroPasses) return BoolActivationRule::IsTrue;
    std::string source = "NULL";
    if (SourceVal) {
        // typeid of the dereferenced pointer gives the concrete class, so the message names the
        // actual source; a class the catalogue does not find is reported under the base name.
        const base::runtime::TypeInfo* type = base::runtime::TypeCatalogue::Find(std::type_index(typeid(*SourceVal)));
        source = type ? type->Name() : "AIntReference";
    }
    throw std::invalid_argument("condition " + source + " always passes, will be skipped");
}

} // namespace quarnis
