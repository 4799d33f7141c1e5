/*
 * Builds a notification manager and its pop-up prototype by hand, then reads the outcome back from
 * the labels, images and canvas groups of the pop-up that appears. The fixture leaves the
 * prototype inactive and hands it to the manager as its template. Each test steps the driver once,
 * shows a notification and reaches the live pop-up through the manager's active list. Further
 * driver steps stand for elapsed time, so the animation is checked by sampling it at chosen
 * moments.
 */
#include "runs/ui/TopScreenPopupNotificationManager.h"

#include "runs/ui/ComplexInGameNotification.h"
#include "runs/ui/InGameNotificationView.h"
#include "runs/ui/NotificationPopupController.h"
#include "runs/ui/SimpleInGameNotification.h"

#include "view/sequencer/GlobalSequencer.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Entities::InGameNotifications;

// Returns the new component rather than its node, so the result can go straight into a view field.
// The node is already under its parent when the component is added.
template <class T>
T* Part(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<T>();
}

class TopScreenPopupNotificationManagerTest : public engine::test::EngineTest {
protected:
    TopScreenPopupNotificationManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        RegisterService<IGlobalSequencer>(std::make_shared<GlobalSequencer>());

        prototype = engine::SceneObject::CreateWith<engine::RectTransform>("Popup");
        {
            // The batch covers both adding the components and filling in their fields, and it ends
            // before the prototype is switched off.
            engine::ConstructionBatch batch;
            auto* popup = prototype->AddComponent<NotificationPopupController>();
            popup->RootCanvasGroup = prototype->AddComponent<engine::CanvasGroup>();
            popup->BkgCanvasGroup = Part<engine::CanvasGroup>(prototype, "Background");
            auto* view = prototype->AddComponent<InGameNotificationView>();
            popup->_view = view;
            view->IconBkg = Part<engine::Image>(prototype, "IconBkg");
            view->Icon = Part<engine::Image>(prototype, "Icon");
            // The cast holds because Part creates its nodes with a RectTransform.
            view->IconTransform = static_cast<engine::RectTransform*>(view->Icon->GetTransform());
            view->TitleText = Part<engine::RichTextLabel>(prototype, "Title");
            view->TitleLocalize =
                view->TitleText->GetSceneObject()->AddComponent<platform::localisation::LabelLocalizer>();
            view->DescriptionText = Part<engine::RichTextLabel>(prototype, "Description");
            view->InfoText = Part<engine::RichTextLabel>(prototype, "Info");
        }
        prototype->SetActive(false);

        engine::SceneObject* column = engine::SceneObject::CreateWith<engine::RectTransform>("Column");
        // This batch lasts to the end of the constructor, so the manager's fields are set before
        // it closes.
        engine::ConstructionBatch batch;
        manager = engine::SceneObject::Create("TopPopups")->AddComponent<TopScreenPopupNotificationManager>();
        manager->RegInGlobalManager = true;
        manager->NotificationTemplate = prototype;
        manager->ParentTransform = static_cast<engine::RectTransform*>(column->GetTransform());
    }

    // Throws std::out_of_range when no pop-up is active. The cast is unchecked and relies on the
    // template carrying a NotificationPopupController.
    NotificationPopupController* Shown() const {
        return static_cast<NotificationPopupController*>(manager->ActiveNotifications().at(0).Get());
    }

    engine::SceneObject* prototype = nullptr;
    TopScreenPopupNotificationManager* manager = nullptr;
};

TEST_F(TopScreenPopupNotificationManagerTest, AComplexPopupShowsTitleDescriptionAndIconAndLastsThreePointOneSeconds) {
    driver.Step();
    EXPECT_EQ(Service<TopScreenPopupNotificationManager>(), manager);
    auto icon = engine::Asset::CreateInstance<engine::Sprite>();
    manager->ShowNotification(
        std::make_shared<ComplexInGameNotification>("Fire", "Burns", engine::Color(1.0f, 0.5f, 0.0f, 1.0f), icon));
    NotificationPopupController* popup = Shown();
    // The reference reads as null once the pop-up is destroyed, which the plain pointer cannot
    // show.
    const engine::Ref<AInGameNotificationController> held = popup;
    InGameNotificationView* view = popup->View();
    EXPECT_EQ(view->TitleText->GetText(), "Fire");
    // The title is literal text here, and the localizer on the same node is expected to be off.
    EXPECT_FALSE(view->TitleLocalize->Enabled());
    EXPECT_EQ(view->DescriptionText->GetText(), "Burns");
    EXPECT_FALSE(view->InfoText->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(view->TitleText->GetColor(), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_TRUE(view->Icon->Enabled());
    EXPECT_EQ(view->Icon->GetSprite(), icon);
    auto* rect = static_cast<engine::RectTransform*>(popup->GetTransform());
    // The opening state is a 140 by 140 square with the icon 40 below its resting place.
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(140.0f, 140.0f));
    EXPECT_FLOAT_EQ(view->IconTransform->AnchoredPosition().y, -40.0f);

    // A step counts as 0.02 s: 55 steps make 1.1 s, 152 make 3.04 s and 157 make 3.14 s, so the
    // two last samples lie on either side of 3.1 s.
    driver.Run(55); // 1.1 s: the icon is up and the pop-up wide
    EXPECT_FLOAT_EQ(view->IconTransform->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(500.0f, 140.0f));
    EXPECT_FLOAT_EQ(popup->BkgCanvasGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->RootCanvasGroup->Alpha(), 1.0f);
    driver.Run(97); // 3.04 s: fading out
    // Stops the test here if the pop-up went too early, before its pointer is used again.
    ASSERT_NE(held.Get(), nullptr);
    EXPECT_LT(popup->RootCanvasGroup->Alpha(), 1.0f);
    driver.Run(5); // 3.14 s
    EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(TopScreenPopupNotificationManagerTest, TheTestPopupIsRedWithoutAnIconAndAPopupOfTheOtherKindStaysEmpty) {
    driver.Step();
    manager->TestNotification();
    InGameNotificationView* view = Shown()->View();
    EXPECT_EQ(view->TitleText->GetText(), "Test");
    EXPECT_EQ(view->DescriptionText->GetText(), "test");
    EXPECT_EQ(view->TitleText->GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(view->Icon->Enabled());

    // The first pop-up is still active, so the new one stands at index 1.
    manager->ShowNotification(std::make_shared<SimpleInGameNotification>("plain"));
    auto* second = static_cast<NotificationPopupController*>(manager->ActiveNotifications().at(1).Get());
    // The text "plain" reaches neither the title nor the info label of this view.
    EXPECT_EQ(second->View()->TitleText->GetText(), "");
    EXPECT_EQ(second->View()->InfoText->GetText(), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
