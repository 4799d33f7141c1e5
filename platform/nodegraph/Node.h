#pragma once
// A node of a graph (NodeGraph.h): named input and output ports, static (declared when the node is
// made) and dynamic (added later), the value behind an output port, and hooks for connections made
// and removed. Ports are listed static ones first, each kind in the order added.

#include "platform/nodegraph/NodePort.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nodegraph {

class NodeGraph;

class Node {
public:
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    NodeGraph* Graph() const { return _graph; }

    NodePort& AddInput(std::string fieldName) { return Add(std::move(fieldName), PortDirection::Input, false); }
    NodePort& AddOutput(std::string fieldName) { return Add(std::move(fieldName), PortDirection::Output, false); }
    NodePort& AddDynamicInput(std::string fieldName) { return Add(std::move(fieldName), PortDirection::Input, true); }
    NodePort& AddDynamicOutput(std::string fieldName) { return Add(std::move(fieldName), PortDirection::Output, true); }

    // Null when the node has no port of that name.
    NodePort* GetPort(std::string_view fieldName) const;
    NodePort* GetInputPort(std::string_view fieldName) const;
    NodePort* GetOutputPort(std::string_view fieldName) const;
    // Every output port (the dynamic ones included), then only the dynamic output ports.
    void GetOutputs(std::vector<NodePort*>& out) const;
    void GetDynamicOutputs(std::vector<NodePort*>& out) const;
    const std::vector<std::unique_ptr<NodePort>>& Ports() const { return _ports; }

    // Runs once when the graph adds the node.
    virtual void Init() {}
    // The value behind an output port; empty by default.
    virtual std::any GetValue(const NodePort& port);
    // Told to both ends' nodes after a connection from `output` to `input` is made.
    virtual void OnCreateConnection(NodePort& output, NodePort& input);
    // Told to both ends' nodes after a connection of `port` (this node's end) is removed.
    virtual void OnRemoveConnection(NodePort& port);

protected:
    Node() = default;

private:
    friend class NodeGraph;
    NodePort& Add(std::string fieldName, PortDirection direction, bool dynamic);

    std::string _name;
    NodeGraph* _graph = nullptr;
    std::vector<std::unique_ptr<NodePort>> _ports;
};

} // namespace platform::nodegraph
