#pragma once
// A boss to choose, shown in a reward cell: clicking the cell dispatches the click signal with the
// boss's template.

#include "runs/loot/LootResource.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace quarnis {

class LootResourceBossChoose : public LootResource {
public:
    static constexpr const char* JsonType = "Boss";
    using ClickSignal = base::signals::Signal<engine::SceneObject*>;

    // The click signal may be none: a click then goes nowhere.
    LootResourceBossChoose(engine::SceneObject* bossTemplate, std::shared_ptr<engine::Sprite> sprite,
                           std::shared_ptr<ClickSignal> clickSignal);
    // What a read of a written choice starts from: no boss and no click signal.
    LootResourceBossChoose() : LootResourceBossChoose(nullptr, nullptr, nullptr) {}

    int GetAmount() const override { return 0; }
    void SetAmount(int) override {}
    // The template's name made readable; empty once the template is gone.
    std::string LootName() const override;
    std::shared_ptr<engine::Sprite> DisplaySprite() const override { return _bossSprite; }
    engine::Color GetRarityColor() const override { return engine::Color::Red(); }
    const char* JsonTypeName() const override { return JsonType; }

    void CreateBoss();

private:
    std::shared_ptr<engine::Sprite> _bossSprite;
    engine::Ref<engine::SceneObject> _bossGO;
    std::shared_ptr<ClickSignal> _clickSignal;
};

} // namespace quarnis
