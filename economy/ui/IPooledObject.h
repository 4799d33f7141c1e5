#pragma once
// Something the display pool keeps hidden copies of: its stack id and how many it may keep.

namespace quarnis {

class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual int GetPoolID() const = 0;
    virtual int GetMaxPoolSize() const = 0;
};

} // namespace quarnis
