#pragma once
// A presentation tool: lists the bosses of every world (or all their monsters) by readable name and
// closes with the clicked unit as its result.

#include "runs/ui/SimpleTextItem.h"

#include "view/windows/BaseWindowController.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace quarnis {

class Unit;

class BossSelectWindowController : public BaseWindowController {
public:
    using UnitList = std::vector<Unit*>;

    // Designer settings.
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _bossButton;
    engine::Ref<engine::Button> _monstersButton;
    engine::Ref<engine::Transform> _lootResourcesTotalContainer;
    engine::Ref<SimpleTextItem> _itemDisplayTemplate;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("_closeButton", _closeButton);
        v("_bossButton", _bossButton);
        v("_monstersButton", _monstersButton);
        v("_lootResourcesTotalContainer", _lootResourcesTotalContainer);
        v("_itemDisplayTemplate", _itemDisplayTemplate);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosed(bool onPreload) override;

    // Every boss that a boss room of any world places, once, in first-seen order.
    static UnitList CollectBosses();
    // Every unit of the unit groups of any world, once, by object name.
    static UnitList CollectMonsters();

    void ShowBosses() { ShowList(CollectBosses()); }
    void ShowMonsters() { ShowList(CollectMonsters()); }

private:
    void ShowList(const UnitList& units);
    void OnCloseClicked() { CloseWindow(); }
    void OnSlotClicked(engine::SceneObject* unitObject);
    void Listen(bool listen);

    base::signals::Signal<engine::SceneObject*> _onSlotClickedSignal;
};

} // namespace quarnis
