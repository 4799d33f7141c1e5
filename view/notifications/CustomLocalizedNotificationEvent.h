#pragma once
// A request for a notification with localisation terms: a title and info term, or, with an empty title
// term, only the info line.

#include "core/services/IEvent.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class CustomLocalizedNotificationEvent : public IValueEvent {
public:
    CustomLocalizedNotificationEvent() = default;
    CustomLocalizedNotificationEvent(std::string titleTerm, std::string infoTerm, std::shared_ptr<engine::Sprite> icon,
                                     engine::Color titleColor)
        : TitleTerm(std::move(titleTerm)), InfoTerm(std::move(infoTerm)), Icon(std::move(icon)),
          TitleColor(titleColor) {}
    // Info only: no title term, a white title colour.
    CustomLocalizedNotificationEvent(std::string infoTerm, std::shared_ptr<engine::Sprite> icon)
        : InfoTerm(std::move(infoTerm)), Icon(std::move(icon)) {}

    std::string TitleTerm;
    std::string InfoTerm;
    std::shared_ptr<engine::Sprite> Icon;
    engine::Color TitleColor = engine::Color::White();
};

} // namespace quarnis
