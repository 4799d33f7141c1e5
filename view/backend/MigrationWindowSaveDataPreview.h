#pragma once
// One save's figures in the migration window: premium and soft currency, account level, total attack
// and total health, each as a decimal integer in its label (a label that is not set is skipped). The
// completed worlds are not shown.

#include "persistence/backend/SaveDataPreviewSelection.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Text.h"

namespace quarnis {

class MigrationWindowSaveDataPreview : public engine::ScriptBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::Text> premiumCurrencyLabel;
    engine::Ref<engine::Text> softCurrencyLabel;
    engine::Ref<engine::Text> accountLevelLabel;
    engine::Ref<engine::Text> totalAttackLabel;
    engine::Ref<engine::Text> totalHealthLabel;

    void SetData(const SaveDataPreviewSelection& preview);

    template <class V>
    void Fields(V& v) {
        v("premiumCurrencyLabel", premiumCurrencyLabel);
        v("softCurrencyLabel", softCurrencyLabel);
        v("accountLevelLabel", accountLevelLabel);
        v("totalAttackLabel", totalAttackLabel);
        v("totalHealthLabel", totalHealthLabel);
    }
};

} // namespace quarnis
