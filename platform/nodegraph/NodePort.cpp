/*
 * Keeps every link two-sided: each of the two ports holds a raw pointer to the other, so
 * connecting and disconnecting edit both lists, and only then call the nodes. A link between two
 * ports of one node is reported to it once.
 */
#include "platform/nodegraph/NodePort.h"

#include "platform/nodegraph/Node.h"

#include <algorithm>

namespace platform::nodegraph {

bool NodePort::IsConnectedTo(const NodePort& other) const {
    return std::find(_connections.begin(), _connections.end(), &other) != _connections.end();
}

bool NodePort::Connect(NodePort& other) {
    if (&other == this || other._direction == _direction || IsConnectedTo(other)) return false;
    _connections.push_back(&other);
    other._connections.push_back(this);
    NodePort& output = IsOutput() ? *this : other;
    NodePort& input = IsOutput() ? other : *this;
    output.GetNode().OnCreateConnection(output, input);
    if (&input.GetNode() != &output.GetNode()) input.GetNode().OnCreateConnection(output, input);
    return true;
}

bool NodePort::Disconnect(NodePort& other) {
    auto mine = std::find(_connections.begin(), _connections.end(), &other);
    if (mine == _connections.end()) return false;
    _connections.erase(mine);
    // The link is in both lists or in neither, so the result of find is erased without a test.
    other._connections.erase(std::find(other._connections.begin(), other._connections.end(), this));
    GetNode().OnRemoveConnection(*this);
    if (&other.GetNode() != &GetNode()) other.GetNode().OnRemoveConnection(other);
    return true;
}

void NodePort::DropConnections() {
    // Only the other ports' lists shrink here; this list stays whole until the loop is done.
    for (NodePort* other : _connections)
        other->_connections.erase(std::find(other->_connections.begin(), other->_connections.end(), this));
    _connections.clear();
}

// Takes the last link each round, because Disconnect erases from the list being emptied.
void NodePort::ClearConnections() {
    while (!_connections.empty()) Disconnect(*_connections.back());
}

} // namespace platform::nodegraph
