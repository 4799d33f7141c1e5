/*
 * Tests how the shop page orders and shows its sections, and how a tab request becomes a scroll.
 * For the order, Remote puts JSON text into the registered table, FinishWithoutFetch ends the
 * fetch and NewPage activates a page. The sequence of the last two decides whether the list is
 * applied or just kept as late. For scrolling, a recording scroller holds each completion until
 * End is called, so a test can look at the state between a request and its end.
 */
#include "meta/shop/IAutoScroller.h"
#include "meta/shop/ShopTabRectPair.h"
#include "meta/shop/ShopTabScroller.h"
#include "meta/shop/ShopTabViewItem.h"
#include "meta/shop/ShopTabsViewController.h"

#include "tests/persistence/conditions/FixedCondition.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/hub/ShopTab.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Holds the remote table and the root view that the pages hang under. The scroller tests derive
// from it as well and so start from the same registry and game object.
class ShopTabsTest : public engine::test::EngineTest {
protected:
    ShopTabsTest() {
        // The registry is emptied before the table goes in. The other way round, the table would
        // be gone again.
        GlobalData::UseEmptyRegistry();
        GlobalData::RegisterData(table);
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        root = engine::SceneObject::Create("Shop")->AddComponent<ParentViewBehaviour>();
    }

    // The page with a section per id, in that designed order, under the root; the remote list is
    // asked under "shop_order".
    ShopTabsViewController* NewPage(const std::vector<std::string>& ids) {
        engine::SceneObject* page = engine::SceneObject::Create("Page");
        page->GetTransform()->SetParent(root->GetTransform());
        // The page stays inactive while its remote id and tabs are filled in. Activation below is
        // the point at which the controller orders its sections, so everything it reads must be
        // set by then.
        page->SetActive(false);
        auto* controller = page->AddComponent<ShopTabsViewController>();
        controller->currencyPacksRemoteUpdater.RemoteId = "shop_order";
        for (const std::string& id : ids) {
            engine::SceneObject* object = engine::SceneObject::Create(id);
            object->GetTransform()->SetParent(page->GetTransform());
            auto* item = object->AddComponent<ShopTabViewItem>();
            item->tabID = id;
            controller->tabs.emplace_back(item);
        }
        page->SetActive(true);
        return controller;
    }
    static std::vector<std::string> Order(const ShopTabsViewController* controller) {
        std::vector<std::string> ids;
        // An empty tab reference becomes "-", so it shows up as a mismatch in the comparison
        // instead of being dereferenced.
        for (const auto& tab : controller->tabs) ids.push_back(tab.Get() ? tab->TabID() : "-");
        return ids;
    }
    // Reads the order from the scene's children, independently of the controller's tabs list.
    // Tests compare both, since reordering one does not prove that the other followed.
    static std::vector<std::string> Siblings(const ShopTabsViewController* controller) {
        std::vector<std::string> names;
        const engine::Transform* page = controller->GetTransform();
        for (std::size_t i = 0; i < page->ChildCount(); ++i)
            names.push_back(page->GetChild(i)->GetSceneObject()->Name());
        return names;
    }
    // Replaces the whole table with a single entry. The value is JSON text, so malformed or
    // unexpected shapes can be tried too.
    void Remote(std::string value) { table->DefaultValues = {{"shop_order", std::move(value)}}; }

    std::shared_ptr<RemoteConfigGlobalData> table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    ParentViewBehaviour* root = nullptr;
};

