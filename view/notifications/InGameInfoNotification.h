/*
 * A record that can wait in the manager's queue and writes itself into the view of the item taken
 * for it.
 */
#pragma once
// One info line as plain text, with an icon.

#include "view/notifications/AInGameNotification.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class InGameInfoNotification : public AInGameNotification {
public:
    InGameInfoNotification() = default;
    InGameInfoNotification(std::string infoText, std::shared_ptr<engine::Sprite> icon)
        : InfoText(std::move(infoText)), Icon(std::move(icon)) {}

    void Apply(InGameNotificationView& view) const override;

    std::string InfoText;
    // Shared ownership keeps the sprite alive while the record waits.
    std::shared_ptr<engine::Sprite> Icon;
};

} // namespace quarnis
