#pragma once
// What combat asks of the message service, which is built later and registers itself under this
// interface in the service registry.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

namespace quarnis {

class IMessagesManager {
public:
    virtual ~IMessagesManager() = default;

    // Shows the number floating at a world position in that colour.
    virtual void SpawnDamageNumber(int number, engine::Color color, engine::Vector3 position) = 0;
    // The translated dodge text.
    virtual const std::string& DodgeMessage() = 0;
    // Shows the text floating at a world position in that colour.
    virtual void SpawnInGameMessage(const std::string& text, engine::Color color, engine::Vector3 position) = 0;

    // The translated title of the run's first skill choice.
    virtual const std::string& InitialSkillTitle() = 0;
};

} // namespace quarnis
