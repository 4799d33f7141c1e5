#pragma once
// An optional extra interface of an advert unit: told the placement when an advert of its kind was
// shown by any provider.

#include <string>

namespace quarnis {

class IOnAdShownListener {
public:
    virtual ~IOnAdShownListener() = default;
    virtual void OnAdShown(const std::string& placementID) = 0;
};

} // namespace quarnis
