/*
 * Decides whether a chapter pack popup is due and opens it. Two triggers are checked, the death
 * counter and the cool-down timer, and either is enough. Once one holds, a sound plays, a pack is
 * drawn and the window opens with that pack as its context; the task then waits for the window's
 * closing callback.
 */
#include "meta/shop/ChapterPackPopup.h"

#include "meta/shop/ChapterPackWindowContext.h"
#include "meta/shop/ChapterPacksManager.h"

#include "economy/timers/ITimerManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPackPopup, "Quarnis.ChapterPackPopup", "Quarnis", AWindowPopupTask);

bool ChapterPackPopup::TryOpenWindow() {
    ChapterPacksManager* packs = Service<ChapterPacksManager>();
    ITimerManager* timers = Service<ITimerManager>();
    if (packs == nullptr || timers == nullptr) return false;
    const ChapterPacksManager::PackList available = packs->GetAllAvailableOffers();
    // Checked before any trigger is touched, so the counter and the timer stay as they are while
    // nothing can be offered.
    if (available.empty() || !packs->PopupDeathCooldown || !packs->PopuptTimeCoolDown) return false;

    bool deathTrigger = false;
    // With a threshold of 3, a counter of 3 fires and starts again from 0, while 2 leaves the
    // choice to the timer. A threshold of 0 fires on every pass.
    if (packs->PopupDeathCounter() >= *packs->PopupDeathCooldown) {
        packs->SetPopupDeathCounter(0);
        deathTrigger = true;
    }
    const ITimerManager::TimerPtr timer = timers->GetTimerInfo(TimerId);
    if (!timer || timer->IsExpired()) {
        // The duration is cut to whole seconds: 90.5 becomes 90.
        timers->CreateTimer(TimerId,
                            static_cast<float>(static_cast<std::int64_t>(packs->PopuptTimeCoolDown->TotalSeconds())));
        // A timer that was missing has only just started, so it does not count as run out; an
        // expired one does.
        if (!timer && !deathTrigger) return false;
    } else if (!deathTrigger) {
        // The timer is still running. A death trigger passes this point and leaves the running
        // timer unchanged.
        return false;
    }

    if (const SoundModel* sounds = SoundModel::Instance())
        engine::SoundMiddleware::PlaySoundAndForget(sounds->Notification);
    using Vanto::Utils::Helpers::Random::WeightedRandomBag;
    // With a seed set, each popup takes the next number of the seeded generator for its bag, so
    // draws differ between popups yet repeat from run to run.
    WeightedRandomBag<std::shared_ptr<ChapterPackOfferDefinition>> bag =
        _random ? WeightedRandomBag<std::shared_ptr<ChapterPackOfferDefinition>>(
                      std::make_unique<base::runtime::SystemRandom>(_random->Next()))
                : WeightedRandomBag<std::shared_ptr<ChapterPackOfferDefinition>>();
    for (const auto& pack : available) bag.AddEntry(pack, 1.0f);
    const std::shared_ptr<ChapterPackOfferDefinition> pack = bag.GetRandom();

    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->ChapterPackPopup()) return false;
    WindowDetail::Ptr record =
        windows->OpenWindowOnRoot(provider->ChapterPackPopup(), ObjectValue::Of(ChapterPackWindowContext(pack)));
    if (!record) return false;
    std::weak_ptr<AQueueableTask> weak = weak_from_this();
    // Tells a task that was never held by a shared_ptr, whose weak pointer is expired from the
    // start, from one destroyed while the window was open. Only the second is skipped at closing;
    // the first must outlive the window.
    const bool owned = !weak.expired();
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [this, weak, owned](const WindowDetail::Ptr& closing, const WindowDetail::ReturnDataPtr& returnData) {
            if (owned && weak.expired()) return;
            OnWindowClosing(closing, returnData);
        }));
    return true;
}

} // namespace quarnis
