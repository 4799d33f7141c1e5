#pragma once
// An event flow whose enemy kinds come from a dispersion of its own: a waves event is played on the
// wave room of its flow's room 0, whose segments are the event's stages.

#include "runs/levels/LevelFlowInstance.h"

#include <memory>

namespace quarnis {

class WavesEventLevelFlowInstance : public EventLevelFlowInstance {
public:
    WavesEventLevelFlowInstance() = default;
    explicit WavesEventLevelFlowInstance(std::shared_ptr<LevelFlowDefinition> flowTemplate_)
        : EventLevelFlowInstance(std::move(flowTemplate_)) {}
    // The other flow's template and both base increments.
    explicit WavesEventLevelFlowInstance(const EventLevelFlowInstance& other)
        : EventLevelFlowInstance(other.flowTemplate) {
        baseHpIncrement = other.baseHpIncrement;
        baseDmgIncrement = other.baseDmgIncrement;
    }

    template <class V>
    void JsonMembers(V& v) {
        EventLevelFlowInstance::JsonMembers(v);
    }
};

} // namespace quarnis
