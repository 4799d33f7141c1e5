#pragma once
// A request for an info-line notification from a translation term with its parameters.

#include "persistence/localisation/UniversalTranslationTerm.h"

#include "core/services/IEvent.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <utility>

namespace quarnis {

class CustomUniversalNotificationEvent : public IValueEvent {
public:
    CustomUniversalNotificationEvent() = default;
    CustomUniversalNotificationEvent(UniversalTranslationTerm translation, std::shared_ptr<engine::Sprite> icon)
        : Translation(std::move(translation)), Icon(std::move(icon)) {}

    UniversalTranslationTerm Translation;
    std::shared_ptr<engine::Sprite> Icon;
};

} // namespace quarnis
