/*
 * Applies text, terms, parameters and visibility to the pop-up's lines through four shared static
 * helpers, which the per-line methods call with their own label and localiser. Each helper skips
 * parts that are not set.
 */
#include "runs/ui/InGameNotificationView.h"

#include "persistence/localisation/UniversalParamProvider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis::Entities::InGameNotifications {

ENGINE_REGISTER_TYPE(InGameNotificationView, "Quarnis.Entities.InGameNotifications.InGameNotificationView", "Quarnis",
                     engine::ScriptBehaviour);

namespace {

// Changes only the alpha, so the image keeps its tint for when it is faded in.
void Transparent(engine::Image* image) {
    if (image == nullptr) return;
    engine::Color color = image->GetColor();
    color.a = 0.0f;
    image->SetColor(color);
}

} // namespace

void InGameNotificationView::Awake() {
    Transparent(Icon.Get());
    Transparent(IconBkg.Get());
}

void InGameNotificationView::SetLineActive(engine::RichTextLabel* label, bool active) {
    if (label != nullptr) label->GetSceneObject()->SetActive(active);
}

// Label and localiser are handled independently: without a localiser the text is still written.
// The localiser stays off until SetLineTerm enables it again.
void InGameNotificationView::SetLineText(engine::RichTextLabel* label, platform::localisation::LabelLocalizer* localize,
                                         const std::string& text) {
    if (label != nullptr) label->SetText(text);
    if (localize != nullptr) localize->SetEnabled(false);
}

void InGameNotificationView::SetLineTerm(platform::localisation::LabelLocalizer* localize, const std::string& term) {
    if (localize == nullptr) return;
    localize->SetEnabled(true);
    localize->SetTerm(term);
}

void InGameNotificationView::SetLineParams(platform::localisation::LabelLocalizer* localize, const ParamList& params) {
    if (localize == nullptr) return;
    // Replaces the provider's whole list, so parameters from an earlier call do not linger.
    if (auto* provider = localize->GetComponent<UniversalParamProvider>()) provider->Params = params;
}

} // namespace quarnis::Entities::InGameNotifications
