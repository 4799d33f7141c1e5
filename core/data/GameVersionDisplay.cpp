/*
 * Fills a text label with a version when the object starts. Awake looks up the label, Start picks
 * the source, and SetVersion does the formatting and can be called again later to replace the
 * text. A version set before Start is overwritten by it.
 */
#include "core/data/GameVersionDisplay.h"

#include "core/data/Version.h"
#include "core/services/AGame.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quarnis::Vanto::Core::Versions::Display {

ENGINE_REGISTER_TYPE(GameVersionDisplay, "Vanto.Core.Versions.Display.GameVersionDisplay", "Vanto",
                     engine::ScriptBehaviour);

void GameVersionDisplay::Awake() { _versionTextField = GetComponent<engine::RichTextLabel>(); }

void GameVersionDisplay::Start() {
    if (!_UseCurrentVersion) {
        SetVersion(_Version.get());
        return;
    }
    // With no game instance the pointer stays null, which SetVersion accepts.
    const AGame* game = AGame::HasInstance() ? AGame::Instance() : nullptr;
    SetVersion(game != nullptr ? game->GameVersion().get() : nullptr);
}

void GameVersionDisplay::SetVersion(const IVersion* version) {
    engine::RichTextLabel* label = _versionTextField.Get();
    if (label == nullptr) {
        // The flag keeps repeated calls from logging the same error again.
        if (!_missingLabelLogged)
            engine::Log::Error(
                "[GameVersionDisplay] '" + GetSceneObject()->Name() + "' has no label to show the version in", this);
        _missingLabelLogged = true;
        return;
    }
    const IVersion& shown = version != nullptr ? *version : static_cast<const IVersion&>(Version::ZERO_VERSION);
    label->SetText(shown.GetString(_VersionDepth, _Prefix, _ZeroFormatting));
}

} // namespace quarnis::Vanto::Core::Versions::Display
