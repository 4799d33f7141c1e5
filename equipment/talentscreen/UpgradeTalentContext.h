#pragma once
// What the talent screen hands the upgrade window: the talent just raised.

#include <memory>

namespace quarnis {

class TalentDefinition;

struct UpgradeTalentContext {
    std::shared_ptr<TalentDefinition> TalentToUpgrade;
};

} // namespace quarnis
