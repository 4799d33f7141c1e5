/*
 * Fills a pop-up with a notification's texts and icon, and plays its entrance, stay and fade as
 * one tween sequence. Apply touches only the view, while StartAnimation first puts the animated
 * values back to their start, then places the tweens at set times on the sequence and hands it to
 * Play. Parts that are not assigned are skipped, and the timing of the others does not change.
 */
#include "runs/ui/NotificationPopupController.h"

#include "runs/ui/ComplexInGameNotification.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Ease.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace quarnis::Entities::InGameNotifications {

ENGINE_REGISTER_TYPE(NotificationPopupController, "Quarnis.Entities.InGameNotifications.NotificationPopupController",
                     "Quarnis", AInGameNotificationController);

using platform::tween::Ease;

namespace {

void SetAlpha(engine::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

// The colour is read back first so that only its alpha changes and the tint stays.
void SetAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) return;
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace

// A controller of another type, or a pop-up without a view, is left unchanged.
void ComplexInGameNotification::Apply(AInGameNotificationController& controller) const {
    auto* popup = dynamic_cast<NotificationPopupController*>(&controller);
    InGameNotificationView* view = popup != nullptr ? popup->View() : nullptr;
    if (view == nullptr) return;
    view->DisableInfo();
    view->EnableTitle();
    view->EnableDescription();
    view->SetTitleText(TitleText);
    view->SetDescriptionText(DescriptionText);
    if (engine::RichTextLabel* title = view->TitleText.Get()) title->SetColor(TitleColor);
    // Without a sprite the image is disabled, and a later notification with one enables it again.
    if (engine::Image* icon = view->Icon.Get()) {
        icon->SetEnabled(Icon != nullptr);
        icon->SetSprite(Icon);
    }
}

void NotificationPopupController::Awake() {
    AInGameNotificationController::Awake();
    // Keeps the background unseen between creation and StartAnimation.
    SetAlpha(BkgCanvasGroup.Get(), 0.0f);
}

void NotificationPopupController::StartAnimation(ISequencer* sequencer) {
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (rect != nullptr) rect->SetSizeDelta({140.0f, 140.0f});
    // The closing fade leaves this group at zero, so a second run would stay unseen without this.
    SetAlpha(RootCanvasGroup.Get(), 1.0f);
    SetAlpha(BkgCanvasGroup.Get(), 0.0f);
    InGameNotificationView* view = View();
    engine::RectTransform* iconGroup = view != nullptr ? view->IconTransform.Get() : nullptr;
    engine::Image* icon = view != nullptr ? view->Icon.Get() : nullptr;
    engine::Image* iconBkg = view != nullptr ? view->IconBkg.Get() : nullptr;
    // Only y is moved, to 40 below its resting place of 0; x keeps the layout's value.
    if (iconGroup != nullptr) iconGroup->SetAnchoredPosition({iconGroup->AnchoredPosition().x, -40.0f});
    if (icon != nullptr) icon->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    SetAlpha(icon, 0.0f);
    SetAlpha(iconBkg, 0.0f);

    namespace tw = platform::tween;
    tw::Sequence sequence = tw::Tweens::NewSequence();
    sequence.SetTarget(this);
    if (iconGroup != nullptr)
        sequence.Insert(0.0f, tw::RectTransformTweens::AnchorPosY(iconGroup, 0.0f, 0.5f).SetEase(Ease::OutQuad));
    if (icon != nullptr) {
        sequence.Insert(0.0f, tw::TransformTweens::PunchScale(icon->GetTransform(), {1.5f, 1.5f, 1.0f}, 0.5f, 1, 0.0f));
        sequence.Insert(0.0f, tw::GraphicTweens::Fade(icon, 1.0f, 0.5f));
    }
    // Starts at 0.3 s and takes 0.2 s, so it ends at 0.5 s together with the icon's fade, just as
    // the background starts.
    if (iconBkg != nullptr) sequence.Insert(0.3f, tw::GraphicTweens::Fade(iconBkg, 1.0f, 0.2f));
    if (engine::CanvasGroup* background = BkgCanvasGroup.Get())
        sequence.Insert(0.5f,
                        tw::CanvasGroupTweens::Fade(background, 1.0f, BkgScaleAnimDuration).SetEase(Ease::InQuad));
    if (rect != nullptr)
        sequence.Insert(
            0.5f,
            tw::RectTransformTweens::SizeDelta(rect, {500.0f, 140.0f}, BkgScaleAnimDuration).SetEase(Ease::OutQuad));
    // The background and the widening start at 0.5 s, so with the defaults the fade begins at 0.6
    // + 0.5 + 1.5 = 2.6 s and ends at 3.1 s.
    const float fadeAt = BkgScaleAnimDuration + 0.5f + DisplayDuration;
    if (engine::CanvasGroup* root = RootCanvasGroup.Get()) {
        sequence.Insert(fadeAt, tw::CanvasGroupTweens::Fade(root, 0.0f, FadeDuration));
    } else {
        // The pop-up still takes its whole time without a group to fade.
        sequence.InsertCallback(fadeAt + FadeDuration, [] {});
    }
    Play(sequencer, sequence);
}

} // namespace quarnis::Entities::InGameNotifications
