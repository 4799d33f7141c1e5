#pragma once
// A request for a notification with plain texts: a title and info text, or, with an empty title, only
// the info line.

#include "core/services/IEvent.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class CustomNotificationEvent : public IValueEvent {
public:
    CustomNotificationEvent() = default;
    CustomNotificationEvent(std::string titleText, std::string infoText, std::shared_ptr<engine::Sprite> icon,
                            engine::Color titleColor)
        : TitleText(std::move(titleText)), InfoText(std::move(infoText)), Icon(std::move(icon)),
          TitleColor(titleColor) {}
    // Info only: no title, a white title colour.
    CustomNotificationEvent(std::string infoText, std::shared_ptr<engine::Sprite> icon)
        : InfoText(std::move(infoText)), Icon(std::move(icon)) {}

    std::string TitleText;
    std::string InfoText;
    std::shared_ptr<engine::Sprite> Icon;
    engine::Color TitleColor = engine::Color::White();
};

} // namespace quarnis
