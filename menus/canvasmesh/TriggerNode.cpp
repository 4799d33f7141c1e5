/*
 * Delivers triggers from output ports to the connected nodes and handles those that arrive. A
 * stamp trigger makes a node outdated by moving its node stamp away from its data stamp; a data
 * trigger makes it validate. A changed input connection asks the graph for a new stamp, which
 * comes back through SetNodeStampAndPropagate before the node validates. Values travel the other
 * way: a node pulls them from the output connected to its input.
 */
#include "menus/canvasmesh/TriggerNode.h"

#include "menus/canvasmesh/TriggerNodeGraph.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace quarnis::Vanto::EditorUtils::NodeEditor {

void TriggerNode::Trigger(const Port& port, TriggerType type, const std::any& param) {
    // By index: a receiver may connect or disconnect while it is told.
    for (std::size_t i = 0; i < port.ConnectionCount(); ++i) {
        Port* other = port.GetConnection(i);
        // Nodes of other kinds may share the graph and are passed over. The call is direct, so a
        // receiver can run its whole downstream chain before the next connection is told.
        if (auto* node = dynamic_cast<TriggerNode*>(&other->GetNode()))
            node->OnInputTriggered(other->FieldName(), type, param);
    }
}

void TriggerNode::TriggerAllOutputs(TriggerType type, const std::any& param) {
    for (std::size_t i = 0; i < Ports().size(); ++i)
        if (Ports()[i]->IsOutput()) Trigger(*Ports()[i], type, param);
}

void TriggerNode::TriggerOutput(std::string_view portName, TriggerType type, const std::any& param) {
    if (const Port* port = GetOutputPort(portName)) Trigger(*port, type, param);
}

void TriggerNode::TriggerOutputDataChanged(std::string_view portName, const std::any& customParam) {
    // Only an empty any counts as no parameter; one holding 0 or false is sent as it is.
    if (customParam.has_value()) {
        TriggerOutput(portName, TriggerType::NodeDataChanged, customParam);
        return;
    }
    TriggerOutput(portName, TriggerType::NodeDataChanged, std::any(GetStampsForPort(std::string(portName))));
}

void TriggerNode::SetNodeStampAndPropagate(int nodeStamp) {
    // Set before sending, so that a loop leading back to this node finds the stamp equal and
    // stops.
    _nodeStamp = nodeStamp;
    TriggerAllOutputs(TriggerType::NodeStampChanged, std::any(nodeStamp));
}

bool TriggerNode::UpdateDataIfNotValid(const std::string& portName) {
    // Matching stamps skip the recomputation and count as success.
    return GetStampsForPort(portName).IsValid() || UpdateData(portName);
}

bool TriggerNode::TryGetConnectedValue(std::string_view fieldName, std::any& value, Stamps& stamps) {
    const Port* port = GetPort(fieldName);
    Port* connected = port ? port->GetConnection(0) : nullptr;
    // Null when the port, its connection or a trigger node at the far end is missing, or when the
    // far port is not an output; TryGetValidInputValue then falls back.
    auto* node = connected && connected->IsOutput() ? dynamic_cast<TriggerNode*>(&connected->GetNode()) : nullptr;
    if (!node) return false;
    stamps = node->TryGetValidValue(*connected, value);
    // True means that a node was asked, not that its data is valid; the stamps tell that.
    return true;
}

int TriggerNode::InvalidateAndUpdate() {
    if (TriggerNodeGraph* graph = CastTriggerNodeGraph()) return graph->InvalidateAndUpdate(*this);
    engine::Log::Error("[TriggerNode] graph is not TriggerNodeGraph! (in InvalidateAndUpdate)");
    return -1;
}

TriggerNodeGraph* TriggerNode::CastTriggerNodeGraph() const { return dynamic_cast<TriggerNodeGraph*>(Graph()); }

// Reached only under the Custom action. Without an override it adopts the stamp and passes nothing
// on, just like DoNotPropagate.
void TriggerNode::OnInputNodeStampChange(const std::string&, int nodeStamp) { _nodeStamp = nodeStamp; }

void TriggerNode::OnInputDataChange(const std::string&, const std::any&) { ValidateData(); }

void TriggerNode::OnInputTriggered(const std::string& sourcePort, TriggerType type, const std::any& param) {
    if (type == TriggerType::NodeDataChanged) {
        OnInputDataChange(sourcePort, param);
        return;
    }
    // Connected, Disconnected and Manual have no effect here; an override can act on them.
    if (type != TriggerType::NodeStampChanged) return;
    // The parameter must hold exactly an int; any other type gives null and leaves the stamp
    // unchanged.
    const int* stamp = std::any_cast<int>(&param);
    if (!stamp) {
        engine::Log::Warning(std::string("[").append(ClassName()) + "] Trigger of type NodeStampChanged from port '" +
                             sourcePort + "' does not have NodeStamp in param");
        return;
    }
    // A node reached twice stops the second time.
    if (*stamp == _nodeStamp) return;
    switch (_stampChangeAction) {
    case StampChangeAction::PropagateToAllOutputs:
        // Adopted before passing it on, or a loop of nodes would recurse without end.
        _nodeStamp = *stamp;
        TriggerAllOutputs(TriggerType::NodeStampChanged, param);
        return;
    case StampChangeAction::DoNotPropagate: _nodeStamp = *stamp; return;
    case StampChangeAction::Custom: OnInputNodeStampChange(sourcePort, *stamp); return;
    }
    throw std::out_of_range("A trigger node's stamp change action is 0, 1 or 2");
}

Stamps TriggerNode::GetStampsForPort(const std::string&) const { return {_nodeStamp, _dataStamp}; }

Stamps TriggerNode::TryGetValidValue(const Port& port, std::any& value) {
    // The value is read only after the update. A failed update is not reported here, so callers
    // must compare the returned stamps.
    UpdateData(port.FieldName());
    value = GetValue(port);
    return GetStampsForPort(port.FieldName());
}

void TriggerNode::OnCreateConnection(Port&, Port& input) {
    // Only the node that owns the input reacts; for the output's node nothing upstream has
    // changed.
    if (&input.GetNode() != this) return;
    OnInputTriggered(input.FieldName(), TriggerType::Connected, {});
    for (std::size_t i = 0; i < input.ConnectionCount(); ++i) InvalidateAndUpdate();
}

void TriggerNode::OnRemoveConnection(Port& port) {
    if (!port.IsInput()) return;
    OnInputTriggered(port.FieldName(), TriggerType::Disconnected, {});
    InvalidateAndUpdate();
}

bool InputTriggerNode::UpdateData(const std::string&) {
    // Equal stamps are what make the data valid, so adopting the node stamp is the whole update.
    SetDataStamp(_nodeStamp);
    return true;
}

bool InputTriggerNode::ValidateData() {
    // The data stamp is brought up to date before anyone is told, because receivers may read this
    // node back while handling the trigger. A failed update tells nobody.
    if (!UpdateData(std::string())) return false;
    TriggerAllOutputs(TriggerType::NodeDataChanged);
    return true;
}

} // namespace quarnis::Vanto::EditorUtils::NodeEditor
