/*
 * Checks how stamps travel through a graph of trigger nodes and when the nodes recompute. A test
 * wires nodes from "out" to "in", starts an invalidation at one of them, and compares the stamps,
 * the return value and the shared event list with what it expects. The graph holds the running
 * stamp, and an invalidation takes the next one: the nodes downstream adopt it first, and only
 * then does validation run from node to node. Because wiring itself invalidates, tests that need
 * known numbers call Fresh after connecting. Refused or malformed requests are checked through the
 * captured log.
 */
#include "menus/canvasmesh/TriggerNodeGraph.h"

#include "engine/core/Log.h"
#include "platform/nodegraph/NodeGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::Vanto::EditorUtils::NodeEditor::test {
namespace QUARNIS_FILE_SCOPE {

using Events = std::vector<std::string>;

// A node with an input "in" and an output "out" that writes what happens to it into a shared list and
// recomputes by adopting its node stamp, then passes the change on.
class Probe : public TriggerNode {
public:
    // Keeps only a pointer to the list, so the list has to outlive the node.
    Probe(std::string name, Events& events) : _events(&events) {
        SetName(std::move(name));
        AddInput("in");
        AddOutput("out");
    }
    int value = 7;
    int stampChanges = 0;
    std::function<void()> onValidate;

    // The event is written before the callback and before the node recomputes, so the list shows
    // the order in which validations begin. The last step tells the outputs, which is what makes
    // the next node in a chain validate.
    bool ValidateData() override {
        _events->push_back(Name() + " validates at " + std::to_string(NodeStamp()));
        if (onValidate) onValidate();
        // The explicit string selects the overload below rather than one brought in from the base
        // class.
        UpdateData(std::string("out"));
        TriggerAllOutputs(TriggerType::NodeDataChanged);
        return true;
    }
    // Data counts as valid once its stamp has caught up with the node stamp, so adopting the stamp
    // stands in for a real computation.
    bool UpdateData(const std::string&) override {
        SetDataStamp(NodeStamp());
        return true;
    }
    using TriggerNode::UpdateData;
    std::any GetValue(const Port&) override { return value; }
    // Runs for the Custom action only. It records the stamp without adopting it, so the node keeps
    // its old one.
    void OnInputNodeStampChange(const std::string& port, int stamp) override {
        _events->push_back(Name() + " custom " + port + " " + std::to_string(stamp));
    }
    // Counts and records before handing over to the base class, so an arrival that the base class
    // then ignores is still counted.
    void OnInputTriggered(const std::string& port, TriggerType type, const std::any& param) override {
        if (type == TriggerType::NodeStampChanged) ++stampChanges;
        if (type == TriggerType::Connected) _events->push_back(Name() + " connected " + port);
        if (type == TriggerType::Disconnected) _events->push_back(Name() + " disconnected " + port);
        TriggerNode::OnInputTriggered(port, type, param);
    }

private:
    Events* _events;
};

class Source : public InputTriggerNode {
public:
    Source() {
        SetName("A");
        AddOutput("out");
    }
};

class TriggerNodeGraphTest : public ::testing::Test {
protected:
    // Declared before the graph, so it is destroyed after the graph and the nodes that point to
    // it.
    Events events;
    TriggerNodeGraph graph;

    Probe& Add(const char* name) { return graph.AddNode<Probe>(name, events); }
    static void Connect(TriggerNode& from, TriggerNode& to) {
        from.GetOutputPort("out")->Connect(*to.GetInputPort("in"));
    }
    // Back to the stamps of a graph just loaded: wiring it up invalidated it already.
    void Fresh() {
        // The graph and its nodes go back to 1 together, so the next invalidation gives 2.
        graph.NodeStateStamp = 1;
        for (const auto& node : graph.Nodes()) {
            // The unchecked cast requires that the graph holds nothing but trigger nodes.
            auto* trigger = static_cast<TriggerNode*>(node.get());
            trigger->SetNodeStamp(1);
        }
        events.clear();
    }
};

TEST_F(TriggerNodeGraphTest, AChainAdoptsTheNewStampFirstThenValidatesInTurn) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    Probe& c = Add("C");
    Connect(a, b);
    Connect(b, c);
    Fresh();
    // Runs inside A's validation, between the two phases: the stamps have spread, but B and C have
    // not validated yet.
    a.onValidate = [&] {
        EXPECT_EQ(b.NodeStamp(), 2) << "all adopt 2 before A validates";
        EXPECT_EQ(c.NodeStamp(), 2);
        EXPECT_FALSE(graph.UpdatingStamp);
    };
    EXPECT_EQ(a.InvalidateAndUpdate(), 2);
    EXPECT_EQ(events, (Events{"A validates at 2", "B validates at 2", "C validates at 2"}));
    EXPECT_EQ(graph.NodeStateStamp, 2);
    EXPECT_TRUE(c.IsDataValid());
}

