/*
 * Opens the confirmation window with different contexts and checks what it shows and what it
 * answers. The fixture opens the window, acts on it through a button or the back key, and turns
 * the result of the closed window into a number that the tests compare. An answer closes the
 * window, so a test that wants another answer opens it again. Instances are reused between
 * openings, and some tests depend on this: a setup given once still counts when the next context
 * is only a string.
 */
#include "tests/view/windows/WindowTest.h"

#include "view/windows/utilities/ConfirmationWindowController.h"
#include "view/windows/utilities/ConfirmationWindowSetup.h"

#include "engine/math/Color32.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Position = ConfirmationWindowSetup::Position;

class ConfirmationWindowTest : public WindowTest {
protected:
    ConfirmationWindowTest() { Start(); }

    // Earlier results are dropped first, so that the count checked in Answer belongs to this
    // opening alone. The other helpers read the record and controller stored here, so this must
    // run before them.
    WindowDetail::Ptr OpenConfirmation(const ObjectValue& context) {
        results.clear();
        record = Open("Confirmation", context);
        controller = Controller<ConfirmationWindowController>(record);
        return record;
    }
    // Looks up a part by name below the window's root, and optionally a child of that part. The
    // names must exist in the window, because the transforms found are used without a check.
    engine::SceneObject* Part(const std::string& name, const std::string& child = "") const {
        engine::Transform* part = record->RootSceneObject()->GetTransform()->Find(name);
        if (!child.empty()) part = part->Find(child);
        return part->GetSceneObject();
    }
    // The answer of the window closed by the action: true, false, or -1 for no bool.
    template <class F>
    int Answer(F&& act) {
        act();
        // Gives -2 when the action produced no result or more than one, for example when a button
        // did not close the window. This keeps such a failure apart from a result that is not a
        // bool.
        if (results.size() != 1) return -2;
        bool yes = false;
        return results[0]->TryCastResult(yes) ? static_cast<int>(yes) : -1;
    }
    int Left() {
        return Answer([this] { controller->LeftButton.Get()->OnClick().Invoke(); });
    }
    int Right() {
        return Answer([this] { controller->RightButton.Get()->OnClick().Invoke(); });
    }
    int Back() {
        return Answer([this] { controller->HandleBackKeyPress(); });
    }
    // The colour is converted to bytes, so it can be compared exactly with the hexadecimal values
    // in the tests.
    engine::Color32 BackgroundOf(const std::string& side) const {
        return engine::Color32(Part(side)->GetComponent<engine::Image>()->GetColor());
    }

    WindowDetail::Ptr record;
    ConfirmationWindowController* controller = nullptr;
};

TEST_F(ConfirmationWindowTest, ANewSetupHasTheDefaultColoursAndSides) {
    auto setup = engine::Asset::CreateInstance<ConfirmationWindowSetup>();
    EXPECT_EQ(engine::Color32(setup->YesButtonColor), engine::Color32(0x98, 0xE8, 0x00, 0xFF));
    EXPECT_EQ(engine::Color32(setup->NoButtonColor), engine::Color32(0xFF, 0x64, 0x00, 0xFF));
    EXPECT_EQ(engine::Color32(setup->NoTerm.SecondaryColor), engine::Color32(0xFF, 0xAA, 0x7C, 0xDA));
    // These two defaults belong together: with yes on the right, the left side is no, so the back
    // key, which calls the left side, answers no.
    EXPECT_EQ(setup->YesButtonPosition, Position::Right);
    EXPECT_EQ(setup->BackPressCall, Position::Left);
}

// Opened without ever getting a setup, the window answers from the defaults of a new one.
TEST_F(ConfirmationWindowTest, WithoutASetupTheButtonsAndTheBackKeyFollowTheDefaults) {
    OpenConfirmation(ObjectValue{});
    EXPECT_TRUE(Part("Left")->ActiveSelf());
    EXPECT_TRUE(Part("Right")->ActiveSelf());
    EXPECT_EQ(BackgroundOf("Left"), engine::Color32(0xFF, 0x64, 0x00, 0xFF));
    EXPECT_EQ(BackgroundOf("Right"), engine::Color32(0x98, 0xE8, 0x00, 0xFF));
    EXPECT_EQ(Right(), 1);
    // The click before has closed the window, so each way of answering needs an opening of its
    // own.
    OpenConfirmation(ObjectValue{});
    EXPECT_EQ(Left(), 0);
    OpenConfirmation(ObjectValue{});
    EXPECT_EQ(Back(), 0);
}

