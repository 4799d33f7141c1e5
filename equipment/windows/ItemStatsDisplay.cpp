/*
 * Writes texts and a picture into a stats line, skipping the parts that were not set when the
 * object awoke.
 */
#include "equipment/windows/ItemStatsDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ItemStatsDisplay, "Quarnis.ItemStatsDisplay", "Quarnis", engine::ScriptBehaviour);

void ItemStatsDisplay::Awake() {
    // The flags start false, so setters called before Awake do nothing, and a reference assigned
    // after it stays unused.
    _hasNormalText = _normalText.Get() != nullptr;
    _hasNextText = _nextUpgradeLevelText.Get() != nullptr;
    _hasImage = _image.Get() != nullptr;
}

void ItemStatsDisplay::SetNormalText(const std::string& text) {
    if (engine::Text* field = _hasNormalText ? _normalText.Get() : nullptr) field->SetText(text);
}

void ItemStatsDisplay::SetNextLevelUpgradeText(const std::string& text) {
    if (engine::Text* field = _hasNextText ? _nextUpgradeLevelText.Get() : nullptr) field->SetText(text);
}

void ItemStatsDisplay::RefreshImage(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* image = _hasImage ? _image.Get() : nullptr;
    if (image == nullptr) return;
    if (sprite) image->SetSprite(sprite);
    engine::Color color = image->GetColor();
    // Visibility is switched through alpha alone, so the image's object stays active.
    color.a = sprite ? 1.0f : 0.0f;
    image->SetColor(color);
}

} // namespace quarnis
