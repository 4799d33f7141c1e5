#pragma once
// Something that stores its state into an object of the caller's and reads it back.

#include <any>
#include <string>

namespace quarnis {

class ISaveEnabled {
public:
    virtual ~ISaveEnabled() = default;
    virtual std::string SaveID() const = 0;
    virtual bool SaveToObject(std::any& obj) const = 0;
    virtual bool LoadFromObject(const std::any& obj) = 0;
};

} // namespace quarnis
