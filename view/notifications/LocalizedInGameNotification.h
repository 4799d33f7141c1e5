#pragma once
// A title and a description as localisation terms, with a title colour, an icon and a sound name.

#include "view/notifications/AInGameNotification.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class LocalizedInGameNotification : public AInGameNotification {
public:
    LocalizedInGameNotification() = default;
    LocalizedInGameNotification(std::string titleTerm, std::string descriptionTerm, engine::Color titleColor,
                                std::shared_ptr<engine::Sprite> icon, std::string soundName)
        : TitleTerm(std::move(titleTerm)), DescriptionTerm(std::move(descriptionTerm)), TitleColor(titleColor),
          Icon(std::move(icon)), SoundName(std::move(soundName)) {}

    void Apply(InGameNotificationView& view) const override;

    std::string TitleTerm;
    std::string DescriptionTerm;
    engine::Color TitleColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> Icon;
    std::string SoundName;
};

} // namespace quarnis
