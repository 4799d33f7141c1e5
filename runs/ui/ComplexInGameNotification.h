#pragma once
// A top-screen pop-up's content: a coloured title, a description and an optional icon.

#include "runs/ui/AInGameNotification.h"

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace quarnis::Entities::InGameNotifications {

class ComplexInGameNotification : public AInGameNotification {
public:
    ComplexInGameNotification(std::string titleText, std::string descriptionText, engine::Color titleColor,
                              std::shared_ptr<engine::Sprite> icon)
        : TitleText(std::move(titleText)), DescriptionText(std::move(descriptionText)), TitleColor(titleColor),
          Icon(std::move(icon)) {}

    // Shown by a NotificationPopupController: info line hidden, title and description shown as plain
    // texts, the icon image on only with an icon.
    void Apply(AInGameNotificationController& controller) const override;

    std::string TitleText;
    std::string DescriptionText;
    engine::Color TitleColor;
    std::shared_ptr<engine::Sprite> Icon;
};

} // namespace quarnis::Entities::InGameNotifications
