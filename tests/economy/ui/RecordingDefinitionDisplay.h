#pragma once
// A reward definition display that remembers the definitions it was asked to show.

#include "economy/ui/ARewardDefinitionDisplayController.h"

#include <vector>

namespace quarnis::test {

class RecordingDefinitionDisplay : public ARewardDefinitionDisplayController {
public:
    void SetRewardDefinition(const IRewardDefinition* definition) override { shown.push_back(definition); }
    void Hide() override {}
    void CleanDisplay() override {}
    std::vector<const IRewardDefinition*> shown;
};

} // namespace quarnis::test
