#pragma once
// How a version is shown: how many parts, a prefix, and the fill digit of each part (see
// Version::GetString).

#include <string>
#include <utility>

namespace quarnis::Vanto::Core::Versions {

class VersionFormat {
public:
    VersionFormat() = default;
    explicit VersionFormat(int depth, std::string prefix = "", std::string leadingZeros = "003")
        : _Depth(depth), _Prefix(std::move(prefix)), _LeadingZeros(std::move(leadingZeros)) {}

    int Depth() const { return _Depth; }
    const std::string& Prefix() const { return _Prefix; }
    const std::string& LeadingZeros() const { return _LeadingZeros; }

    template <class V>
    void Fields(V& v) {
        v("_Depth", _Depth);
        v("_Prefix", _Prefix);
        v("_LeadingZeros", _LeadingZeros);
    }

private:
    int _Depth = 3;
    std::string _Prefix;
    std::string _LeadingZeros = "003";
};

} // namespace quarnis::Vanto::Core::Versions
