#pragma once
// The value text of a float talent at a level ("+{0}{1}": the value, then the attribute's suffix), which
// the information popup and the upgrade window show; none for any other kind of effect.

#include <optional>
#include <string>

namespace quarnis {

class TalentDefinition;

std::optional<std::string> TalentValueText(const TalentDefinition& talent, int level);

} // namespace quarnis
