#pragma once
// One wave's entry of a wave trigger pack: the trigger that releases the wave after it. A new entry
// holds a time trigger of 10 s.

#include "runs/records/ATrigger.h"
#include "runs/records/TimeTrigger.h"

#include <memory>

namespace quarnis {

class WaveTriggerItem {
public:
    std::shared_ptr<ATrigger> Trigger = std::make_shared<TimeTrigger>(10.0f);

    template <class V>
    void Fields(V& v) {
        v("Trigger", Trigger);
    }
};

} // namespace quarnis