TEST_F(TriggerNodeGraphTest, InADiamondTheLastNodeAdoptsTheStampOnce) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    Probe& c = Add("C");
    Probe& d = Add("D");
    Connect(a, b);
    Connect(a, c);
    Connect(b, d);
    Connect(c, d);
    Fresh();
    // Fresh resets stamps and events but not this counter, which has been running since the node
    // was made.
    d.stampChanges = 0;
    // Sets a chosen stamp directly instead of asking the graph for the next one. D gets 5 through
    // B and again through C, and by the second time it already stands at 5.
    a.SetNodeStampAndPropagate(5);
    EXPECT_EQ(d.NodeStamp(), 5);
    EXPECT_EQ(d.stampChanges, 2) << "reached twice";
    EXPECT_TRUE(events.empty()) << "the second arrival stops at D: nothing propagates or validates";
}

TEST_F(TriggerNodeGraphTest, TheStampChangeActionDecidesWhatAnArrivingStampDoes) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    Probe& c = Add("C");
    Connect(a, b);
    Connect(b, c);
    Fresh();
    b.SetStampChangeAction(StampChangeAction::DoNotPropagate);
    a.SetNodeStampAndPropagate(3);
    EXPECT_EQ(b.NodeStamp(), 3);
    EXPECT_EQ(c.NodeStamp(), 1) << "stopped at B";

    // Under Custom the hook replaces the default handling: B is told of 4 but stays at the 3 it
    // adopted before.
    b.SetStampChangeAction(StampChangeAction::Custom);
    a.SetNodeStampAndPropagate(4);
    EXPECT_EQ(events, (Events{"B custom in 4"}));
    EXPECT_EQ(b.NodeStamp(), 3) << "the custom hook decides; this one adopts nothing";

    // A value outside the handled actions ends in an exception as soon as a new stamp arrives, not
    // when it is set.
    b.SetStampChangeAction(static_cast<StampChangeAction>(9));
    EXPECT_THROW(a.SetNodeStampAndPropagate(6), std::out_of_range);
}

TEST_F(TriggerNodeGraphTest, AStampWithoutAnIntIsAWarningAndChangesNothing) {
    Probe& a = Add("A");
    engine::LogCapture log;
    // The parameter holds a string instead of an int. A has no connection here, so the trigger is
    // delivered by hand.
    a.OnInputTriggered("in", TriggerType::NodeStampChanged, std::string("2"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "[TriggerNode] Trigger of type NodeStampChanged from port 'in' does not have NodeStamp in param");
    EXPECT_EQ(a.NodeStamp(), 1);
}

// Starts an invalidation of its own when a stamp reaches it.
class Reentrant : public Probe {
public:
    using Probe::Probe;
    // Starts at a value that is neither a new stamp nor the refusal, so -1 proves that the hook
    // ran and was turned away.
    int inner = 0;
    void OnInputNodeStampChange(const std::string&, int) override { inner = InvalidateAndUpdate(); }
};

TEST_F(TriggerNodeGraphTest, AnInvalidationFromInsideAPropagationIsRefused) {
    Probe& a = Add("A");
    Reentrant& b = graph.AddNode<Reentrant>("B", events);
    Connect(a, b);
    Fresh();
    b.SetStampChangeAction(StampChangeAction::Custom);
    engine::LogCapture log;
    // A's stamp 2 reaches B while the graph is still spreading it, and B's hook asks for another.
    // The inner call is refused with one log entry, while the outer one finishes normally.
    EXPECT_EQ(a.InvalidateAndUpdate(), 2);
    EXPECT_EQ(b.inner, -1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "[TriggerNodeGraph] Stamp is currently being updated - new stamp can be "
                                        "created after previous update ends! (in InvalidateAndUpdate)");
    // The refused request used up no stamp, so the next one is 3 rather than 4.
    EXPECT_EQ(graph.ClearAndInvalidateAll(), 3) << "not busy any more";
}

TEST_F(TriggerNodeGraphTest, AnUnconnectedInputGivesTheFallbackAndInvalidStamps) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    int value = 0;
    // Without a source the fallback is handed out, and the stamps 0 and -1 differ, so they can't
    // pass for valid data.
    const Stamps none = b.TryGetValidInputValue("in", value, 42);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(none.Node, 0);
    EXPECT_EQ(none.Data, -1);
    EXPECT_FALSE(none.IsValid());

    Connect(a, b);
    a.value = 9;
    const Stamps got = b.TryGetValidInputValue("in", value, 42);
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(got.IsValid()) << "the source recomputed first";
    std::string wrongType = "x";
    // The source delivers an int, so a string can't be read from it. The fallback is for an
    // unconnected input only, hence the empty string and not "fallback".
    b.TryGetValidInputValue("in", wrongType, std::string("fallback"));
    EXPECT_EQ(wrongType, "") << "not a string: the type's default";
}

