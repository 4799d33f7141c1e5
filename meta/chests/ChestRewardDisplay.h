#pragma once
// Shows a chest in a reward list: its name and opened sprite, or "Not Found" and no icon without one.

#include "meta/chests/AChest.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class ChestRewardDisplay : public engine::ScriptBehaviour {
public:
    static constexpr const char* NotFoundText = "Not Found";

    engine::Ref<engine::RichTextLabel> Name;
    engine::Ref<engine::Image> Icon;

    const std::shared_ptr<AChest>& Chest() const { return _chest; }
    // Stores the chest and redraws while the object is active.
    void SetChest(std::shared_ptr<AChest> chest);

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Icon", Icon);
        v("_chest", _chest);
    }

protected:
    // A chest set while inactive shows once the object is active.
    void OnEnable() override { Redraw(); }

private:
    void Redraw();

    std::shared_ptr<AChest> _chest;
};

} // namespace quarnis
