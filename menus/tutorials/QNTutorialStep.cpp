#include "menus/tutorials/QNTutorialStep.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/localisation/Localisation.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNTutorialStep, "Quarnis.QNTutorialStep", "Quarnis", ATutorialStep);

namespace {
// The summaries of the authoring tools read every bubble in one language, whatever the player's.
constexpr const char* kMessageLanguage = "English (United States)";
} // namespace

std::optional<std::string> QNTutorialStep::GetBubbleTerm() const {
    if (BubbleTerm.empty()) return std::nullopt;
    return BubbleTerm;
}

bool QNTutorialStep::TryToGetBubbleSprite(std::shared_ptr<engine::Sprite>& sprite) const {
    sprite.reset();
    return false;
}

std::string QNTutorialStep::GetBubbleMessage() const {
    if (BubbleTerm.empty()) return {};
    return platform::localisation::Localisation::GetTranslation(BubbleTerm, {}, kMessageLanguage);
}

} // namespace quarnis