TEST_F(TriggerNodeGraphTest, ClearAndInvalidateAllLeavesEveryNodeAtTheNewStampWithDataInvalid) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    Probe& c = Add("C");
    Connect(a, b);
    // Makes the data valid first, otherwise finding it invalid after the clearing would prove
    // nothing. C has no connection and must be reached all the same.
    graph.UpdateAllNodes();
    const int stamp = graph.ClearAndInvalidateAll();
    EXPECT_EQ(stamp, graph.NodeStateStamp);
    for (const Probe* p : {&a, &b, &c}) {
        EXPECT_EQ(p->NodeStamp(), stamp);
        EXPECT_FALSE(p->IsDataValid());
    }
    graph.UpdateAllNodes();
    EXPECT_TRUE(c.IsDataValid());
}

TEST_F(TriggerNodeGraphTest, ConnectionsToAnInputInvalidateOncePerConnectionAndRemovalsOnce) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    Probe& c = Add("C");
    Connect(a, c);
    // No Fresh here: the graph starts at 1, and the first connection makes it 2. The second
    // connection invalidates once for each of the two now present, 2 to 4, and the removal adds
    // one, giving 5.
    EXPECT_EQ(graph.NodeStateStamp, 2);
    Connect(b, c);
    EXPECT_EQ(graph.NodeStateStamp, 4) << "C's input has two connections now: two invalidations";
    EXPECT_EQ(std::count(events.begin(), events.end(), "C connected in"), 2);
    events.clear();
    b.GetOutputPort("out")->Disconnect(*c.GetInputPort("in"));
    EXPECT_EQ(graph.NodeStateStamp, 5);
    EXPECT_EQ(events.front(), "C disconnected in");
    EXPECT_EQ(a.NodeStamp(), 1) << "output-side changes do nothing";
}

TEST_F(TriggerNodeGraphTest, InvalidatingSeveralNodesGivesOneStampAndThenValidatesThemInOrder) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    Fresh();
    // B stands before A, against the order of creation, so the events show that the given order
    // counts.
    TriggerNode* nodes[] = {&b, &a};
    // This call only stamps. The one further down also validates, and both nodes share its single
    // new stamp 3.
    EXPECT_EQ(graph.InvalidateNodes(nodes), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(graph.InvalidateAndTriggerNodes(nodes), 3);
    EXPECT_EQ(events, (Events{"B validates at 3", "A validates at 3"}));
}

TEST_F(TriggerNodeGraphTest, AnInputNodeAdoptsItsStampAndTellsItsOutputs) {
    Source& a = graph.AddNode<Source>();
    Probe& b = Add("B");
    a.GetOutputPort("out")->Connect(*b.GetInputPort("in"));
    // Drops what the connection wrote, so only the invalidation below is compared.
    events.clear();
    const int stamp = a.InvalidateAndUpdate();
    EXPECT_EQ(stamp, 3) << "the connection made 2";
    EXPECT_TRUE(a.IsDataValid());
    EXPECT_EQ(events, (Events{"B validates at 3"}));
}

TEST(TriggerNodeOutsideATriggerGraphTest, InvalidatingIsAnErrorAndMinusOne) {
    // An ordinary graph has no running stamp to draw from, so the node logs an error and returns
    // -1.
    platform::nodegraph::NodeGraph plain;
    Events events;
    Probe& a = plain.AddNode<Probe>("A", events);
    engine::LogCapture log;
    EXPECT_EQ(a.InvalidateAndUpdate(), -1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "[TriggerNode] graph is not TriggerNodeGraph! (in InvalidateAndUpdate)");
    EXPECT_EQ(a.CastTriggerNodeGraph(), nullptr);
}

TEST_F(TriggerNodeGraphTest, DataChangedCarriesThePortsStampsUnlessGivenAParameter) {
    Probe& a = Add("A");
    struct Catch : Probe {
        using Probe::Probe;
        std::any last;
        // Keeps the parameter for inspection and does nothing else with the change.
        void OnInputDataChange(const std::string&, const std::any& param) override { last = param; }
    };
    Catch& b = graph.AddNode<Catch>("B", events);
    Connect(a, b);
    a.TriggerOutputDataChanged("out");
    const auto* stamps = std::any_cast<Stamps>(&b.last);
    ASSERT_NE(stamps, nullptr);
    EXPECT_EQ(stamps->Node, a.NodeStamp());
    a.TriggerOutputDataChanged("out", std::any(5));
    EXPECT_EQ(std::any_cast<int>(b.last), 5);
    // The earlier 5 must still be there, which shows that an unknown port name sends nothing to B.
    a.TriggerOutputDataChanged("missing", std::any(6));
    EXPECT_EQ(std::any_cast<int>(b.last), 5) << "no such output: nothing";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::EditorUtils::NodeEditor::test
