/*
 * Turns requests for floating text into pooled MessageController instances. Take spawns one from
 * the template, and TakeHint adds the sound and duration for the two hint calls. The spawning
 * methods then set text or term and colour, and call Animate last, because it reads the message's
 * settings as it builds the sequence. Damage numbers take the in-game path and also leave their
 * position and time in a list shared by all managers.
 */
#include "runs/ui/MessagesManager.h"

#include "runs/ui/MessageController.h"

#include "combat/records/Pools.h"

#include "persistence/audio/SoundModel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <charconv>

namespace quarnis {

ENGINE_REGISTER_TYPE(MessagesManager, "Quarnis.MessagesManager", "Quarnis", engine::ScriptBehaviour, IMessagesManager);

namespace {

std::vector<DamageNumberInfo>& RecentNumbers() {
    // The initialiser runs once, on first use, so the list is reserved and its reset registered a
    // single time. Clearing a vector keeps its capacity, so the reserved space survives a reset.
    static std::vector<DamageNumberInfo>& recent = []() -> std::vector<DamageNumberInfo>& {
        static std::vector<DamageNumberInfo> list;
        // A few seconds of numbers at the busiest: the list never grows in a steady fight.
        list.reserve(64);
        engine::Statics::Register("MessagesManager.RecentDamageNumbers", [] { list.clear(); });
        return list;
    }();
    return recent;
}

} // namespace

// Old entries are dropped only when the next damage number is spawned, so a reader may still find
// some past DamageNumberMinDelay and has to compare their Time.
const std::vector<DamageNumberInfo>& MessagesManager::RecentDamageNumbers() { return RecentNumbers(); }

// Registers the manager under its own class and under IMessagesManager; UnregisterService takes
// the two off in reverse order.
void MessagesManager::RegisterService() {
    AService<MessagesManager>::RegisterService();
    ABaseServiceOf<MessagesManager>::RegisterService<IMessagesManager>();
}

void MessagesManager::UnregisterService() {
    ABaseServiceOf<MessagesManager>::UnregisterService<IMessagesManager>();
    AService<MessagesManager>::UnregisterService();
}

// Returns null when the template, the pool or the template's MessageController is missing, so
// callers check before they set anything.
MessageController* MessagesManager::Take(const std::string& poolId, engine::Vector3 position) {
    engine::SceneObject* prototype = _messageTemplate.Get();
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(poolId);
    if (prototype == nullptr || pool == nullptr) {
        engine::Log::Error(
            "[MessagesManager] no message template or no pool \"" + poolId + "\"; the message is dropped", this);
        return nullptr;
    }
    engine::Transform* instance =
        pool->Spawn(prototype->GetTransform(), position, prototype->GetTransform()->Rotation());
    auto* message = instance->GetSceneObject()->GetComponent<MessageController>();
    if (message == nullptr) {
        engine::Log::Error("[MessagesManager] the message template " + prototype->Name() +
                               " has no MessageController; the message is dropped",
                           this);
        // The instance has already been spawned, so it goes back to the pool instead of staying
        // out as a message nobody can animate.
        pool->Despawn(instance);
    }
    return message;
}

MessageController* MessagesManager::TakeHint(engine::Vector3 position, std::optional<float> duration) {
    if (SoundModel* sounds = SoundModel::Instance())
        engine::SoundMiddleware::PlaySoundAndForget(sounds->InsufficientFunds);
    MessageController* message = Take(Pools::HintMessagesPoolID, position);
    if (message == nullptr) return nullptr;
    // A pooled hint keeps the duration of its last showing; without one given it goes back to the
    // template's.
    if (!duration) {
        // The template is known to exist here, since Take has succeeded. A hint last shown for 3
        // seconds and now reused without a duration thus returns to the template's value, for
        // example 1.
        if (const auto* prototype = _messageTemplate->GetComponent<MessageController>())
            duration = prototype->DurationSeconds;
    }
    if (duration) message->SetDuration(*duration);
    return message;
}

void MessagesManager::SpawnInGameMessage(const std::string& text, engine::Color color, engine::Vector3 position) {
    MessageController* message = Take(Pools::InGameMessagesPoolID, position);
    if (message == nullptr) return;
    message->SetText(text);
    message->SetColor(color);
    message->Animate(0.0f);
}

void MessagesManager::SpawnDamageNumber(int value, engine::Color color, engine::Vector3 position) {
    std::vector<DamageNumberInfo>& recent = RecentNumbers();
    const float now = engine::Time::UnscaledTime();
    // Unscaled time keeps running while the game's time scale is zero, so entries age then as
    // well. One exactly DamageNumberMinDelay old is already dropped.
    std::erase_if(recent, [now](const DamageNumberInfo& info) { return now - info.Time >= DamageNumberMinDelay; });
    // Room enough for a 32-bit int: the longest, -2147483648, takes 11 characters. to_chars writes
    // no terminator, so the string is built from the range ending at written.ptr.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    // Short enough for the string's own buffer: a number allocates nothing.
    SpawnInGameMessage(std::string(digits, written.ptr), color, position);
    // Appended at the end, so the list stays in order of spawning with the newest last.
    recent.push_back({position, now});
}

// Differs from SpawnHintMessage only in handing over a term, which leaves the localiser on to
// write the label.
void MessagesManager::SpawnHintMessageTerm(const std::string& term, engine::Color color, engine::Vector3 position,
                                           std::optional<float> duration) {
    MessageController* message = TakeHint(position, duration);
    if (message == nullptr) return;
    message->SetTerm(term);
    message->SetColor(color);
    message->Animate(0.0f);
}

void MessagesManager::SpawnHintMessage(const std::string& text, engine::Color color, engine::Vector3 position,
                                       std::optional<float> duration) {
    MessageController* message = TakeHint(position, duration);
    if (message == nullptr) return;
    message->SetText(text);
    message->SetColor(color);
    message->Animate(0.0f);
}

// The translation is kept in a member because a reference is returned. The next call overwrites
// it, so a caller who needs the old text must copy it.
const std::string& MessagesManager::DodgeMessage() {
    _dodgeText = _dodge.GetTranslation();
    return _dodgeText;
}

// Uses a member of its own, so that fetching one text does not change a reference held to the
// other.
const std::string& MessagesManager::InitialSkillTitle() {
    _initialSkillText = _initialSkill.GetTranslation();
    return _initialSkillText;
}

} // namespace quarnis
