#pragma once
// One named port of a graph node: an input or an output, declared with the node (static) or added at
// run time (dynamic). A port holds its connections in the order they were made; connecting and
// disconnecting tell both nodes (Node::OnCreateConnection, Node::OnRemoveConnection).

#include <cstddef>
#include <string>
#include <vector>

namespace platform::nodegraph {

class Node;

enum class PortDirection { Input, Output };

class NodePort {
public:
    NodePort(Node& node, std::string fieldName, PortDirection direction, bool dynamic)
        : _node(&node), _fieldName(std::move(fieldName)), _direction(direction), _dynamic(dynamic) {}
    NodePort(const NodePort&) = delete;
    NodePort& operator=(const NodePort&) = delete;

    const std::string& FieldName() const { return _fieldName; }
    Node& GetNode() const { return *_node; }
    PortDirection Direction() const { return _direction; }
    bool IsInput() const { return _direction == PortDirection::Input; }
    bool IsOutput() const { return _direction == PortDirection::Output; }
    bool IsDynamic() const { return _dynamic; }

    std::size_t ConnectionCount() const { return _connections.size(); }
    bool IsConnected() const { return !_connections.empty(); }
    bool IsConnectedTo(const NodePort& other) const;
    // The port at the other end of connection `index`, or null.
    NodePort* GetConnection(std::size_t index) const {
        return index < _connections.size() ? _connections[index] : nullptr;
    }
    const std::vector<NodePort*>& Connections() const { return _connections; }

    // Connects an output to an input (either way round); a port to itself, two ports of one direction
    // or a pair already connected are refused (false).
    bool Connect(NodePort& other);
    // False when they were not connected.
    bool Disconnect(NodePort& other);
    void ClearConnections();
    // Drops every connection without telling either node: for a graph or a node going away.
    void DropConnections();

private:
    Node* _node;
    std::string _fieldName;
    PortDirection _direction;
    bool _dynamic;
    std::vector<NodePort*> _connections;
};

} // namespace platform::nodegraph
