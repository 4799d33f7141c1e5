/*
 * Opens the notice, backend error and currency information windows with right and wrong contexts,
 * and checks what they show, how often their actions run and whether they close. The contexts
 * travel as ObjectValue through the shared fixture's OpenWindow, which also collects each closed
 * result. Several tests open the same window twice and go on using the first pointer, so they
 * depend on closed windows being pooled and reused.
 */
#include "economy/records/CurrencyInfoContext.h"
#include "menus/windows/BackendErrorWindowController.h"
#include "menus/windows/CurrencyInfoWindow.h"
#include "menus/windows/NoticeContext.h"
#include "menus/windows/NoticeWindowController.h"

#include "tests/menus/windows/MenuWindowFixture.h"

#include "economy/ui/ARewardInstanceDisplayController.h"
#include "economy/ui/CurrencyDisplay.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/ICurrencyAmountOf.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "persistence/backend/BackendErrorContext.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Keeps what the notice window asks of its reward display.
class RecordingRewardDisplay : public ARewardInstanceDisplayController {
public:
    // Keeps bare pointers for comparison only. The test holds the refund itself, so the address
    // stays valid while it is compared.
    void SetRewardInstance(const IRewardInstance* instance) override { shown.push_back(instance); }
    void Hide() override {}
    void CleanDisplay() override { ++cleaned; }
    std::vector<const IRewardInstance*> shown;
    int cleaned = 0;
};

class DescribedCurrency : public CurrencyDefinitionInt {
public:
    // A fixed text, so that the information window's description can be matched word for word.
    std::string CurrencyDescription() const override { return "Opens chests"; }
};

TEST_F(MenuWindowFixture, ANoticeShowsItsTitleOrNoticeItsTextAndItsRefund) {
    auto* window = OpenWindow<NoticeWindowController>("Notice", ObjectValue::Of(NoticeContext("Sorry", nullptr, {})));
    ASSERT_NE(window, nullptr);
    // A context of three parts carries no title, so the title reads "Notice" and the first part
    // becomes the text. With four parts, as below, the title comes first.
    EXPECT_EQ(window->titleText->GetText(), "Notice");
    EXPECT_EQ(window->noticeText->GetText(), "Sorry");
    Close();

    // Attached only after the first notice has closed, so the display sees just the two openings
    // that follow.
    auto* display = window->GetSceneObject()->AddComponent<RecordingRewardDisplay>();
    window->refundInstanceDisplay = display;
    const auto refund = std::make_shared<CurrencyIntRewardInstance>("Gem", 50);
    OpenWindow<NoticeWindowController>("Notice", ObjectValue::Of(NoticeContext("Refund", "Here", refund, {})));
    EXPECT_EQ(window->titleText->GetText(), "Refund");
    EXPECT_EQ(display->shown, (std::vector<const IRewardInstance*>{refund.get()}));
    Close();
    // A notice without a refund clears the last one and shows none.
    OpenWindow<NoticeWindowController>("Notice", ObjectValue::Of(NoticeContext("Plain", nullptr, {})));
    EXPECT_EQ(display->shown.size(), 1u);
    // Two cleanings over those two openings, while only the first of them had a refund to show.
    EXPECT_EQ(display->cleaned, 2);
}

