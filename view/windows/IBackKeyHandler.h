#pragma once

namespace quarnis {

// Something that answers the device's back key.
class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;
    virtual void HandleBackKeyPress() = 0;
};

} // namespace quarnis
