#pragma once
// A four-part version (major, minor, patch, build) as the game's versions and the version asset
// present it.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarnis::Vanto::Core::Versions {

class VersionFormat;

class IVersion {
public:
    virtual ~IVersion() = default;

    virtual std::int32_t Major() const = 0;
    virtual void SetMajor(std::int32_t value) = 0;
    virtual std::int32_t Minor() const = 0;
    virtual void SetMinor(std::int32_t value) = 0;
    virtual std::int32_t Patch() const = 0;
    virtual void SetPatch(std::int32_t value) = 0;
    virtual std::int32_t Build() const = 0;
    virtual void SetBuild(std::int32_t value) = 0;

    virtual std::string GetString(int depth, std::string_view prefix, std::string_view zeros) const = 0;
    virtual std::string GetString(const VersionFormat& format) const = 0;
    virtual std::int32_t GetCode() const = 0;
    // -1, 0 or 1, comparing all four parts.
    virtual int CompareTo(const IVersion& other) const = 0;
    // False for none.
    virtual bool Equals(const IVersion* other) const = 0;

protected:
    IVersion() = default;
    IVersion(const IVersion&) = default;
    IVersion& operator=(const IVersion&) = default;
};

} // namespace quarnis::Vanto::Core::Versions
