/*
 * Finishes the run as a surrender before the base click handler closes the window; without a level
 * manager, only the base handler runs.
 */
#include "runs/ui/SurrenderButton.h"

#include "combat/units/IGameLevelManager.h"
#include "combat/units/RunResultType.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SurrenderButton, "Quarnis.SurrenderButton", "Quarnis", CloseWindowButton);

void SurrenderButton::OnClicked() {
    if (IGameLevelManager* run = Service<IGameLevelManager>()) run->FinishRun(RunResultType::Surrender);
    CloseWindowButton::OnClicked();
}

} // namespace quarnis
