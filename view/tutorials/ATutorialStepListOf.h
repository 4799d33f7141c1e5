#pragma once
// A step list of one step type, with the conditions that must all hold before it starts.

#include "view/tutorials/ATutorialStepList.h"

#include "persistence/conditions/ICondition.h"

#include <memory>
#include <vector>

namespace quarnis {

template <class TTutorialStep>
class ATutorialStepListOf : public ATutorialStepList {
public:
    std::vector<std::shared_ptr<TTutorialStep>> Steps;
    // Asset data has no missing list: an empty one stands for it, and the list is always ready.
    std::vector<std::shared_ptr<ICondition>> StartConditions;

    // Without start conditions true; else only when every entry is there and holds.
    bool IsReadyToStart() override {
        for (const auto& condition : StartConditions) {
            if (!condition || !condition->Evaluate()) return false;
        }
        return true;
    }

    template <class V>
    void Fields(V& v) {
        ATutorialStepList::Fields(v);
        v("Steps", Steps);
        v("StartConditions", StartConditions);
    }
};

} // namespace quarnis
