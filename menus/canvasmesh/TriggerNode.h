#pragma once
// A graph node that passes triggers along its connections and keeps two stamps: the graph stamp it
// last adopted (node stamp) and the one its data was computed for (data stamp). An invalidation at one
// node hands a new stamp to everything downstream (TriggerNodeGraph.h); a node whose stamps differ
// holds outdated data until it recomputes. Runs wherever its caller runs.

#include "platform/nodegraph/Node.h"

#include <any>
#include <string>
#include <string_view>

namespace quarnis::Vanto::EditorUtils::NodeEditor {

class TriggerNodeGraph;

enum class StampChangeAction { PropagateToAllOutputs = 0, DoNotPropagate = 1, Custom = 2 };

enum class TriggerType { Connected = 0, Disconnected = 1, NodeStampChanged = 2, NodeDataChanged = 3, Manual = 4 };

struct Stamps {
    int Node = 0;
    int Data = 0;
    bool IsValid() const { return Node == Data; }
    static Stamps GetInvalid() { return {0, -1}; }
};

class TriggerNode : public platform::nodegraph::Node {
public:
    using Port = platform::nodegraph::NodePort;

    int NodeStamp() const { return _nodeStamp; }
    int DataStamp() const { return _dataStamp; }
    StampChangeAction GetStampChangeAction() const { return _stampChangeAction; }
    void SetStampChangeAction(StampChangeAction action) { _stampChangeAction = action; }
    bool IsDataValid() const { return _nodeStamp == _dataStamp; }

    // Every output port once, dynamic ones included, in port order.
    void TriggerAllOutputs(TriggerType type, const std::any& param = {});
    // Nothing when the node has no output of that name.
    void TriggerOutput(std::string_view portName, TriggerType type, const std::any& param = {});
    // With no parameter, the port's stamps (GetStampsForPort) go as the parameter.
    void TriggerOutputDataChanged(std::string_view portName, const std::any& customParam = {});

    void SetNodeStamp(int nodeStamp) { _nodeStamp = nodeStamp; }
    void SetNodeStampAndPropagate(int nodeStamp);

    bool UpdateData(const Port& port) { return UpdateData(port.FieldName()); }
    bool UpdateDataIfNotValid(const std::string& portName);

    // The value behind the output connected first to input `fieldName` of this node, converted to T
    // (T's default when it is not a T), and that output's stamps; without such a connection the
    // fallback and invalid stamps.
    template <class T>
    Stamps TryGetValidInputValue(std::string_view fieldName, T& value, const T& fallback) {
        std::any found;
        Stamps stamps;
        if (TryGetConnectedValue(fieldName, found, stamps)) {
            const T* typed = std::any_cast<T>(&found);
            value = typed ? *typed : T{};
            return stamps;
        }
        value = fallback;
        return Stamps::GetInvalid();
    }

    // The graph's InvalidateAndUpdate of this node; -1 with an error when the graph is not a trigger
    // node graph.
    int InvalidateAndUpdate();
    TriggerNodeGraph* CastTriggerNodeGraph() const;

    virtual void OnInputNodeStampChange(const std::string& sourcePort, int nodeStamp);
    virtual void OnInputDataChange(const std::string& sourcePort, const std::any& param);
    virtual bool ValidateData() = 0;
    // Recomputes the data behind that output.
    virtual bool UpdateData(const std::string& outputPort) = 0;
    virtual void OnInputTriggered(const std::string& sourcePort, TriggerType type, const std::any& param);
    virtual Stamps GetStampsForPort(const std::string& portName) const;
    virtual Stamps TryGetValidValue(const Port& port, std::any& value);
    virtual void Clear() {}
    // The name the node's messages give it.
    virtual std::string_view ClassName() const { return "TriggerNode"; }

    void OnCreateConnection(Port& output, Port& input) override;
    void OnRemoveConnection(Port& port) override;

protected:
    TriggerNode() = default;
    void SetDataStamp(int dataStamp) { _dataStamp = dataStamp; }

    int _nodeStamp = 1;
    int _dataStamp = 0;
    StampChangeAction _stampChangeAction = StampChangeAction::PropagateToAllOutputs;

private:
    void Trigger(const Port& port, TriggerType type, const std::any& param);
    bool TryGetConnectedValue(std::string_view fieldName, std::any& value, Stamps& stamps);
};

// A source of the graph: its data is current once it has adopted the stamp, and validating it tells
// everything downstream that its data changed.
class InputTriggerNode : public TriggerNode {
public:
    bool UpdateData(const std::string& outputPort) override;
    bool ValidateData() override;
    using TriggerNode::UpdateData;
};

} // namespace quarnis::Vanto::EditorUtils::NodeEditor
