#pragma once
// A title as a term, a description from a translation term with its parameters, a title colour and an icon.

#include "view/notifications/AInGameNotification.h"

#include "persistence/localisation/UniversalTranslationTerm.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class UniversalDescInGameNotification : public AInGameNotification {
public:
    UniversalDescInGameNotification() = default;
    UniversalDescInGameNotification(UniversalTranslationTerm descriptionTranslation, std::string titleTerm,
                                    engine::Color titleColor, std::shared_ptr<engine::Sprite> icon)
        : DescriptionTranslation(std::move(descriptionTranslation)), TitleTerm(std::move(titleTerm)),
          TitleColor(titleColor), Icon(std::move(icon)) {}

    void Apply(InGameNotificationView& view) const override;

    UniversalTranslationTerm DescriptionTranslation;
    std::string TitleTerm;
    engine::Color TitleColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> Icon;
};

} // namespace quarnis
