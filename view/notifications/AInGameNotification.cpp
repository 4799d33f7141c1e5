/*
 * Stateless helpers that write a notification record's content into a view: which labels show,
 * their text or term, the title colour and the icon. The view's label and image references may be
 * empty, and the helpers that read them then skip that part.
 */
#include "view/notifications/AInGameNotification.h"

#include "view/notifications/InGameNotificationView.h"

#include "persistence/localisation/LocalizableString.h"
#include "persistence/localisation/UniversalParamProvider.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

namespace {

// Switches the label's whole scene object, so other components on it go on or off too.
void ShowLabel(engine::RichTextLabel* label, bool shown) {
    if (label != nullptr) label->GetSceneObject()->SetActive(shown);
}

} // namespace

// Sets all three labels, so the result does not depend on what the view showed before.
void AInGameNotification::ShowTitleAndDescription(InGameNotificationView& view) {
    ShowLabel(view.InfoText.Get(), false);
    ShowLabel(view.TitleText.Get(), true);
    ShowLabel(view.DescriptionText.Get(), true);
}

void AInGameNotification::ShowInfo(InGameNotificationView& view) {
    ShowLabel(view.TitleText.Get(), false);
    ShowLabel(view.DescriptionText.Get(), false);
    ShowLabel(view.InfoText.Get(), true);
}

void AInGameNotification::SetText(engine::RichTextLabel* label, platform::localisation::LabelLocalizer* localize,
                                  const std::string& text) {
    LocalizableString::FromText(text).ApplyTo(label, localize);
}

void AInGameNotification::SetTerm(engine::RichTextLabel* label, platform::localisation::LabelLocalizer* localize,
                                  const std::string& term) {
    LocalizableString::FromTerm(term).ApplyTo(label, localize);
}

// Replaces the provider's earlier list instead of adding to it; an empty list leaves no
// parameters.
void AInGameNotification::SetParams(platform::localisation::LabelLocalizer* localize, const ParamList& params) {
    if (localize == nullptr) return;
    if (auto* provider = localize->GetComponent<UniversalParamProvider>()) provider->Params = params;
}

void AInGameNotification::SetTitleColor(InGameNotificationView& view, engine::Color color) {
    if (engine::RichTextLabel* title = view.TitleText.Get()) title->SetColor(color);
}

void AInGameNotification::SetIcon(InGameNotificationView& view, const std::shared_ptr<engine::Sprite>& icon) {
    engine::Image* image = view.Icon.Get();
    if (image == nullptr) return;
    // With a null icon the image is disabled and its old sprite dropped as well.
    image->SetEnabled(icon != nullptr);
    image->SetSprite(icon);
}

} // namespace quarnis
