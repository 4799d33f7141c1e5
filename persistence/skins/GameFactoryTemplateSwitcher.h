#pragma once
// Replaces its object's children by a copy of the skin's template: the children go at the end of the frame, the copy
// (never saved with a scene, never unloaded on its own) sits at local position zero with the template's
// rotation and scale.

#include "persistence/skins/AGameFactorySwitcher.h"
#include "persistence/skins/GameFactoryTemplateReference.h"

#include <memory>

namespace quarnis {

class GameFactoryTemplateSwitcher : public AGameFactorySwitcherOf<GameFactorySkin, std::shared_ptr<engine::Template>> {
public:
    std::shared_ptr<ReferenceType> Reference() const override { return _Reference; }
    void SetReference(std::shared_ptr<GameFactoryTemplateReference> reference) { _Reference = std::move(reference); }
    const Bundle* GetBundle(const GameFactorySkin& skin) const override { return &skin.Templates(); }
    // Designer aid: more than one child.
    bool HasMoreChildren() const;

    template <class V>
    void Fields(V& v) {
        v("_Reference", _Reference);
    }

protected:
    void Apply(const std::shared_ptr<engine::Template>& value) override;

private:
    std::shared_ptr<GameFactoryTemplateReference> _Reference;
};

} // namespace quarnis
