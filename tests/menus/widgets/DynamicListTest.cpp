/*
 * Checks lists that create items from a template on demand, and the button list that turns an
 * item's tap or hold into signals carrying the item or its index. The fixture supplies an item
 * template and a parent, and each test builds its own lists from them. Reading an index can create
 * items, so tests check the count after each access. The item type lets a test fire taps itself,
 * with no input or UI involved.
 */
#include "menus/widgets/DynamicButtonList.h"
#include "menus/widgets/DynamicSceneObjectList.h"
#include "menus/widgets/IClickableComponent.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis::test {

// A list item whose taps a test fires.
class DynamicListTapItem : public engine::ScriptBehaviour, public IClickableComponent {
public:
    ClickSignal& OnClicked() override { return clicked; }
    ClickSignal& OnHold() override { return held; }
    // The item passes itself as the sender, and that pointer is what the list looks up to find the
    // index.
    void Tap() { clicked.Dispatch(this, {}); }
    void Hold() { held.Dispatch(this, {}); }

    ClickSignal clicked;
    ClickSignal held;

    template <class V>
    void Fields(V&) {}
};
ENGINE_REGISTER_TYPE(DynamicListTapItem, "Tests.DynamicListTapItem", "Tests", engine::ScriptBehaviour);

namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class DynamicListTest : public engine::test::EngineTest {
public:
    DynamicListTest() {
        itemTemplate = SceneObject::Create("Item");
        itemTemplate->AddComponent<DynamicListTapItem>();
        parent = SceneObject::Create("Parent");
    }
    std::size_t ActiveCount(const std::vector<DynamicListTapItem*>& items) const {
        std::size_t n = 0;
        // Looks at the item's own flag, so the state of its parent does not matter.
        for (const DynamicListTapItem* item : items) n += item->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    }

    SceneObject* itemTemplate = nullptr;
    SceneObject* parent = nullptr;
};

