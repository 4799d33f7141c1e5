/*
 * Shows one ChapterItemData at a time and can be handed another one whenever the carousel reuses
 * the card. UpdateContent sets the look and the click listener, while UpdatePosition separately
 * poses the animator. The last position is kept, so that a card which was inactive can be posed
 * again when it is enabled.
 */
#include "menus/play/ChapterItemDisplay.h"

#include "meta/stagerewards/StageRewardsWorldLook.h"

#include "runs/worlds/GameWorld.h"

#include "view/game/WindowProvider.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/worldskins/GameWorldUIElementSetter.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterItemDisplay, "Quarnis.ChapterItemDisplay", "Quarnis", engine::ScriptBehaviour);

namespace {
using ClickHandler = base::runtime::Delegate<void()>;
constexpr int kScrollState = engine::Animator::StringToHash("scroll");
} // namespace

void ChapterItemDisplay::RemoveClick() {
    if (engine::Button* tap = button.Get())
        tap->OnClick().RemoveListener(ClickHandler::Bind(this, &ChapterItemDisplay::OnClicked));
}

void ChapterItemDisplay::UpdateContent(const ChapterItemData& data) {
    // Dropped before each refill: a card reused for a second world would otherwise answer one tap
    // twice, and one reused for the placeholder would still open a window.
    RemoveClick();
    if (AToggleableBehaviour* unknown = unknownWorldToggle.Get()) unknown->SetState(!data.HasWorld());
    // The placeholder stops here, without a listener; the world look and the unlocked toggle keep
    // their previous values.
    if (!data.HasWorld()) return;
    if (engine::Button* tap = button.Get())
        tap->OnClick().AddListener(ClickHandler::Bind(this, &ChapterItemDisplay::OnClicked));
    if (GameWorldUIElementSetter* setter = worldUISetter.Get()) setter->SetWorld(StageRewardsWorldLook(*data.World));
    if (AToggleableBehaviour* unlocked = unlockedWorldToggle.Get()) unlocked->SetState(data.World->VisiblyUnlocked());
}

void ChapterItemDisplay::UpdatePosition(float position) {
    // Stored before the animator is checked, because OnEnable replays it for a card that was
    // disabled when the position came.
    currentPosition = position;
    engine::Animator* look = animator.Get();
    if (!look || !look->IsActiveAndEnabled()) return;
    if (look->HasState(0, kScrollState)) look->Play(kScrollState, -1, position);
    // With speed zero the animation does not advance by itself; the card's position alone moves it
    // along.
    look->SetSpeed(0.0f);
}

void ChapterItemDisplay::OnEnable() { UpdatePosition(currentPosition); }

void ChapterItemDisplay::OnDestroy() {
    RemoveClick();
    engine::ScriptBehaviour::OnDestroy();
}

void ChapterItemDisplay::OnClicked() {
    if (const SoundModel* sounds = SoundModel::Instance())
        engine::SoundMiddleware::PlaySoundAndForget(sounds->ButtonClick);
    // Looked up at the tap; without the provider or the window manager the tap still clicks
    // audibly but opens nothing.
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (IWindowManager* windows = Service<IWindowManager>(); windows && provider)
        windows->OpenWindowOnRoot(provider->StageRewards(), ObjectValue());
}

} // namespace quarnis
