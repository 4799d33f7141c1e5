#pragma once
// A title from a translation term with its parameters, a description as a term, a title colour and an icon.

#include "view/notifications/AInGameNotification.h"

#include "persistence/localisation/UniversalTranslationTerm.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class UniversalInGameNotification : public AInGameNotification {
public:
    UniversalInGameNotification() = default;
    UniversalInGameNotification(UniversalTranslationTerm translation, std::string descriptionTerm,
                                engine::Color titleColor, std::shared_ptr<engine::Sprite> icon)
        : Translation(std::move(translation)), DescriptionTerm(std::move(descriptionTerm)), TitleColor(titleColor),
          Icon(std::move(icon)) {}

    void Apply(InGameNotificationView& view) const override;

    UniversalTranslationTerm Translation;
    std::string DescriptionTerm;
    engine::Color TitleColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> Icon;
};

} // namespace quarnis
