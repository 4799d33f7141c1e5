#include "platform/sdk/store/StoreSheet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <algorithm>
#include <utility>

namespace platform::sdk::store {

namespace {

engine::SceneObject* Box(const char* name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->SetParent(parent, false);
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

void Fill(engine::SceneObject* object, engine::Color color, bool raycast) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
}

void Label(engine::SceneObject* object, std::string text, int size) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::White());
    label->SetRaycastTarget(false);
}

} // namespace

StoreSheet* StoreSheet::Open(const std::string& title, const std::string& price, AnswerCallback onAnswer) {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("StoreSheet");
    engine::Scenes::DontDestroyOnLoad(root);
    auto* sheet = root->AddComponent<StoreSheet>();
    sheet->_title = title;
    sheet->_price = price;
    sheet->_onAnswer = std::move(onAnswer);
    sheet->Build();
    return sheet;
}

void StoreSheet::Build() {
    engine::SceneObject* root = GetSceneObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* at = root->GetTransform();
    const int textSize = std::max(12, engine::Screen::Height() / 30);

    Fill(Box("Panel", at, {0.0f, 0.0f}, {1.0f, 1.0f}), engine::Color(0.05f, 0.05f, 0.09f, 0.92f), true);
    Label(Box("Title", at, {0.1f, 0.6f}, {0.9f, 0.7f}), _title, textSize);
    Label(Box("Price", at, {0.1f, 0.5f}, {0.9f, 0.58f}), _price, textSize);
    const auto addButton = [&](const char* name, const char* text, engine::Vector2 min, engine::Vector2 max,
                               engine::Color color, void (StoreSheet::*handler)()) {
        engine::SceneObject* object = Box(name, at, min, max);
        Fill(object, color, true);
        auto* button = object->AddComponent<engine::Button>();
        button->OnClick().AddListener(engine::PersistentEvent::Listener::Bind(this, handler));
        Label(Box("Label", object->GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}), text, textSize);
        return button;
    };
    _buy = addButton("Buy", "Buy", {0.15f, 0.35f}, {0.45f, 0.43f}, engine::Color(0.22f, 0.62f, 0.3f, 1.0f),
                     &StoreSheet::HandleBuy);
    _cancel = addButton("Cancel", "Cancel", {0.55f, 0.35f}, {0.85f, 0.43f}, engine::Color(0.8f, 0.24f, 0.24f, 1.0f),
                        &StoreSheet::HandleCancel);
}

void StoreSheet::Answer(bool bought) {
    if (_closed) return;
    _closed = true;
    const AnswerCallback onAnswer = std::move(_onAnswer);
    _onAnswer = nullptr;
    engine::Object::Destroy(GetSceneObject());
    if (onAnswer) onAnswer(bought);
}

void StoreSheet::OnDestroy() {
    if (engine::Button* button = _buy.Get())
        button->OnClick().RemoveListener(engine::PersistentEvent::Listener::Bind(this, &StoreSheet::HandleBuy));
    if (engine::Button* button = _cancel.Get())
        button->OnClick().RemoveListener(engine::PersistentEvent::Listener::Bind(this, &StoreSheet::HandleCancel));
}

} // namespace platform::sdk::store
