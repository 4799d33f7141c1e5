#pragma once
// A title and a description as plain text, with a title colour and an icon.

#include "view/notifications/AInGameNotification.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class InGameNotification : public AInGameNotification {
public:
    InGameNotification() = default;
    InGameNotification(std::string titleText, std::string descriptionText, engine::Color titleColor,
                       std::shared_ptr<engine::Sprite> icon)
        : TitleText(std::move(titleText)), DescriptionText(std::move(descriptionText)), TitleColor(titleColor),
          Icon(std::move(icon)) {}

    void Apply(InGameNotificationView& view) const override;

    std::string TitleText;
    std::string DescriptionText;
    engine::Color TitleColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> Icon;
};

} // namespace quarnis
