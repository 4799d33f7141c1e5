/*
 * Makes a version both an engine asset and an IVersion, so code written against the interface,
 * such as GameVersionDisplay, can take it directly. The object holds one Version by value, and
 * setters change it in place, so everyone sharing the asset sees the new parts.
 */
#pragma once
// The app's version as a data asset; every version operation forwards to the stored Version. Data
// written under the older field name "_version" still reads.

#include "core/data/IVersion.h"
#include "core/data/Version.h"

#include "base/runtime/Members.h"
#include "engine/assets/Asset.h"

namespace quarnis::Vanto::Core::Versions {

class GameVersion : public engine::Asset, public IVersion {
public:
    // The reference points into this asset: it must not outlive it, and it shows later changes
    // made through the setters.
    const Versions::Version& GetVersion() const { return _Version; }
    void SetVersion(const Versions::Version& value) { _Version = value; }

    std::int32_t Major() const override { return _Version.Major(); }
    void SetMajor(std::int32_t value) override { _Version.SetMajor(value); }
    std::int32_t Minor() const override { return _Version.Minor(); }
    void SetMinor(std::int32_t value) override { _Version.SetMinor(value); }
    std::int32_t Patch() const override { return _Version.Patch(); }
    void SetPatch(std::int32_t value) override { _Version.SetPatch(value); }
    std::int32_t Build() const override { return _Version.Build(); }
    void SetBuild(std::int32_t value) override { _Version.SetBuild(value); }

    std::string GetString(int depth, std::string_view prefix, std::string_view zeros) const override {
        return _Version.GetString(depth, prefix, zeros);
    }
    std::string GetString(const VersionFormat& format) const override { return _Version.GetString(format); }
    std::int32_t GetCode() const override { return _Version.GetCode(); }
    // The other side may be any IVersion, not just another asset, since it is passed on as it
    // came.
    int CompareTo(const IVersion& other) const override { return _Version.CompareTo(other); }
    bool Equals(const IVersion* other) const override { return _Version.Equals(other); }

    template <class V>
    void Fields(V& v) {
        // The first name is the key for this field and Former adds the older one; dropping Former
        // would leave data under the old key unread.
        v("_Version", _Version, base::runtime::Former{"_version"});
    }

private:
    Versions::Version _Version;
};

} // namespace quarnis::Vanto::Core::Versions
