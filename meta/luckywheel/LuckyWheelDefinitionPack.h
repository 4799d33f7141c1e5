#pragma once
// A world's pair of lucky wheels: the free wheel spun first and the wheel spun for a watched video.

#include "meta/luckywheel/LuckyWheelDefinition.h"

#include "runs/records/IInGameLuckyWheelDefinitionPack.h"

#include <memory>

namespace quarnis {

class LuckyWheelDefinitionPack : public IInGameLuckyWheelDefinitionPack {
public:
    std::shared_ptr<LuckyWheelDefinition> freeWheelDefinition;
    std::shared_ptr<LuckyWheelDefinition> adWheelDefinition;

    const std::shared_ptr<LuckyWheelDefinition>& FreeWheelDefinition() const { return freeWheelDefinition; }
    const std::shared_ptr<LuckyWheelDefinition>& AdWheelDefinition() const { return adWheelDefinition; }

    template <class V>
    void Fields(V& v) {
        IInGameLuckyWheelDefinitionPack::Fields(v);
        v("freeWheelDefinition", freeWheelDefinition);
        v("adWheelDefinition", adWheelDefinition);
    }
};

} // namespace quarnis
