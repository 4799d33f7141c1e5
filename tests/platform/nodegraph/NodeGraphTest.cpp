/*
 * Checks how a node graph lists and finds ports, and how connections are made, refused and undone.
 * The nodes write their callbacks into one event list shared by the test, so the order of calls
 * across several nodes can be compared as a whole. The list is cleared between phases so that each
 * comparison covers one phase.
 */
#include "platform/nodegraph/NodeGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::nodegraph::test {
namespace QUARNIS_FILE_SCOPE {

// Entries start with the node's name, so names must be set before connecting for the events to
// tell nodes apart.
class Recorder : public Node {
public:
    explicit Recorder(std::vector<std::string>& events) : _events(&events) {}
    void Init() override { _events->push_back("init"); }
    void OnCreateConnection(NodePort& output, NodePort& input) override {
        _events->push_back(Name() + " +" + output.FieldName() + ">" + input.FieldName());
    }
    void OnRemoveConnection(NodePort& port) override { _events->push_back(Name() + " -" + port.FieldName()); }

private:
    std::vector<std::string>* _events;
};

TEST(NodeGraphTest, PortsListStaticOnesFirstAndFindByNameAndDirection) {
    NodeGraph graph;
    std::vector<std::string> events;
    Recorder& node = graph.AddNode<Recorder>(events);
    EXPECT_EQ(events, (std::vector<std::string>{"init"}));
    EXPECT_EQ(node.Graph(), &graph);
    node.AddOutput("a");
    node.AddDynamicOutput("d");
    // An input between the outputs shows that listing outputs filters by direction. The outputs
    // are added as a, d, b but listed as a, b, d.
    node.AddInput("in");
    node.AddOutput("b");
    std::vector<NodePort*> outputs;
    node.GetOutputs(outputs);
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0]->FieldName(), "a");
    EXPECT_EQ(outputs[1]->FieldName(), "b");
    EXPECT_EQ(outputs[2]->FieldName(), "d");
    // The vector still holds three ports here; a size of 1 afterwards shows that the call replaces
    // the contents rather than appending.
    node.GetDynamicOutputs(outputs);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(outputs[0]->IsDynamic());
    EXPECT_NE(node.GetInputPort("in"), nullptr);
    EXPECT_EQ(node.GetOutputPort("in"), nullptr);
    EXPECT_EQ(node.GetPort("none"), nullptr);
    EXPECT_FALSE(node.GetValue(*outputs[0]).has_value());
}

TEST(NodeGraphTest, ConnectionsKeepTheirOrderTellBothNodesAndGoWithTheirNode) {
    NodeGraph graph;
    std::vector<std::string> events;
    Recorder& a = graph.AddNode<Recorder>(events);
    Recorder& b = graph.AddNode<Recorder>(events);
    Recorder& c = graph.AddNode<Recorder>(events);
    a.SetName("A");
    b.SetName("B");
    c.SetName("C");
    NodePort& out = a.AddOutput("out");
    NodePort& bin = b.AddInput("in");
    NodePort& cin = c.AddInput("in");
    events.clear();
    EXPECT_TRUE(cin.Connect(out)) << "either way round";
    EXPECT_TRUE(out.Connect(bin));
    EXPECT_FALSE(out.Connect(bin)) << "already connected";
    EXPECT_FALSE(out.Connect(out));
    EXPECT_FALSE(bin.Connect(cin)) << "two inputs";
    EXPECT_EQ(out.GetConnection(0), &cin);
    EXPECT_EQ(out.GetConnection(1), &bin);
    EXPECT_EQ(out.GetConnection(2), nullptr);
    // The output's node hears of a connection first, then the input's node, even when Connect was
    // called on the input. The three refused calls leave no event.
    EXPECT_EQ(events, (std::vector<std::string>{"A +out>in", "C +out>in", "A +out>in", "B +out>in"}));

    events.clear();
    EXPECT_TRUE(out.Disconnect(cin));
    EXPECT_FALSE(out.Disconnect(cin));
    // Each node is given its own port, the output's node first; the second, refused Disconnect
    // adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"A -out", "C -in"}));
    Recorder stranger(events);
    EXPECT_FALSE(graph.RemoveNode(stranger));
    EXPECT_TRUE(graph.RemoveNode(b));
    EXPECT_EQ(out.ConnectionCount(), 0u) << "a removed node takes its connections";
    EXPECT_EQ(graph.Nodes().size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::nodegraph::test
