#pragma once
// One info line as a localisation term with its parameters, and an icon.

#include "view/notifications/AInGameNotification.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class LocalizedInGameInfoNotification : public AInGameNotification {
public:
    LocalizedInGameInfoNotification() = default;
    LocalizedInGameInfoNotification(std::string infoTerm, std::shared_ptr<engine::Sprite> icon, ParamList params)
        : InfoTerm(std::move(infoTerm)), Icon(std::move(icon)), Params(std::move(params)) {}

    void Apply(InGameNotificationView& view) const override;

    std::string InfoTerm;
    std::shared_ptr<engine::Sprite> Icon;
    ParamList Params;
};

} // namespace quarnis
