#pragma once
// The chapter packs service: the packs of the offer service's chapter pack generator, the deaths
// counted toward the popup (in the app save) and the popup's remote settings, unset until they arrive.

#include "meta/shop/ChapterPackOfferDefinition.h"
#include "meta/shop/ChapterPackOfferGenerator.h"

#include "combat/units/RunResultType.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/remote/RemoteDataValue.h"

#include "core/services/AServiceManager.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class IGameLevelManager;

class ChapterPacksManager : public AServiceManager<ChapterPacksManager>, public IChapterPacksService {
public:
    using PackList = ChapterPackOfferGenerator::PackList;

    static constexpr const char* PopupConfigID = "chapter_packs_popup_config";
    static constexpr const char* DeathCooldownID = "DeathCooldown";
    static constexpr const char* TimeCoolDownID = "TimeCoolDown";

    std::optional<int> PopupDeathCooldown;
    std::optional<base::runtime::TimeSpan> PopuptTimeCoolDown;

    // The app save's counter; 0, and writes ignored, while the save is not loaded.
    int PopupDeathCounter() const;
    void SetPopupDeathCounter(int value);

    void RegisterService() override;
    void UnregisterService() override;

    // The generator's own list (none: an empty one).
    const PackList& GetAllOffers() const;
    PackList GetAllAvailableOffers() const;
    bool HasAnyAvailableOffers() override;
    bool TryGetOffer(const std::string& id, std::shared_ptr<ChapterPackOfferDefinition>& offer) const;
    bool HasOffer(const std::string& offerId) override;
    bool TryGetLastBoughtTimeStamp(const std::string& offerId, base::runtime::DateTime& date) override;

    // Only a death counts.
    void OnRunFinished(RunResultType result);
    // "DeathCooldown" (an int of 0 or more) and "TimeCoolDown" (a time span), each only when present
    // and readable; an unreadable one stays unset, with a warning.
    void ApplyPopupConfig(const RemoteDataValue& value);

protected:
    void OnLoaded() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ChapterPackOfferGenerator> Generator() const;

    IGameLevelManager* _levels = nullptr;
};

} // namespace quarnis
