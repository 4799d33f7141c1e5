#pragma once
// An event flow whose enemy kinds come from a dispersion of its own: a waves event is played on the
// wave room of its flow's room 0, whose segments are the event's stages.

#include "runs/levels/LevelFlowInstance.h"
#include "runs/levels/UnitDispersionDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class WavesEventLevelFlowInstance : public EventLevelFlowInstance {
public:
    std::shared_ptr<UnitDispersionDefinition> dispersionDefinition;

    WavesEventLevelFlowInstance() = default;
    explicit WavesEventLevelFlowInstance(std::shared_ptr<LevelFlowDefinition> flowTemplate_)
        : EventLevelFlowInstance(std::move(flowTemplate_)) {}
    // The other flow's template and both base increments.
    explicit WavesEventLevelFlowInstance(const EventLevelFlowInstance& other)
        : EventLevelFlowInstance(other.flowTemplate) {
        baseHpIncrement = other.baseHpIncrement;
        baseDmgIncrement = other.baseDmgIncrement;
    }

    // Always the event's own dispersion: the segment is the stage, on the scale of room 0's wave
    // segments. Nothing without a dispersion.
    std::vector<UnitSpecs> DetermineUnits(const std::vector<ASpawner*>& spawners, int /*stage*/,
                                          int segment) const override {
        if (!dispersionDefinition) return {};
        const WaveRoomDefinition* wave0 = flowTemplate ? flowTemplate->GetWaveDefinition(0) : nullptr;
        return dispersionDefinition->DetermineUnits(spawners, segment, wave0 ? wave0->SegmentCount() : 0);
    }

    template <class V>
    void JsonMembers(V& v) {
        EventLevelFlowInstance::JsonMembers(v);
        v("dispersionDefinition", dispersionDefinition);
    }
};

} // namespace quarnis
