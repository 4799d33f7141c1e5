#pragma once
// Triggered once when the game has finished loading, with how long it took.

#include "core/services/IEvent.h"

namespace quarnis {

class EventLoading : public IEvent {
public:
    explicit EventLoading(int loadingTime) : LoadingTime(loadingTime) {}
    int LoadingTime = 0;
};

} // namespace quarnis
