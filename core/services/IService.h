#pragma once
// Marker of everything meant for the service registry; the registry itself accepts any object.

namespace quarnis {

class IService {
public:
    virtual ~IService() = default;

protected:
    IService() = default;
    IService(const IService&) = default;
    IService& operator=(const IService&) = default;
};

} // namespace quarnis
