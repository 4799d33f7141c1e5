#pragma once
// The base of every stat: a definition asset whose value the owners of modifiers change, each under its
// own key. Every refresh tells ValueChanged at once and ValueChangedPerFrame at the end of the frame,
// once however many refreshes the frame holds; screens listen to the second.

#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>

namespace quarnis {

class ADynamicAttribute : public engine::Asset {
public:
    // A stat destroyed with its per-frame dispatch still queued takes the dispatch out of the queue.
    ~ADynamicAttribute() override;

    base::signals::Signal<> ValueChanged;
    base::signals::Signal<> ValueChangedPerFrame;

    // The skin's name (icon) when the reference resolves in the current skin, else the default.
    platform::localisation::LocalizedString NameLocalized() const;
    std::shared_ptr<engine::Sprite> Icon() const;

    // Recomputes the value (in the stats that have one) and tells the listeners.
    virtual void Refresh();
    // Drops every modifier, whoever set it, and refreshes.
    virtual void Clear() = 0;

    template <class V>
    void Fields(V& v) {
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("iconDefault", iconDefault);
        v("icon", icon);
    }

protected:
    ADynamicAttribute() = default;

    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    std::shared_ptr<engine::Sprite> iconDefault;
    std::shared_ptr<GameFactorySpriteReference> icon;
};

} // namespace quarnis
