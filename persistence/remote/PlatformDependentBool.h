#pragma once
// Three booleans, one per platform; Value is the one of the running platform.

namespace quarnis {

class PlatformDependentBool {
public:
    bool android = false;
    bool ios = false;
    bool other = false;

    bool Value() const;

    template <class V>
    void Fields(V& v) {
        v("android", android);
        v("ios", ios);
        v("other", other);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
