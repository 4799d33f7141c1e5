#pragma once
// A localized string with a colour to show it in (data only).

#include "platform/localisation/LocalizedString.h"

#include "engine/math/Color.h"

namespace quarnis {

struct ColoredLocalizedString {
    platform::localisation::LocalizedString LocalizedString;
    engine::Color Color = engine::Color::White();

    template <class V>
    void Fields(V& v) {
        v("LocalizedString", LocalizedString);
        v("Color", Color);
    }
};

} // namespace quarnis
