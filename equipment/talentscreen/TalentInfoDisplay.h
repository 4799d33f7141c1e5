#pragma once
// The content of a talent's popup: its image, name, description and, for a float effect, its value at
// the current level. Every part may be left empty.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace quarnis {

class TalentDefinition;

class TalentInfoDisplay : public AViewBehaviour {
public:
    std::shared_ptr<TalentDefinition> talentDefinition;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> attributeValueText;

    void UpdateDisplay();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("talentDefinition", talentDefinition);
        v("image", image);
        v("nameText", nameText);
        v("descriptionText", descriptionText);
        v("attributeValueText", attributeValueText);
    }

protected:
    void Awake() override;
    void OnShow() override;
};

} // namespace quarnis
