#pragma once
// The room object that opens the lucky wheel's window with the world's wheel pack. Only a pack is taken
// as its context; the exit stays closed until the window has closed.

#include "meta/luckywheel/LuckyWheelDefinitionPack.h"

#include "runs/ui/InGameWindowTrigger.h"

#include <memory>

namespace quarnis {

class LuckyWheelTrigger : public InGameWindowTrigger {
public:
    std::shared_ptr<LuckyWheelDefinitionPack> wheelDefinitionPack;

    void Initialize(std::shared_ptr<LuckyWheelDefinitionPack> pack);
    // Anything but a lucky wheel pack is ignored.
    void SetWindowContext(ObjectValue context) override;

    template <class V>
    void Fields(V& v) {
        InGameWindowTrigger::Fields(v);
        v("wheelDefinitionPack", wheelDefinitionPack);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
