/*
 * Turns a cell click into a dispatch of the boss template: the constructor hooks CreateBoss to the
 * inherited click signal, and CreateBoss passes the template to the click signal it was given.
 */
#include "runs/loot/LootResourceBossChoose.h"

#include "core/extensions/StringExtensions.h"

#include <utility>

namespace quarnis {

LootResourceBossChoose::LootResourceBossChoose(engine::SceneObject* bossTemplate,
                                               std::shared_ptr<engine::Sprite> sprite,
                                               std::shared_ptr<ClickSignal> clickSignal)
    : _bossSprite(std::move(sprite)), _bossGO(bossTemplate), _clickSignal(std::move(clickSignal)) {
    ShowName = true;
    // The callback is bound to this object's address, which the deleted copying in the base keeps
    // unique.
    OnResourceClickedSignal.AddListener(
        base::signals::Signal<>::Callback::Bind(this, &LootResourceBossChoose::CreateBoss));
}

std::string LootResourceBossChoose::LootName() const {
    const engine::SceneObject* boss = _bossGO.Get();
    return boss != nullptr ? StringExtensions::Nicify(boss->Name()) : std::string();
}

void LootResourceBossChoose::CreateBoss() {
    if (_clickSignal) _clickSignal->Dispatch(_bossGO.Get());
}

} // namespace quarnis