TEST_F(DynamicListTest, ReadingAnIndexMakesEveryMissingInstanceUpToItAndANegativeOneMakesNone) {
    DynamicSceneObjectList<DynamicListTapItem> list(itemTemplate, parent->GetTransform());
    EXPECT_EQ(list.GetObjectAt(-1), nullptr);
    EXPECT_EQ(list.Count(), 0u);
    // Index 3 on an empty list creates items 0 to 3, not just the one asked for, so positions in
    // the list have no gaps.
    DynamicListTapItem* fourth = list.GetObjectAt(3);
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(fourth, list.Controllers()[3]);
    EXPECT_EQ(fourth->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(list[1], list.Controllers()[1]);
    EXPECT_EQ(list.Count(), 4u);
}

TEST_F(DynamicListTest, ActivatingByCountMakesMissingItemsOnlyWhenAskedAndDeactivatingTouchesTheRest) {
    // Items copied from an inactive template start out inactive, so any active one below was
    // switched on by the list.
    itemTemplate->SetActive(false);
    DynamicSceneObjectList<DynamicListTapItem> list(itemTemplate, parent->GetTransform());
    list.ActivateFirstXItems(3, false);
    EXPECT_EQ(list.Count(), 0u);
    list.GetObjectAt(1);
    EXPECT_EQ(ActiveCount(list.Controllers()), 0u);
    // Five are asked for but only two exist. Without leave to create more, the call activates
    // those two and stops.
    list.ActivateFirstXItems(5, false);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(ActiveCount(list.Controllers()), 2u);
    list.ActivateFirstXItems(5, true);
    EXPECT_EQ(list.Count(), 5u);
    EXPECT_EQ(ActiveCount(list.Controllers()), 5u);

    // The argument is the first index to switch off, so items 0 and 1 stay active and 2 to 4 do
    // not.
    list.DeactivateRest(2);
    // This refers to the list's own storage. It stays valid here because nothing below adds an
    // item.
    const std::vector<DynamicListTapItem*>& items = list.Controllers();
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(items[i]->GetSceneObject()->ActiveSelf(), i < 2) << i;
    std::vector<DynamicListTapItem*> rest;
    list.CallOnRest(3, [&rest](DynamicListTapItem* item) { rest.push_back(item); });
    EXPECT_EQ(rest, (std::vector<DynamicListTapItem*>{items[3], items[4]}));
    list.ActivateAll();
    EXPECT_EQ(ActiveCount(items), 5u);
}

TEST_F(DynamicListTest, ATemplateWithoutTheItemTypeThrowsAndAppendsNothing) {
    SceneObject* bare = SceneObject::Create("Bare");
    DynamicSceneObjectList<DynamicListTapItem> list(bare, parent->GetTransform());
    EXPECT_THROW(list.GetObjectAt(0), std::runtime_error);
    // The failed item must not stay behind in the list, or later indices would be shifted by a
    // broken entry.
    EXPECT_EQ(list.Count(), 0u);
    DynamicSceneObjectList<DynamicListTapItem> none;
    // A list with no template at all throws a different type from one whose template lacks the
    // component. Neither type derives from the other, so a caller can tell them apart.
    EXPECT_THROW(none.GetObjectAt(0), std::logic_error);
}

TEST_F(DynamicListTest, ATapDispatchesTheItemAndItsIndexAndAnUnknownSenderThrows) {
    DynamicButtonList<DynamicListTapItem> list(itemTemplate, parent->GetTransform());
    std::vector<DynamicListTapItem*> clicked;
    std::vector<int> indices;
    std::vector<int> held;
    // The listeners are added while the list is still empty, so items created later must be
    // connected as they are made.
    list.OnButtonClicked().AddListener(DynamicButtonList<DynamicListTapItem>::ItemSignal::Callback::FromLambda(
        [&](DynamicListTapItem* item, ClickEventArgs) { clicked.push_back(item); }));
    list.OnButtonClickedIndex().AddListener(DynamicButtonList<DynamicListTapItem>::IndexSignal::Callback::FromLambda(
        [&](int index, ClickEventArgs) { indices.push_back(index); }));
    list.OnButtonHoldIndex().AddListener(DynamicButtonList<DynamicListTapItem>::IndexSignal::Callback::FromLambda(
        [&](int index, ClickEventArgs) { held.push_back(index); }));
    DynamicListTapItem* third = list.GetObjectAt(2);
    third->Tap();
    list[0]->Hold();
    EXPECT_EQ(clicked, (std::vector<DynamicListTapItem*>{third}));
    EXPECT_EQ(indices, (std::vector<int>{2}));
    EXPECT_EQ(held, (std::vector<int>{0}));

    // An item the list did not make, wired to the same handler as the list's items.
    DynamicButtonList<DynamicListTapItem> other(itemTemplate, parent->GetTransform());
    other.OnButtonClickedIndex();
    other.OnButtonHoldIndex();
    DynamicListTapItem* stranger = other.GetObjectAt(0);
    try {
        // The signal belongs to the list's own item, so the list's handler runs, but the sender it
        // receives is not among its items.
        list.GetObjectAt(0)->OnClicked().Dispatch(stranger, {});
        // Reaching this line means nothing was thrown. FAIL leaves the test at once, so the hold
        // check below is then skipped.
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Clicked button not found");
    }
    try {
        list.GetObjectAt(0)->OnHold().Dispatch(stranger, {});
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Held button not found");
    }
}

TEST_F(DynamicListTest, AfterDisposeTapsDispatchNothingAndTheListIsEmpty) {
    // The list is held by pointer so that the test can destroy it while its items live on.
    auto list = std::make_unique<DynamicButtonList<DynamicListTapItem>>(itemTemplate, parent->GetTransform());
    int taps = 0;
    list->OnButtonClicked().AddListener(DynamicButtonList<DynamicListTapItem>::ItemSignal::Callback::FromLambda(
        [&taps](DynamicListTapItem*, ClickEventArgs) { ++taps; }));
    DynamicListTapItem* item = list->GetObjectAt(1);
    list->Dispose();
    EXPECT_EQ(list->Count(), 0u);
    EXPECT_EQ(list->Template, nullptr);
    item->Tap();
    EXPECT_EQ(taps, 0);
    // Dispose has to disconnect from each item, not just forget it, because the items are not
    // destroyed with the list.
    EXPECT_EQ(item->clicked.ListenerCount(), 0u);
    EXPECT_FALSE(item->IsDestroyed());
    list.reset();
    // The list no longer exists here; a handler left on the item would call into freed memory.
    item->Tap();
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
