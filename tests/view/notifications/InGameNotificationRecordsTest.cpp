// What each notification record writes into an item's view.
#include "view/notifications/InGameNotification.h"
#include "view/notifications/LocalizedInGameInfoNotification.h"
#include "view/notifications/LocalizedInGameNotification.h"
#include "view/notifications/UniversalDescInGameNotification.h"
#include "view/notifications/UniversalInGameInfoNotification.h"
#include "view/notifications/UniversalInGameNotification.h"

#include "tests/view/notifications/NotificationTest.h"

#include "persistence/localisation/StringLocalizeParam.h"
#include "persistence/localisation/UniversalParamProvider.h"

#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Records are applied directly to a view here, with no manager, animation or frame in between.
class InGameNotificationRecordsTest : public NotificationTest {
protected:
    // Each call instantiates a new item, so a case starts without traces of an earlier record. The
    // view component must be on the root of the template, since the result is dereferenced without
    // a check.
    InGameNotificationView& NewView() {
        engine::SceneObject* item = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Item"));
        return *item->GetComponent<InGameNotificationView>();
    }
};

// The look of one label after Apply: hidden, plain text, or a term through its localize component.
struct Label {
    // When false, the term is not compared: a hidden label may keep whatever its localize
    // component held.
    bool shown;
    std::string term; // empty: plain text (the localize component off)
};

TEST_F(InGameNotificationRecordsTest, TermsGoToTheLocalizeComponentsAndParametersToTheProviders) {
    // A single parameter is enough: a provider then holds either 1 or 0 entries, which tells
    // whether the record handed its list over.
    const auto param = std::make_shared<StringLocalizeParam>();
    const AInGameNotification::ParamList params{param};
    // The parameters travel inside the universal term, while the localized info record gets the
    // same list as an argument of its own.
    const UniversalTranslationTerm universal("T_Universal", 0, params);
    const engine::Color gold(1, 0.8f, 0, 1);
    // What one record should leave in a new view. The two parameter flags are for the providers
    // beside the title and info localize components; titleColoured says whether the title takes
    // the record's colour.
    struct Case {
        const char* name;
        std::shared_ptr<AInGameNotification> record;
        Label title, description, info;
        bool titleParams, infoParams, titleColoured;
    };
    // Titled records show title and description and hide the info label; info records do the
    // reverse. For the universal description both flags are false, because its parameters belong
    // to neither the title nor the info label.
    const Case cases[] = {
        {"localized",
         std::make_shared<LocalizedInGameNotification>("T_Title", "T_Desc", gold, nullptr, "snd"),
         {true, "T_Title"},
         {true, "T_Desc"},
         {false, ""},
         false,
         false,
         true},
        {"localized info",
         std::make_shared<LocalizedInGameInfoNotification>("T_Info", nullptr, params),
         {false, ""},
         {false, ""},
         {true, "T_Info"},
         false,
         true,
         false},
        {"universal",
         std::make_shared<UniversalInGameNotification>(universal, "T_Desc", gold, nullptr),
         {true, "T_Universal"},
         {true, "T_Desc"},
         {false, ""},
         true,
         false,
         true},
        {"universal description",
         std::make_shared<UniversalDescInGameNotification>(universal, "T_Title", gold, nullptr),
         {true, "T_Title"},
         {true, "T_Universal"},
         {false, ""},
         false,
         false,
         true},
        {"universal info",
         std::make_shared<UniversalInGameInfoNotification>(universal, nullptr),
         {false, ""},
         {false, ""},
         {true, "T_Universal"},
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        InGameNotificationView& view = NewView();
        c.record->Apply(view);
        // Compares one label with its expectation. It returns early for a hidden label, since only
        // a shown one must have its localize component on and its term set.
        const auto check = [&c](engine::RichTextLabel* label, platform::localisation::LabelLocalizer* localize,
                                const Label& expected, const char* which) {
            EXPECT_EQ(label->GetSceneObject()->ActiveSelf(), expected.shown) << c.name << " " << which;
            if (!expected.shown) return;
            EXPECT_TRUE(localize->Enabled()) << c.name << " " << which;
            EXPECT_EQ(localize->Term(), expected.term) << c.name << " " << which;
        };
        check(view.TitleText.Get(), view.TitleLocalize.Get(), c.title, "title");
        check(view.DescriptionText.Get(), view.DescriptionLocalize.Get(), c.description, "description");
        check(view.InfoText.Get(), view.InfoLocalize.Get(), c.info, "info");
        // The provider is looked up on the same object as the localize component. Checking for 0
        // as well as 1 catches parameters sent to the wrong label.
        EXPECT_EQ(view.TitleLocalize->GetComponent<UniversalParamProvider>()->Params.size(), c.titleParams ? 1u : 0u)
            << c.name;
        EXPECT_EQ(view.InfoLocalize->GetComponent<UniversalParamProvider>()->Params.size(), c.infoParams ? 1u : 0u)
            << c.name;
        // Comparing two booleans tests both directions: titled records must colour the title gold,
        // and info records must leave it in another colour.
        EXPECT_EQ(view.TitleText->GetColor() == gold, c.titleColoured) << c.name;
    }
}

// The same view gets a record with a sprite and then one without, so the second Apply has to undo
// the first.
TEST_F(InGameNotificationRecordsTest, TheIconIsShownExactlyWhenTheRecordHasASprite) {
    InGameNotificationView& view = NewView();
    // Both icon images start transparent; the animation shows them.
    EXPECT_EQ(view.Icon->GetColor().a, 0.0f);
    EXPECT_EQ(view.IconBkg->GetColor().a, 0.0f);

    // Shared ownership lets the test compare the very sprite the image holds after the temporary
    // record is gone.
    const auto sprite = std::make_shared<engine::Sprite>();
    InGameNotification("Title", "Text", engine::Color::White(), sprite).Apply(view);
    EXPECT_TRUE(view.Icon->Enabled());
    EXPECT_EQ(view.Icon->GetSprite(), sprite);
    InGameNotification("Title", "Text", engine::Color::White(), nullptr).Apply(view);
    EXPECT_FALSE(view.Icon->Enabled());
    // Switching the image off is not enough; the old sprite must be released too, or a reused item
    // would still carry the icon of its former notification.
    EXPECT_EQ(view.Icon->GetSprite(), nullptr);
}

// The order of the two records matters: the view must first carry terms for the plain record to
// have something to switch off. This happens in use, because the manager gives a parked item to
// the next notification whatever kind that one is.
TEST_F(InGameNotificationRecordsTest, PlainTextSwitchesOffATermShownBefore) {
    InGameNotificationView& view = NewView();
    LocalizedInGameNotification("T_Title", "T_Desc", engine::Color::White(), nullptr, "").Apply(view);
    InGameNotification("Plain title", "Plain text", engine::Color::White(), nullptr).Apply(view);
    // Both labels are checked, since each has its own localize component and one left on would
    // keep its label tied to the earlier term.
    EXPECT_FALSE(view.TitleLocalize->Enabled());
    EXPECT_FALSE(view.DescriptionLocalize->Enabled());
    EXPECT_EQ(view.TitleText->GetText(), "Plain title");
    EXPECT_EQ(view.DescriptionText->GetText(), "Plain text");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
