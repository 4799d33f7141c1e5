// The reward bar: markers built from the templates, sorted and placed along the fill image, their
// backgrounds moved behind; a fill lights the markers it passes in order and names the last one it
// reaches, and a full fill always reaches the last marker.
#include "menus/widgets/RewardsFillTween.h"
#include "menus/widgets/RewardIconMarker.h"

#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/engine/ui/UiTest.h"

#include "economy/records/IRewardInstance.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

using Prize = TestLeaf;

// Sets up a 400-wide bar whose fill image starts at x = 100 and is 200 wide, so a marker at value
// v belongs at 100 + 200 × v. Both signals are recorded by the tags of their rewards.
class RewardsFillTweenTest : public engine::test::UiTest {
protected:
    RewardsFillTweenTest() {
        SceneObject* canvas = NewCanvas("Canvas")->GetSceneObject();
        SceneObject* object = Place(NewUiObject("Bar", canvas), {0, 0, 400, 40});
        // The bar stays inactive until its containers and templates are set, so its activation
        // finds them all.
        object->SetActive(false);
        fillImage = NewImage("Fill", object, {100, 0, 200, 20});
        // A leftover amount, so that the first test can tell that the bar empties itself when it
        // starts.
        fillImage->SetFillAmount(0.7f);
        background = RectOf(NewUiObject("Backgrounds", object));
        foreground = RectOf(NewUiObject("Markers", object));
        bar = object->AddComponent<RewardsFillTween>();
        bar->progressFill = fillImage;
        bar->startDelay = 0.0f;
        bar->tweenTime = 1.0f;
        bar->backgroundContainer = background;
        bar->foregroundContainer = foreground;
        bar->itemTemplate = Marker("Normal");
        bar->finalItemTemplate = Marker("Final");
        object->SetActive(true);
        // The casts to Prize in both listeners are unchecked, so the rewards given to this bar
        // must all be made as Prize.
        bar->OnUpdateItem.AddListener(Signal::Callback::FromLambda(
            [this](const RewardFillItem& item) { updated.push_back(static_cast<Prize*>(item.Reward.get())->tag); }));
        bar->OnLastFilledItemReached.AddListener(Signal::Callback::FromLambda([this](const RewardFillItem& item) {
            lastReached.push_back(static_cast<Prize*>(item.Reward.get())->tag);
        }));
    }
    using Signal = base::signals::Signal<const RewardFillItem&>;

    // Makes an inactive template with no parent. The bar clones it, which is why the row's names
    // end in "(Clone)".
    static RewardIconMarker* Marker(const std::string& name) {
        SceneObject* object = NewUiObject(name);
        object->SetActive(false);
        auto* marker = object->AddComponent<RewardIconMarker>();
        marker->icon = NewImage("Icon", object, {0, 0, 10, 10});
        marker->background = RectOf(NewUiObject("Background", object));
        return marker;
    }
    // Makes a new reward on each call, so two items with the same value and tag are still
    // different rewards.
    static RewardFillItem Item(float value, const std::string& tag) {
        return RewardFillItem{value, std::make_shared<Prize>(tag)};
    }
    std::vector<std::string> MarkerNames() const {
        std::vector<std::string> names;
        for (const auto& marker : bar->Markers()) names.push_back(marker->GetSceneObject()->Name());
        return names;
    }
    // Follows the order of the markers, which is by ascending value and not the order in which the
    // items were given.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& marker : bar->Markers()) lit.push_back(marker->WasUpdated());
        return lit;
    }

    engine::Image* fillImage = nullptr;
    engine::RectTransform* background = nullptr;
    engine::RectTransform* foreground = nullptr;
    RewardsFillTween* bar = nullptr;
    std::vector<std::string> updated;
    std::vector<std::string> lastReached;
};

