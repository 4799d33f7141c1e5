#pragma once
// One info line from a translation term with its parameters, and an icon.

#include "view/notifications/AInGameNotification.h"

#include "persistence/localisation/UniversalTranslationTerm.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <utility>

namespace quarnis {

class UniversalInGameInfoNotification : public AInGameNotification {
public:
    UniversalInGameInfoNotification() = default;
    UniversalInGameInfoNotification(UniversalTranslationTerm translation, std::shared_ptr<engine::Sprite> icon)
        : Translation(std::move(translation)), Icon(std::move(icon)) {}

    void Apply(InGameNotificationView& view) const override;

    UniversalTranslationTerm Translation;
    std::shared_ptr<engine::Sprite> Icon;
};

} // namespace quarnis
