/*
 * A pure interface for popups addressed by an advert tag: a caller loads first and shows later, or
 * asks for both at once, and follows the unit through signals it returns by reference.
 */
#pragma once
// A provider's popup-advert unit (the game has none).

#include "base/signals/Signal.h"

#include <string>

namespace quarnis {

class IPopupAds {
public:
    virtual ~IPopupAds() = default;
    virtual void Load(const std::string& adTag) = 0;
    virtual bool ShowIfReady(const std::string& source, const std::string& adTag) = 0;
    virtual void LoadAndShow(const std::string& source, const std::string& adTag) = 0;
    virtual bool IsLoaded(const std::string& adTag) const = 0;
    virtual base::signals::Signal<bool>& OnPopupLoadedChangeSignal() = 0;
    virtual base::signals::Signal<>& OnPopupClosedSignal() = 0;
};

} // namespace quarnis
