#pragma once
// A provider's rewarded-video unit: one video at a time; the result carries the unique id handed to
// ShowIfReady and whether the reward was earned.

#include "base/signals/Signal.h"

#include <string>

namespace quarnis {

class IRewardedVideoAds {
public:
    virtual ~IRewardedVideoAds() = default;
    virtual void Load(const std::string& adTag) = 0;
    virtual bool ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) = 0;
    virtual bool IsLoaded(const std::string& adTag) const = 0;
    virtual base::signals::Signal<bool>& OnVideoLoadedChangeSignal() = 0;
    // (unique video id, rewarded)
    virtual base::signals::Signal<std::string, bool>& OnVideoWatchResultSignal() = 0;
    virtual base::signals::Signal<>& OnVideoClosedSignal() = 0;
};

} // namespace quarnis
