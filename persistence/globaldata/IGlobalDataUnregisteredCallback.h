#pragma once
// Implemented by an asset that is told when the global data registry lets go of it under a type
// (unregistered, or replaced by another asset).

namespace quarnis {

class IGlobalDataUnregisteredCallback {
public:
    virtual ~IGlobalDataUnregisteredCallback() = default;
    virtual void OnUnregisteredFromGlobalData() = 0;
};

} // namespace quarnis
