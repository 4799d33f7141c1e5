#pragma once
// Implemented by an asset that is told when the global data registry takes it under a type.

namespace quarnis {

class IGlobalDataRegisteredCallback {
public:
    virtual ~IGlobalDataRegisteredCallback() = default;
    virtual void OnRegisteredInGlobalData() = 0;
};

} // namespace quarnis
