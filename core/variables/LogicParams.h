#pragma once
// The base of the parameter sets logic nodes are asked with; leaf nodes read their own subclasses.

namespace quarnis {

class LogicParams {
public:
    virtual ~LogicParams() = default;

    // The shared, read-only set with no parameters.
    static const LogicParams& Empty() {
        static const LogicParams empty;
        return empty;
    }
};

} // namespace quarnis
