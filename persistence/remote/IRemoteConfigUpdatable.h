#pragma once
// A definition asset whose bound fields remote configuration can overwrite: told after every rebuild
// of the remote table.

namespace quarnis {

class IRemoteConfigUpdatable {
public:
    virtual ~IRemoteConfigUpdatable() = default;
    virtual void OnRemoteUpdate() = 0;
};

} // namespace quarnis