TEST_F(RewardsFillTweenTest, MarkersAreSortedPlacedAlongTheFillAndTheFinalTemplateEndsTheRow) {
    EXPECT_FLOAT_EQ(fillImage->FillAmount(), 0.0f) << "the bar starts empty";
    // Gives the last marker the final template, whatever its value is.
    bar->differentFinalItem = true;
    const std::vector<std::pair<float, std::string>> data = {{0.5f, "b"}, {0.2f, "a"}, {0.5f, "c"}, {1.0f, "d"}};
    // This form takes a list of any element type and a function that turns an element into its
    // value and reward.
    bar->InitializeRewards<std::pair<float, std::string>>(data, [](const std::pair<float, std::string>& element) {
        return std::make_pair(element.first, std::shared_ptr<IRewardInstance>(std::make_shared<Prize>(element.second)));
    });
    std::vector<std::string> order;
    for (const RewardFillItem& item : bar->SortedRewards())
        order.push_back(static_cast<Prize*>(item.Reward.get())->tag);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"})) << "equal values keep their order";
    EXPECT_EQ(MarkerNames(),
              (std::vector<std::string>{"Normal(Clone)", "Normal(Clone)", "Normal(Clone)", "Final(Clone)"}));
    ASSERT_EQ(foreground->ChildCount(), 4u);
    // Each marker brings one background, so four markers have to leave four children in this
    // container.
    EXPECT_EQ(background->ChildCount(), 4u) << "every marker's background moved behind the row";

    // The fill image spans x 100..300 at y 0..20.
    const engine::Vector3 middle = bar->GetWorldFillPosition(0.5f);
    // Half of the 200 width past the left edge is 100 + 100 = 200, and y is the middle of the
    // image's height.
    EXPECT_FLOAT_EQ(middle.x, 200.0f);
    EXPECT_FLOAT_EQ(middle.y, 10.0f);
    // The smallest value is 0.2, which gives 100 + 0.2 × 200 = 140.
    EXPECT_FLOAT_EQ(bar->Markers()[0]->GetTransform()->Position().x, 140.0f);
    EXPECT_FLOAT_EQ(bar->Markers()[3]->GetTransform()->Position().x, 300.0f);
    EXPECT_EQ(bar->GetControllerForItem(bar->SortedRewards()[1]), bar->Markers()[1].Get());
    // Shares its value with two items in the row, yet finds no marker: the value alone does not
    // identify an item.
    EXPECT_EQ(bar->GetControllerForItem(Item(0.5f, "elsewhere")), nullptr);

    // Without the flag every marker is a normal one; a new list replaces the row.
    bar->differentFinalItem = false;
    bar->InitializeRewards({Item(0.3f, "x"), Item(0.9f, "y")});
    // The counts are read after a frame, which gives the replaced markers time to be destroyed.
    driver.Step();
    EXPECT_EQ(MarkerNames(), (std::vector<std::string>{"Normal(Clone)", "Normal(Clone)"}));
    EXPECT_EQ(foreground->ChildCount(), 2u);
    EXPECT_EQ(background->ChildCount(), 2u);
    // An empty list keeps the row.
    bar->InitializeRewards(std::vector<RewardFillItem>{});
    // The frame is run here too, so a removal that was merely postponed would show in the count.
    driver.Step();
    EXPECT_EQ(foreground->ChildCount(), 2u);
}

TEST_F(RewardsFillTweenTest, AFillLightsThePassedMarkersInOrderAndNamesTheLastItReaches) {
    // Given out of order on purpose. After sorting, the marker at index 0 belongs to "a" and the
    // one at index 2 to "c".
    bar->InitializeRewards({Item(1.0f, "c"), Item(0.2f, "a"), Item(0.5f, "b")});
    auto* first = static_cast<RewardIconMarker*>(bar->Markers()[0].Get());
    auto* last = static_cast<RewardIconMarker*>(bar->Markers()[2].Get());
    EXPECT_EQ(first->icon->GetColor(), first->unlitColor) << "a marker starts dim";
    bar->UpdateFill(0.6f);
    // Enough frames for the tween of one second to end.
    driver.Run(40);
    EXPECT_FLOAT_EQ(fillImage->FillAmount(), 0.6f);
    EXPECT_EQ(updated, (std::vector<std::string>{"a", "b"}));
    // The fill passes "a" as well, but this signal names just the furthest marker, once per fill.
    EXPECT_EQ(lastReached, std::vector<std::string>{"b"});
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(first->icon->GetColor(), first->litColor);
    EXPECT_EQ(last->icon->GetColor(), last->unlitColor);

    // The next fill goes on from where the bar stands.
    updated.clear();
    // Both records are emptied so that the second fill is judged without the first one's entries.
    lastReached.clear();
    bar->UpdateFill(1.0f);
    driver.Run(40);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
    // "b" was reached by the earlier fill, so it is not named again.
    EXPECT_EQ(lastReached, std::vector<std::string>{"c"});
}

TEST_F(RewardsFillTweenTest, AFullFillReachesTheLastMarkerEvenAboveTheAmountReached) {
    // The top value lies just above 1, so comparing it with the fill amount alone would leave it
    // unlit even on a full bar.
    bar->InitializeRewards({Item(0.5f, "a"), Item(1.0001f, "top")});
    bar->UpdateFill(1.0f);
    driver.Run(60);
    EXPECT_FLOAT_EQ(fillImage->FillAmount(), 1.0f);
    EXPECT_EQ(updated, (std::vector<std::string>{"a", "top"}));
    EXPECT_EQ(lastReached, std::vector<std::string>{"top"});
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true}));

    // A fill short of every marker lights none and names none.
    bar->InitializeRewards({Item(0.5f, "far")});
    updated.clear();
    lastReached.clear();
    // The fill before this left the bar full, and a new fill goes on from the current amount.
    // Starting from zero makes the way to 0.3 stay below the marker at 0.5.
    bar->SetProgressFillAmount(0.0f);
    bar->UpdateFill(0.3f);
    driver.Run(30);
    EXPECT_TRUE(updated.empty());
    // With no marker reached there is no item to pass on, so the signal must stay silent.
    EXPECT_TRUE(lastReached.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
