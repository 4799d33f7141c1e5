/*
 * Records in one log what a modular display tells its subclass, the listeners of its signals and
 * its elements while data is linked, replaced and cleared. CardDisplay logs both the hook and the
 * signal of a step, so that their order shows in a single list. CardElement logs the data handed
 * on by its parent display, which depends on whether the root has shown it.
 */
#include "tests/view/behaviours/RecordingViews.h"

#include "view/views/AModularDisplay.h"
#include "view/views/AModularDisplayElement.h"

#include "engine/core/ConstructionBatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Data compared by value: two records of one name are the same data.
struct Card {
    std::string name;
    friend bool operator==(const Card&, const Card&) = default;
};
using CardPtr = std::shared_ptr<Card>;

std::string NameOf(const CardPtr& card) { return card ? card->name : "null"; }

class CardDisplay : public AModularDisplay<CardPtr> {
public:
    explicit CardDisplay(EventLog& log) : _log(log) {
        SignalLinkedDataChanged().AddListener(Signal::Callback::Bind(this, &CardDisplay::Changed));
    }
    // Kept out of the constructor, so that a test can also run without this listener and see the
    // hook on its own.
    void ListenToWillUnlink() {
        SignalDataWillUnlink().AddListener(Signal::Callback::Bind(this, &CardDisplay::Leaving));
    }

protected:
    void OnDataWillUnlink(const CardPtr& data) override { _log.push_back("OnDataWillUnlink:" + NameOf(data)); }
    void OnDataLinked(const CardPtr& data) override { _log.push_back("OnDataLinked:" + NameOf(data)); }

private:
    using Signal = DataSignal;
    void Changed(CardPtr data) { _log.push_back("Changed:" + NameOf(data)); }
    void Leaving(CardPtr data) { _log.push_back("WillUnlink:" + NameOf(data)); }
    EventLog& _log;
};

class CardElement : public AModularDisplayElement<CardPtr> {
public:
    explicit CardElement(EventLog& log) : _log(log) {}

protected:
    void OnLinkedDataChanged(CardPtr data) override { _log.push_back("Element:" + NameOf(data)); }

private:
    EventLog& _log;
};

class ModularDisplayTest : public ViewTest {
protected:
    ModularDisplayTest() {
        root = Add<RecordingParent>("root");
        engine::ConstructionBatch batch;
        display = Object("display", root->GetSceneObject())->AddComponent<CardDisplay>(log);
    }
    CardElement* NewElement() {
        // Stays open until the function returns, so the parent field is set inside the batch.
        engine::ConstructionBatch batch;
        auto* element = Object("element", root->GetSceneObject())->AddComponent<CardElement>(log);
        element->SetParentModularDisplayField(display);
        return element;
    }
    static CardPtr Make(const std::string& name) { return std::make_shared<Card>(Card{name}); }

    RecordingParent* root = nullptr;
    CardDisplay* display = nullptr;
};

TEST_F(ModularDisplayTest, LinkingFollowsTheStepsOfNewEqualReplacedAndClearedData) {
    display->ListenToWillUnlink();
    display->LinkData(nullptr); // none over none
    display->LinkData(Make("a"));
    display->LinkData(Make("a")); // equal by value
    display->SetLinkedData(Make("b"));
    display->LinkData(nullptr);
    // Neither null over null nor the second card a, another object with the same name, adds an
    // entry. Replacing first leaves a and then links b, with the hook ahead of the signal in both
    // halves. The first link has nothing to leave, while clearing reports null as linked.
    EXPECT_EQ(log, (EventLog{"OnDataLinked:a", "Changed:a",                                       // new
                             "OnDataWillUnlink:a", "WillUnlink:a", "OnDataLinked:b", "Changed:b", // replaced
                             "OnDataWillUnlink:b", "WillUnlink:b", "OnDataLinked:null", "Changed:null"}));
    EXPECT_EQ(display->LinkedData(), nullptr);
}

TEST_F(ModularDisplayTest, TheWillUnlinkSignalIsOnlyMadeWhenAskedFor) {
    display->LinkData(Make("a"));
    display->LinkData(Make("b"));
    // Only matches from the start of an entry: OnDataWillUnlink:a is in the log but is not picked
    // up here.
    EXPECT_EQ(Only("WillUnlink"), EventLog{});
    EXPECT_EQ(Only("OnDataWillUnlink"), (EventLog{"OnDataWillUnlink:a"}));
}

TEST_F(ModularDisplayTest, AnElementReceivesTheDataWhenShownAndFollowsItOnlyWhileShown) {
    display->LinkData(Make("a"));
    CardElement* element = NewElement();
    log.clear();

    root->OnShowView(nullptr);
    display->LinkData(Make("b"));
    root->OnHideView(nullptr);
    display->LinkData(Make("c"));
    // The element gets a on being shown, though a was linked before the element existed, and then
    // b as it changes. It is hidden by the time c is linked, so c is missing.
    EXPECT_EQ(Only("Element"), (EventLog{"Element:a", "Element:b"}));
    EXPECT_EQ(element->ParentModularDisplay(), display);
}

TEST_F(ModularDisplayTest, AParentOfAnotherKindCountsAsNone) {
    CardElement* element = NewElement();
    // Replaces the display set by NewElement with a view that is not a display. The field accepts
    // it, the typed getter gives null, and showing passes nothing on, not even a null card.
    element->SetParentModularDisplayField(root);
    log.clear();
    root->OnShowView(nullptr);
    EXPECT_EQ(element->ParentModularDisplay(), nullptr);
    EXPECT_EQ(Only("Element"), EventLog{});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
