#pragma once
// A named value for an ability's description, carried by items' abilities; nothing reads it at run
// time.

#include <string>

namespace quarnis {

class AbilityDescriptionArgument {
public:
    virtual ~AbilityDescriptionArgument() = default;

    const std::string& ArgumentID() const { return argumentID; }
    virtual std::string Value() const = 0;

    std::string argumentID;

    template <class V>
    void Fields(V& v) {
        v("argumentID", argumentID);
    }

protected:
    AbilityDescriptionArgument() = default;
};

} // namespace quarnis
