#pragma once
// A tutorial: an asset with an ordered list of steps of one step type (ATutorialStepListOf).

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class ATutorialStepList : public engine::Asset {
public:
    // The game reports step starts under it.
    std::string AnalyticsID;

    virtual bool IsReadyToStart() = 0;

    template <class V>
    void Fields(V& v) {
        v("AnalyticsID", AnalyticsID);
    }
};

} // namespace quarnis
