#pragma once
// Runs one screen change as a routine that the screen service drives by hand, one step per frame.

#include "view/screens/ScreenParams.h"

#include "engine/routines/Routine.h"

#include <string>

namespace quarnis {

class IScreenChangeController {
public:
    virtual ~IScreenChangeController() = default;
    virtual engine::Routine Run(std::string nextScreenName, ScreenParams paramList) = 0;
};

} // namespace quarnis
