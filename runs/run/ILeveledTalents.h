#pragma once
// The talents as the run service sees them: the run reports list those of at least a level. The
// talent service implements it.

#include "core/services/IService.h"

#include <memory>
#include <vector>

namespace quarnis {

class TalentDefinition;

class ILeveledTalents : public IService {
public:
    using Talents = std::vector<std::shared_ptr<TalentDefinition>>;

    virtual Talents GetTalentsWithMinLevel(int minLevel) = 0;
};

} // namespace quarnis
