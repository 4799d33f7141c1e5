#pragma once
// Named choices a cheat menu shows and picks without knowing their parameter type.

#include <string>
#include <vector>

namespace quarnis {

class IParamPickList {
public:
    virtual ~IParamPickList() = default;

    virtual const std::vector<std::string>& ButtonNames() const = 0;
    virtual void Pick(int index) = 0;

protected:
    IParamPickList() = default;
    IParamPickList(const IParamPickList&) = default;
    IParamPickList& operator=(const IParamPickList&) = default;
};

} // namespace quarnis
