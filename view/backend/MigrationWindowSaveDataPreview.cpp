/*
 * Writes one save's figures into the window's labels; each call overwrites the text of the call
 * before, and the figures themselves are not kept.
 */
#include "view/backend/MigrationWindowSaveDataPreview.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(MigrationWindowSaveDataPreview, "Quarnis.MigrationWindowSaveDataPreview", "Quarnis",
                     engine::ScriptBehaviour);

namespace {

// Digits are neither grouped nor shortened: 1234567 is shown as "1234567".
void Show(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(value));
}

} // namespace

void MigrationWindowSaveDataPreview::SetData(const SaveDataPreviewSelection& preview) {
    Show(premiumCurrencyLabel, preview.PremiumCurrencyStanding);
    Show(softCurrencyLabel, preview.SoftCurrencyStanding);
    Show(accountLevelLabel, preview.AccountLevel);
    Show(totalAttackLabel, preview.TotalPlayerAttack);
    Show(totalHealthLabel, preview.TotalPlayerHealth);
}

} // namespace quarnis
