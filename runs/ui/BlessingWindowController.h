#pragma once
// The blessing book's window: two skills, one from each of its drop tables, shown at the levels they
// would reach; a click on either adds that one with a notification and closes the window.

#include "runs/skills/SkillDisplayController.h"
#include "runs/skills/SkillStaticDropTable.h"

#include "view/windows/BaseWindowController.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class SkillManager;

class BlessingWindowController : public BaseWindowController {
public:
    // Designer settings.
    engine::Ref<SkillDisplayController> firstSkill;
    engine::Ref<SkillDisplayController> secondSkill;
    std::shared_ptr<SkillStaticDropTable> firstSkillDropTable;
    std::shared_ptr<SkillStaticDropTable> secondSkillDropTable;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("firstSkill", firstSkill);
        v("secondSkill", secondSkill);
        v("firstSkillDropTable", firstSkillDropTable);
        v("secondSkillDropTable", secondSkillDropTable);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFirstClicked() { OnSkillClicked(firstSkill.Get()); }
    void OnSecondClicked() { OnSkillClicked(secondSkill.Get()); }
    // A display without a skill (its table had none to give) adds nothing.
    void OnSkillClicked(SkillDisplayController* display);

    SkillManager* _skillManager = nullptr;
};

} // namespace quarnis
