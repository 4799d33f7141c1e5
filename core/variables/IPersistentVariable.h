#pragma once

namespace quarnis {

// A variable kept in the preferences store under its SaveID.
class IPersistentVariable {
public:
    virtual ~IPersistentVariable() = default;
    virtual std::string SaveID() const = 0;
};

} // namespace quarnis
