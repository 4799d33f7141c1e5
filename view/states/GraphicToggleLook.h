#pragma once
// The look the image and text toggles give their graphic for one state: shown or hidden and, when
// shown, the sprite and colour the toggle asks for (null: left as it is).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <memory>

namespace quarnis::GraphicToggleLook {

// The held graphic, else the one on the owner's scene object, kept once found.
template <class G>
G* Find(engine::Ref<G>& held, const engine::Component& owner) {
    if (G* graphic = held.Get()) return graphic;
    G* own = owner.GetComponent<G>();
    if (own) held = own;
    return own;
}

// Returns whether the graphic is shown; a hidden one keeps its sprite and colour.
bool Apply(engine::Graphic& graphic, bool visible, const engine::Color* color);
void Apply(engine::Image& image, bool visible, const std::shared_ptr<engine::Sprite>* sprite,
           const engine::Color* color);

} // namespace quarnis::GraphicToggleLook