TEST_F(MenuWindowFixture, AReusedNoticeRunsOnlyItsCurrentActionOnceHoweverOftenConfirmIsClicked) {
    int first = 0;
    int second = 0;
    auto* window = OpenWindow<NoticeWindowController>(
        "Notice", ObjectValue::Of(NoticeContext("A", nullptr, NoticeContext::Action::FromLambda([&] { ++first; }))));
    ASSERT_NE(window, nullptr);
    Click(window, "Confirm");
    // The second click comes before the driver has run, while the first one's closing is still
    // under way.
    Click(window, "Confirm");
    driver.Run(3);
    EXPECT_EQ(first, 1);
    // The window went back to the pool, so the next opening meets an object that has already run
    // an action.
    EXPECT_EQ(record->State(), WindowState::Pooled);

    OpenWindow<NoticeWindowController>(
        "Notice", ObjectValue::Of(NoticeContext("B", nullptr, NoticeContext::Action::FromLambda([&] { ++second; }))));
    Click(window, "Confirm");
    // Goes past the button, so the single run has to hold in Confirm itself and not just in the
    // button's state.
    window->Confirm();
    driver.Run(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(MenuWindowFixture, ANoticeOpenedWithAWrongContextKeepsNothingOfTheLastOne) {
    int confirmed = 0;
    auto* window = OpenWindow<NoticeWindowController>(
        "Notice",
        ObjectValue::Of(NoticeContext("A", nullptr, NoticeContext::Action::FromLambda([&] { ++confirmed; }))));
    ASSERT_NE(window, nullptr);
    Close();
    OpenWindow<NoticeWindowController>("Notice", ObjectValue::Of(std::string("wrong")));
    EXPECT_FALSE(window->Context().has_value());
    // Had the pooled window kept the action of notice "A", this call would raise the counter to 1.
    window->Confirm();
    EXPECT_EQ(confirmed, 0);
}

TEST_F(MenuWindowFixture, TheSmallWindowsCloseAtOnceOnAWrongContext) {
    for (const char* name : {"Notice", "BackendError", "CurrencyInfo"}) {
        SCOPED_TRACE(name);
        results.clear();
        OpenWindow<BaseWindowController>(name, ObjectValue::Of(std::string("wrong")));
        // Either there is no record or it is in some state other than Opened; in both cases the
        // closed callback must still have come exactly once.
        EXPECT_TRUE(record == nullptr || record->State() != WindowState::Opened);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(MenuWindowFixture, TheBackendErrorCaptionFollowsTheConnectionCodeAndProceedRunsOnce) {
    using platform::sdk::backend::BackendError;
    for (const int code : {BackendError::kConnectionError, BackendError::kAccountBanned}) {
        SCOPED_TRACE(code);
        results.clear();
        auto* window = OpenWindow<BackendErrorWindowController>(
            "BackendError", ObjectValue::Of(BackendErrorContext{BackendError{code, "Server says no"}}));
        ASSERT_NE(window, nullptr);
        // The toggler is on for the connection code and off for the ban, so the two passes cover
        // both captions.
        EXPECT_EQ(window->_buttonTextToggler->State(), code == BackendError::kConnectionError);
        EXPECT_EQ(window->_message->GetText(), "Server says no");
        engine::Button* proceed = window->OKBtn.Get();
        ASSERT_TRUE(proceed->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(proceed->Interactable());
        int proceeded = 0;
        window->OnProceedSignal.AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++proceeded; }));
        Click(window, "Proceed");
        EXPECT_FALSE(proceed->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(proceed->Interactable());
        // Click invokes the button's signal directly, even when the button is hidden and disabled,
        // so this checks that a second proceed is ignored.
        Click(window, "Proceed");
        driver.Run(3);
        EXPECT_EQ(proceeded, 1);
        EXPECT_EQ(results.size(), 1u);
        // The listener refers to a counter local to this pass, and the window is reused in the
        // next one, so it must be removed before the counter goes out of scope.
        window->OnProceedSignal.RemoveAllListeners();
    }
}

TEST_F(MenuWindowFixture, TheCurrencyInformationShowsTheAmountAndTheDescription) {
    auto currency = std::make_shared<DescribedCurrency>();
    currency->SetUniqueID("Key");
    auto* window = OpenWindow<CurrencyInfoWindow>("CurrencyInfo", ObjectValue::Of(CurrencyInfoContext(currency, 7)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->descriptionText->GetText(), "Opens chests");
    // The display gives its amount through a general type; the cast reaches the whole number and
    // fails if the amount is of another kind.
    const auto* amount = dynamic_cast<const ICurrencyAmountOf<int>*>(window->currencyDisplay->CurrentAmount().get());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->Value(), 7);
    EXPECT_EQ(record->State(), WindowState::Opened);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
