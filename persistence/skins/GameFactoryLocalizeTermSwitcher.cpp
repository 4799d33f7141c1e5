/*
 * Sets the term of a label localizer by overriding the whole switch step, so the bundle lookup in
 * the base class is bypassed and Apply has nothing to do.
 */
#include "persistence/skins/GameFactoryLocalizeTermSwitcher.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "platform/localisation/LabelLocalizer.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactoryLocalizeTermSwitcher, "Vanto.GameFactory.GameFactoryLocalizeTermSwitcher", "Vanto",
                     engine::ScriptBehaviour);

platform::localisation::LabelLocalizer* GameFactoryLocalizeTermSwitcher::TargetLocalize() const {
    return GetComponent<platform::localisation::LabelLocalizer>();
}

void GameFactoryLocalizeTermSwitcher::SwitchByGameFactorySkin(const std::shared_ptr<GameFactorySkin>& skin) {
    // The skin passed in only decides whether to act. The term comes from the reference's own
    // Current(), so handing in a different skin does not select that skin's term.
    if (!_Reference || !skin) return;
    if (platform::localisation::LabelLocalizer* localize = TargetLocalize())
        localize->SetTerm(_Reference->Current().Term());
}

} // namespace quarnis
