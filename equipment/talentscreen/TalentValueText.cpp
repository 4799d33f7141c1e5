/*
 * Formats a talent's value only if its attribute is an AFloatTalentAttribute; the cast gives null
 * for any other kind, and for no attribute, which becomes nullopt.
 */
#include "equipment/talentscreen/TalentValueText.h"

#include "equipment/talents/AFloatTalentAttribute.h"
#include "equipment/talents/TalentDefinition.h"

#include "base/runtime/NumberFormat.h"

namespace quarnis {

std::optional<std::string> TalentValueText(const TalentDefinition& talent, int level) {
    const auto* attribute = dynamic_cast<const AFloatTalentAttribute*>(talent.Attribute().get());
    if (attribute == nullptr) return std::nullopt;
    return base::runtime::FormatComposite("+{0}{1}", attribute->GetValue(level), attribute->Suffix());
}

} // namespace quarnis
