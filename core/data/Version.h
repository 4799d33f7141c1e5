#pragma once
// A four-part version number: comparison down to a chosen part, display text with a prefix and
// per-part leading zeros, a 32-bit code and dotted-text parsing. Its JSON form is
// {"Maj":1,"Min":2,"P":3,"B":4}; the names are part of the save format.

#include "core/data/IVersion.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarnis::Vanto::Core::Versions {

class Version final : public IVersion {
public:
    // The most specific part a comparison looks at.
    enum class Category { Major = 0, Minor = 1, Patch = 2, Build = 3 };

    // The long-code scheme of FromCode.
    static constexpr std::int64_t MAJOR_MULT = 10000000000;
    static constexpr std::int64_t MINOR_MULT = 10000000;
    static constexpr std::int64_t PATCH_MULT = 10000;
    static const Version ZERO_VERSION;

    Version() = default;
    explicit Version(std::int32_t major, std::int32_t minor = 0, std::int32_t patch = 0, std::int32_t build = 0)
        : _major(major), _minor(minor), _patch(patch), _build(build) {}
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;

    std::int32_t Major() const override { return _major; }
    void SetMajor(std::int32_t value) override { _major = value; }
    std::int32_t Minor() const override { return _minor; }
    void SetMinor(std::int32_t value) override { _minor = value; }
    std::int32_t Patch() const override { return _patch; }
    void SetPatch(std::int32_t value) override { _patch = value; }
    std::int32_t Build() const override { return _build; }
    void SetBuild(std::int32_t value) override { _build = value; }

    // Parts up to `depth`, joined with "."; the fill digit of part i is zeros[i] - '0' (0 when zeros is
    // shorter): 2 pads to two digits, 3 to three, 4 to four; a fill digit above 4 leaves the number out.
    std::string GetString(int depth, std::string_view prefix, std::string_view zeros) const override;
    std::string GetString() const { return GetString(3, "", "003"); }
    std::string GetString(const VersionFormat& format) const override;
    // major * 1000000 + minor * 1000 + patch, wrapping; the build is not part of it.
    std::int32_t GetCode() const override;
    int CompareTo(const IVersion& other) const override;
    int CompareTo(const IVersion& other, Category mostSpecificCategory) const;
    bool Equals(const IVersion* other) const override;
    bool Equals(const IVersion& other) const { return Equals(&other); }
    std::int32_t GetHashCode() const;

    // Decodes the long-code scheme (not the inverse of GetCode).
    static Version FromCode(std::int64_t code);
    // "1.2.3.4": missing parts are 0, parts after the fourth are ignored. A part that is not a decimal
    // integer throws std::invalid_argument, one beyond 32 bits std::overflow_error.
    static Version FromBaseString(std::string_view text);
    std::string ToBaseString() const;

    friend bool operator==(const Version& a, const Version& b) { return a.Equals(b); }
    friend bool operator<(const Version& a, const Version& b) { return a.CompareTo(b) < 0; }
    friend bool operator>(const Version& a, const Version& b) { return a.CompareTo(b) > 0; }
    friend bool operator<=(const Version& a, const Version& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>=(const Version& a, const Version& b) { return a.CompareTo(b) >= 0; }

    template <class V>
    void Fields(V& v) {
        v("_major", _major);
        v("_minor", _minor);
        v("_patch", _patch);
        v("_build", _build);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("Maj", _major);
        v("Min", _minor);
        v("P", _patch);
        v("B", _build);
    }

private:
    std::int32_t _major = 0;
    std::int32_t _minor = 0;
    std::int32_t _patch = 0;
    std::int32_t _build = 0;
};

} // namespace quarnis::Vanto::Core::Versions