TEST_F(ShopTabsTest, TheRemoteOrderPutsItsKnownSectionsFirstAndTheSceneFollows) {
    using Ids = std::vector<std::string>;
    // In the first case C is taken, X matches no section, A is taken and the unlisted B follows,
    // giving C, A, B. In the second, B is taken twice and then A and C follow, giving four entries
    // for three sections. An empty list, an object and an absent value all leave the designed
    // order.
    const struct {
        const char* what;
        std::string remote;
        Ids expected;
    } cases[] = {
        {"known ids first, unknown ignored", R"(["C","X","A"])", {"C", "A", "B"}},
        {"an id listed twice is taken twice", R"(["B","B"])", {"B", "B", "A", "C"}},
        {"empty list", "[]", {"A", "B", "C"}},
        {"not a list", R"({"C":1})", {"A", "B", "C"}},
        {"no value", "", {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the entry of the case before. An empty remote string then means that no entry
        // exists, not that an empty text is stored.
        table->DefaultValues.clear();
        if (!c.remote.empty()) Remote(c.remote);
        RemoteConfigFetcher::FinishWithoutFetch();
        ShopTabsViewController* page = NewPage({"A", "B", "C"});
        EXPECT_EQ(Order(page), c.expected);
        // The duplicate case lists four entries while the page has three child objects, so the
        // scene order cannot equal it and is not compared.
        if (c.expected.size() == 3) {
            EXPECT_EQ(Siblings(page), c.expected);
        }
        // The fetch ended before the page was built, so no list can count as late.
        EXPECT_FALSE(page->LateRemoteOrder().has_value());
    }
}

TEST_F(ShopTabsTest, ARemoteOrderThatArrivesAfterThePageWasOrderedIsKeptButNeverApplied) {
    Remote(R"(["C","A"])");
    // The page is built before the fetch finishes, the reverse of the previous test, so it settles
    // on its designed order.
    ShopTabsViewController* page = NewPage({"A", "B", "C"});
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(Order(page), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Siblings(page), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_TRUE(page->LateRemoteOrder().has_value());
    // The late list is kept as it was sent: it holds just C and A, without the remaining section B
    // merged in.
    EXPECT_EQ(*page->LateRemoteOrder(), (std::vector<std::string>{"C", "A"}));
}

TEST_F(ShopTabsTest, EveryShowSwitchesSectionsByTheirConditions) {
    RemoteConfigFetcher::FinishWithoutFetch();
    ShopTabsViewController* page = NewPage({"A", "B", "C"});
    auto hideA = std::make_shared<FixedCondition>(false);
    auto showB = std::make_shared<FixedCondition>(true);
    page->tabs[0]->visibleCondition = hideA;
    page->tabs[1]->visibleCondition = showB;
    // B is switched off by hand so that the show has to turn it on. A starts active and must be
    // turned off, and C has no condition and must stay on.
    page->tabs[1]->GetSceneObject()->SetActive(false);
    // The event goes to the root view. The page is affected because NewPage placed it under that
    // root.
    root->OnShowView(nullptr);
    EXPECT_FALSE(page->tabs[0]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(page->tabs[1]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(page->tabs[2]->GetSceneObject()->ActiveSelf());

    root->OnHideView(nullptr);
    // Both answers are flipped between two shows, which proves that the conditions are asked again
    // on each show and not remembered from the first.
    hideA->value = true;
    showB->value = false;
    root->OnShowView(nullptr);
    EXPECT_TRUE(page->tabs[0]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(page->tabs[1]->GetSceneObject()->ActiveSelf());
}

// Records every scroll it is asked for and ends it when told.
class RecordingScroller : public engine::ScriptBehaviour, public IAutoScroller {
public:
    // One recorded request. The target is null for everything but "to", since the other requests
    // have no rectangle.
    struct Call {
        std::string what;
        const engine::RectTransform* target;
        bool immediate;
    };
    void ScrollTo(const engine::RectTransform* target, bool immediate, Callback completed) override {
        calls.push_back({"to", target, immediate});
        // The completion is stored, not run. A new scroll replaces the stored one, so a test calls
        // End before the next request if it wants the earlier completion to run.
        pending = std::move(completed);
    }
    void ScrollToTop(bool immediate, Callback completed) override {
        calls.push_back({"top", nullptr, immediate});
        pending = std::move(completed);
    }
    void ScrollToBottom(bool immediate, Callback completed) override {
        calls.push_back({"bottom", nullptr, immediate});
        pending = std::move(completed);
    }
    // Just records the request; the stored completion is neither run nor dropped.
    void CancelScroll() override { calls.push_back({"cancel", nullptr, false}); }
    // Plays the end of a scroll. The completion stays stored afterwards, so a second call without
    // a new scroll would run it again.
    void End() {
        if (pending) pending();
    }

    std::vector<Call> calls;
    Callback pending;
};

class ShopTabScrollerTest : public ShopTabsTest {
protected:
    ShopTabScrollerTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Scroller");
        recorder = object->AddComponent<RecordingScroller>();
        scroller = object->AddComponent<ShopTabScroller>();
        // The scroller under test reaches the recorder through this field, which one test sets to
        // null to cover a scroller without a target.
        scroller->autoScroller = recorder;
    }
    engine::RectTransform* NewRect(const std::string& name) {
        return engine::SceneObject::CreateWith<engine::RectTransform>(name)->GetComponent<engine::RectTransform>();
    }
    // Captures the label by value because the action may run long after this call has returned.
    // The ended list thus shows which completions ran and in what order.
    IShopTabScroller::Action Note(const std::string& what) {
        return IShopTabScroller::Action::FromLambda([this, what] { ended.push_back(what); });
    }

    RecordingScroller* recorder = nullptr;
    ShopTabScroller* scroller = nullptr;
    std::vector<std::string> ended;
};

TEST_F(ShopTabScrollerTest, ATabScrollsToItsFirstRectangleAndTheCompletionRunsWhenTheScrollEnds) {
    engine::RectTransform* chests = NewRect("Chests");
    engine::RectTransform* coins = NewRect("Coins");
    ShopTabRectPair first(ShopTab::Chests);
    first.rect = chests;
    ShopTabRectPair second(ShopTab::Chests);
    second.rect = coins;
    // Both pairs carry the Chests tab, so the lookup must return the first. The rectangle named
    // "Coins" is also filed under Chests, which is why asking for the Coins tab below gives null:
    // the pair's tab counts, not the object's name.
    scroller->tabs = {first, second};
    EXPECT_EQ(scroller->GetRect(ShopTab::Chests), chests);
    EXPECT_EQ(scroller->GetRect(ShopTab::Coins), nullptr);

    for (const bool immediate : {true, false}) {
        scroller->ScrollToTab(ShopTab::Chests, immediate, Note("chests"));
        ASSERT_FALSE(recorder->calls.empty());
        EXPECT_EQ(recorder->calls.back().what, "to");
        EXPECT_EQ(recorder->calls.back().target, chests);
        EXPECT_EQ(recorder->calls.back().immediate, immediate);
        // The scroll has been requested but not ended, so a completion noted here would have run
        // too early.
        EXPECT_TRUE(ended.empty());
        recorder->End();
        EXPECT_EQ(ended, std::vector<std::string>{"chests"});
        ended.clear();
    }
    scroller->ScrollToTop(true, Note("top"));
    recorder->End();
    scroller->ScrollToBottom(false, Note("bottom"));
    recorder->End();
    scroller->CancelScroll();
    // The loop made calls 0 and 1, followed by top at 2, bottom at 3 and cancel at 4.
    ASSERT_EQ(recorder->calls.size(), 5u);
    EXPECT_EQ(recorder->calls[2].what, "top");
    EXPECT_EQ(recorder->calls[3].what, "bottom");
    EXPECT_FALSE(recorder->calls[3].immediate);
    EXPECT_EQ(recorder->calls[4].what, "cancel");
    EXPECT_EQ(ended, (std::vector<std::string>{"top", "bottom"}));
}

TEST_F(ShopTabScrollerTest, ATabWithoutARectangleEndsAtOnceWithAWarningNamingIt) {
    ShopTabRectPair gone(ShopTab::Diamonds);
    scroller->tabs = {gone};
    // The capture has to exist before the requests whose warnings are checked below.
    engine::LogCapture log;
    // Premium has no pair at all, while Diamonds has a pair without a rectangle. Both must
    // complete at once, in the order asked, without reaching the recorder.
    scroller->ScrollToTab(ShopTab::Premium, false, Note("premium"));
    scroller->ScrollToTab(ShopTab::Diamonds, true, Note("diamonds"));
    EXPECT_EQ(ended, (std::vector<std::string>{"premium", "diamonds"}));
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_TRUE(log.Contains("[ShopTabScroller] No rectangle for the tab Premium"));
    EXPECT_TRUE(log.Contains("[ShopTabScroller] No rectangle for the tab Diamonds"));

    scroller->tabs = {ShopTabRectPair(ShopTab::Coins)};
    scroller->tabs[0].rect = NewRect("Coins");
    scroller->autoScroller = nullptr;
    // The rectangle exists this time and the auto scroller is what is absent. The completion still
    // has to run, or a caller waiting for it would never continue.
    scroller->ScrollToTab(ShopTab::Coins, false, Note("no scroller"));
    EXPECT_EQ(ended.back(), "no scroller");
    EXPECT_TRUE(log.Contains("[ShopTabScroller] No auto scroller"));
}

TEST_F(ShopTabScrollerTest, PairsAreEqualByTabHashToItsNumberAndPrintAsItsName) {
    ShopTabRectPair withRect(ShopTab::AdvertisingShop);
    withRect.rect = NewRect("Corner");
    const ShopTabRectPair plain(ShopTab::AdvertisingShop);
    EXPECT_TRUE(withRect == plain);
    EXPECT_FALSE(plain == ShopTabRectPair(ShopTab::Premium));
    // The hash is the tab's number, and the rectangle takes no part in it. Pairs that compare
    // equal must hash alike, which is why the set below keeps one entry for the two pairs.
    EXPECT_EQ(std::hash<ShopTabRectPair>()(plain), 6u);
    EXPECT_EQ(plain.ToString(), "AdvertisingShop");
    EXPECT_EQ(ShopTabRectPair(ShopTab::ChapterPacks).ToString(), "ChapterPacks");
    std::unordered_set<ShopTabRectPair> set{withRect, plain};
    EXPECT_EQ(set.size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
