#pragma once
// The floating texts of a run: damage and heal numbers, the dodge text and other in-game texts from
// the "InGameMessages" pool, hints from the "HintMessages" pool, and the terms and colour of the
// game's common short messages. Found under its own type and, by combat, under IMessagesManager.

#include "runs/ui/DamageNumberInfo.h"

#include "combat/units/IMessagesManager.h"

#include "persistence/localisation/LocalizedTermSelector.h"

#include "core/services/AService.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class MessageController;

class MessagesManager : public AService<MessagesManager>, public IMessagesManager {
public:
    static constexpr float DamageNumberMinDelay = 0.25f;

    engine::Ref<engine::SceneObject> _messageTemplate;
    // Kept for the designers' data; no message is made from it.
    engine::Ref<engine::SceneObject> _damageNumberTemplate;
    LocalizedTermSelector _unavailableOffline;
    LocalizedTermSelector _noVideoAvailable;
    LocalizedTermSelector _notEnoughEnergy;
    LocalizedTermSelector _notEnoughCraftingCurrency;
    LocalizedTermSelector _dodge;
    LocalizedTermSelector _initialSkill;
    LocalizedTermSelector _maxTerm;
    engine::Color _colorNegative;

    // Numbers shown within the last DamageNumberMinDelay seconds of unscaled time, oldest first.
    static const std::vector<DamageNumberInfo>& RecentDamageNumbers();

    void SpawnInGameMessage(const std::string& text, engine::Color color, engine::Vector3 position) override;
    // The number in digits with a leading minus for negatives, whatever the device's culture.
    void SpawnDamageNumber(int value, engine::Color color, engine::Vector3 position) override;
    // Without a duration a hint lasts as long as the template's message.
    void SpawnHintMessageTerm(const std::string& term, engine::Color color, engine::Vector3 position,
                              std::optional<float> duration = std::nullopt);
    void SpawnHintMessage(const std::string& text, engine::Color color, engine::Vector3 position,
                          std::optional<float> duration = std::nullopt);

    const std::string& TermUnavailableOffline() const { return _unavailableOffline.Term; }
    const std::string& TermNoVideoAvailable() const { return _noVideoAvailable.Term; }
    const std::string& TermNotEnoughEnergy() const { return _notEnoughEnergy.Term; }
    const std::string& TermNotEnoughCraftingCurrency() const { return _notEnoughCraftingCurrency.Term; }
    // Translations in the current language.
    const std::string& DodgeMessage() override;
    const std::string& InitialSkillTitle() override;
    std::string MaxMessage() const { return _maxTerm.GetTranslation(); }
    engine::Color ColorNegative() const { return _colorNegative; }

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        v("_messageTemplate", _messageTemplate);
        v("_damageNumberTemplate", _damageNumberTemplate);
        v("_unavailableOffline", _unavailableOffline);
        v("_noVideoAvailable", _noVideoAvailable);
        v("_notEnoughEnergy", _notEnoughEnergy);
        v("_notEnoughCraftingCurrency", _notEnoughCraftingCurrency);
        v("_dodge", _dodge);
        v("_initialSkill", _initialSkill);
        v("_maxTerm", _maxTerm);
        v("_colorNegative", _colorNegative);
    }

private:
    // A message of the template from the pool at the position; null (the error logged) without a
    // pool, a template or a controller on it.
    MessageController* Take(const std::string& poolId, engine::Vector3 position);
    MessageController* TakeHint(engine::Vector3 position, std::optional<float> duration);

    std::string _dodgeText;
    std::string _initialSkillText;
};

} // namespace quarnis
