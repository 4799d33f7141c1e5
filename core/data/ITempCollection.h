#pragma once
// A collection borrowed for one operation: filled through Add, emptied by Dispose.

namespace quarnis {

template <class T>
class ITempCollection {
public:
    virtual ~ITempCollection() = default;
    virtual void Add(const T& item) = 0;
    virtual void Dispose() = 0;
};

} // namespace quarnis