TEST_F(ConfirmationWindowTest, AStringAsTheFirstContextShowsItAndTheDefaultButtons) {
    OpenConfirmation(ObjectValue::Of(std::string("Sure?")));
    EXPECT_EQ(Part("Main")->GetComponent<engine::RichTextLabel>()->GetText(), "Sure?");
    // A plain string has no term to look up, so the localizer of the main text is off.
    EXPECT_FALSE(controller->MainTextLocalize.Get()->Enabled());
    EXPECT_EQ(BackgroundOf("Right"), engine::Color32(0x98, 0xE8, 0x00, 0xFF));
    EXPECT_EQ(Back(), 0);
}

// The back key calls a side, not an answer. With yes moved to the left it therefore answers yes,
// although BackPressCall still has its default.
TEST_F(ConfirmationWindowTest, YesOnTheLeftWithoutNoShowsOnlyTheYesButtonAndTheBackKeyAnswersYes) {
    auto setup = engine::Asset::CreateInstance<ConfirmationWindowSetup>();
    setup->YesButtonPosition = Position::Left;
    setup->NoEnabled = false;
    setup->YesTerm.Term = "Common/Yes";
    OpenConfirmation(ObjectValue(setup));
    EXPECT_TRUE(Part("Left")->ActiveSelf());
    EXPECT_FALSE(Part("Right")->ActiveSelf());
    EXPECT_EQ(BackgroundOf("Left"), engine::Color32(0x98, 0xE8, 0x00, 0xFF));
    EXPECT_EQ(controller->LeftLocalize.Get()->Term(), "Common/Yes");
    EXPECT_EQ(Back(), 1);
    OpenConfirmation(ObjectValue(setup));
    EXPECT_EQ(Left(), 1);
}

// Uses one setup for two openings, first with an icon and then without.
TEST_F(ConfirmationWindowTest, ASetupGivesItsTermsColoursAndIcon) {
    auto setup = engine::Asset::CreateInstance<ConfirmationWindowSetup>();
    setup->TitleTerm.Term = "Quit/Title";
    // The colours set here are paired with flags: Color becomes the text colour and SecondaryColor
    // the outline.
    setup->TitleTerm.UseColor = true;
    setup->TitleTerm.Color = engine::Color::Red();
    setup->TitleTerm.UseSecondaryColor = true;
    setup->TitleTerm.SecondaryColor = engine::Color::Blue();
    setup->IconSprite = std::make_shared<engine::Sprite>();
    OpenConfirmation(ObjectValue(setup));

    auto* title = Part("Title")->GetComponent<engine::RichTextLabel>();
    EXPECT_EQ(controller->TitleLocalize.Get()->Term(), "Quit/Title");
    EXPECT_TRUE(controller->TitleLocalize.Get()->Enabled());
    EXPECT_EQ(title->GetColor(), engine::Color::Red());
    EXPECT_EQ(title->OutlineColor(), engine::Color32(engine::Color::Blue()));
    auto* icon = Part("Icon")->GetComponent<engine::Image>();
    EXPECT_TRUE(icon->Enabled());
    EXPECT_EQ(icon->GetSprite(), setup->IconSprite);
    // The no side's text takes the no term's colours.
    auto* leftText = Part("Left", "Label")->GetComponent<engine::RichTextLabel>();
    // This setup leaves NoTerm untouched, so both colours are the defaults of a new setup. The
    // left side is the no side because YesButtonPosition is still Right.
    EXPECT_EQ(engine::Color32(leftText->GetColor()), engine::Color32(0x4F, 0x15, 0x00, 0xFF));
    EXPECT_EQ(leftText->OutlineColor(), engine::Color32(0xFF, 0xAA, 0x7C, 0xDA));

    // Closes the window so that it can be opened again with the changed setup.
    Right();
    setup->IconSprite.reset();
    OpenConfirmation(ObjectValue(setup));
    // The pointer was taken during the first opening. It is still the right one because the second
    // opening reuses the same window instance, whose image must now be switched off.
    EXPECT_FALSE(icon->Enabled());
}

// A pooled instance that had a setup keeps it: a string changes the main text only.
TEST_F(ConfirmationWindowTest, AStringAfterASetupChangesOnlyTheMainText) {
    auto setup = engine::Asset::CreateInstance<ConfirmationWindowSetup>();
    setup->YesButtonPosition = Position::Left;
    setup->TitleTerm.Term = "Quit/Title";
    OpenConfirmation(ObjectValue(setup));
    // Yes is on the left here, so the right button answers no.
    EXPECT_EQ(Right(), 0);

    OpenConfirmation(ObjectValue::Of(std::string("Really?")));
    EXPECT_EQ(Part("Main")->GetComponent<engine::RichTextLabel>()->GetText(), "Really?");
    EXPECT_EQ(controller->TitleLocalize.Get()->Term(), "Quit/Title");
    // The colour and the answer below both come from the setup of the first opening. The defaults
    // of a new setup would put no on the left, and the click would give 0.
    EXPECT_EQ(BackgroundOf("Left"), engine::Color32(0x98, 0xE8, 0x00, 0xFF));
    EXPECT_EQ(Left(), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
