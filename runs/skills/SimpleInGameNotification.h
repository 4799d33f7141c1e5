#pragma once
// A one-line pop-up of the run: a localized text.

#include "platform/localisation/LocalizedString.h"

namespace quarnis {

struct SimpleInGameNotification {
    platform::localisation::LocalizedString text;
};

} // namespace quarnis
