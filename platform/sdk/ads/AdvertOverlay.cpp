/*
 * Builds an advert screen from UI objects and runs it on unscaled time. Open creates the object,
 * fills the fields and then calls Build, which needs the title. Update advances the clock and the
 * bar, reports the end through ReachEnd and handles the self-close, while the button leads to
 * Close as well. `_closed` makes the first Close final, and the references to the button and the
 * bar are tested before use because they may be empty.
 */
#include "platform/sdk/ads/AdvertOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace platform::sdk::ads {

namespace {

// A UI object under `parent` spanning the anchors' box of it.
engine::SceneObject* Box(const char* name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->SetParent(parent, false);
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    // A zero size delta and position make the rectangle fill its anchor box exactly, whatever the
    // parent's size.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

engine::Image* Fill(engine::SceneObject* object, engine::Color color, bool raycast) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Label(engine::SceneObject* object, std::string text, int size) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::White());
    // Labels let clicks through, so on the close button they reach the image behind, which is a
    // raycast target.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

AdvertOverlay* AdvertOverlay::Open(const std::string& title, float length, std::optional<float> selfCloseAt,
                                   EndCallback onEnd, CloseCallback onClose) {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("AdvertOverlay");
    engine::Scenes::DontDestroyOnLoad(root);
    auto* overlay = root->AddComponent<AdvertOverlay>();
    overlay->_title = title;
    // A negative length counts as 0, which Update treats as an advert that ends the first time it
    // runs.
    overlay->_length = std::max(0.0f, length);
    overlay->_selfCloseAt = selfCloseAt;
    overlay->_onEnd = std::move(onEnd);
    overlay->_onClose = std::move(onClose);
    overlay->Build();
    return overlay;
}

void AdvertOverlay::Build() {
    engine::SceneObject* root = GetSceneObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* at = root->GetTransform();
    // A screen 1080 pixels high gives 36; one of 300 gives 10, which is raised to 12.
    const int textSize = std::max(12, engine::Screen::Height() / 30);

    Fill(Box("Panel", at, {0.0f, 0.0f}, {1.0f, 1.0f}), engine::Color(0.05f, 0.05f, 0.09f, 1.0f), true);
    _titleText = Label(Box("Title", at, {0.1f, 0.62f}, {0.9f, 0.72f}), _title, textSize);
    engine::SceneObject* bar = Box("Bar", at, {0.1f, 0.47f}, {0.9f, 0.5f});
    Fill(bar, engine::Color(0.3f, 0.3f, 0.36f, 1.0f), false);
    engine::Image* fill = Fill(Box("Fill", bar->GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}),
                               engine::Color(0.95f, 0.78f, 0.2f, 1.0f), false);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    _fill = fill;
    engine::SceneObject* close = Box("Close", at, {0.72f, 0.88f}, {0.95f, 0.95f});
    Fill(close, engine::Color(0.8f, 0.24f, 0.24f, 1.0f), true);
    auto* button = close->AddComponent<engine::Button>();
    button->OnClick().AddListener(engine::PersistentEvent::Listener::Bind(this, &AdvertOverlay::HandleClick));
    _closeButton = button;
    Label(Box("Label", close->GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}), "Close", textSize);
}

void AdvertOverlay::Update() {
    if (_closed) return;
    _elapsed += engine::Time::UnscaledDeltaTime();
    if (engine::Image* fill = _fill.Get())
        fill->SetFillAmount(_length > 0.0f ? std::min(1.0f, _elapsed / _length) : 1.0f);
    // The end is tested before the self-close: with both at 5 seconds, the frame that passes 5
    // reports the end first and then closes with `reachedEnd` true.
    if (!_reachedEnd && _elapsed >= _length) ReachEnd();
    if (_selfCloseAt && _elapsed >= *_selfCloseAt) Close();
}

void AdvertOverlay::ReachEnd() {
    // Set before the callback, so ReachedEnd() reads true inside it and Update does not report the
    // end twice.
    _reachedEnd = true;
    if (_onEnd) _onEnd();
}

void AdvertOverlay::Close() {
    if (_closed) return;
    // Set first, so a Close made from within the close callback returns at once.
    _closed = true;
    // Moved to a local, which keeps the function alive for the call below while the members are
    // emptied.
    const CloseCallback onClose = std::move(_onClose);
    _onClose = nullptr;
    _onEnd = nullptr;
    engine::Object::Destroy(GetSceneObject());
    if (onClose) onClose(_reachedEnd);
}

void AdvertOverlay::OnDestroy() {
    // The button may be gone before the overlay; otherwise the listener is named by the same
    // target and method that Build bound.
    if (engine::Button* button = _closeButton.Get())
        button->OnClick().RemoveListener(engine::PersistentEvent::Listener::Bind(this, &AdvertOverlay::HandleClick));
}

} // namespace platform::sdk::ads
