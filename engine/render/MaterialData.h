#pragma once
// A material as data, in lists by kind:
//   {"$type": "Material", "shader": "UI/Blur",
//    "floats": [{"name": "_Radius", "value": 1}], "ints": [{"name": "_Mode", "value": 2}],
//    "colors": [{"name": "_Color", "value": COLOUR}], "vectors": [{"name": "_Rect", "value": VECTOR4}],
//    "textures": [{"name": "_MainTex", "texture": "Textures/Fire", "offset": {...}, "scale": {...}}],
//    "keywords": ["GAMMA_CORRECTION"]}
// A shader that is not registered gives the fallback shader with a warning.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct MaterialData {
    template <class T>
    struct Entry {
        std::string name;
        T value{};
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
        }
    };
    struct TextureEntry {
        std::string name;
        std::shared_ptr<Texture> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("texture", texture);
            v("offset", offset);
            v("scale", scale);
        }
    };

    std::string shader;
    std::vector<Entry<float>> floats;
    std::vector<Entry<int>> ints;
    std::vector<Entry<Color>> colors;
    std::vector<Entry<Vector4>> vectors;
    std::vector<TextureEntry> textures;
    std::vector<std::string> keywords;

    template <class V>
    void Fields(V& v) {
        v("shader", shader);
        v("floats", floats);
        v("ints", ints);
        v("colors", colors);
        v("vectors", vectors);
        v("textures", textures);
        v("keywords", keywords);
    }

    // Why the data is refused (an empty or repeated name), or ""; `field` names the place.
    std::string Problem(std::string& field) const;
};

} // namespace engine
