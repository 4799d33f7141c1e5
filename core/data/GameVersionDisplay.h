#pragma once
// Shows a version in the rich-text label on its object, from its first frame: the global game
// object's version, or its own version asset. No version at all is shown as the zero version; without
// a label it logs one error and shows nothing.

#include "core/data/GameVersion.h"
#include "core/data/IVersion.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace quarnis::Vanto::Core::Versions::Display {

class GameVersionDisplay : public engine::ScriptBehaviour {
public:
    // Writes the version with the display's depth, prefix and leading zeros; none counts as the zero
    // version.
    void SetVersion(const IVersion* version);

    template <class V>
    void Fields(V& v) {
        v("_VersionDepth", _VersionDepth);
        v("_Prefix", _Prefix);
        v("_ZeroFormatting", _ZeroFormatting);
        v("_UseCurrentVersion", _UseCurrentVersion);
        v("_Version", _Version);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    int _VersionDepth = 4;
    std::string _Prefix = "v.";
    std::string _ZeroFormatting = "0002";
    bool _UseCurrentVersion = true;
    std::shared_ptr<GameVersion> _Version;
    engine::Ref<engine::RichTextLabel> _versionTextField;
    bool _missingLabelLogged = false;
};

} // namespace quarnis::Vanto::Core::Versions::Display
