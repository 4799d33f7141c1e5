/*
 * Adds short static helpers to the engine fixture: one puts a component on a new scene object, the
 * others make sprite and style assets in memory. Assets are handed out as shared pointers, scene
 * objects and components as plain ones.
 */
#pragma once
// The slate of the state-control tests: the engine world, and a few scene objects and assets in a line.

#include "core/platform/ColorStylePreset.h"
#include "core/platform/SpriteStylePreset.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "tests/engine/EngineTest.h"

#include <memory>
#include <string>

namespace quarnis::test {

class StatesTest : public engine::test::EngineTest {
protected:
    // A test that has to set fields before the component is created makes an inactive object
    // itself instead of calling this.
    template <class T>
    static T* Add(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
    // Tests compare sprites by pointer, so two calls give different sprites even under one name.
    static std::shared_ptr<engine::Sprite> NewSprite(const std::string& name) {
        auto sprite = engine::Asset::CreateInstance<engine::Sprite>();
        sprite->SetName(name);
        return sprite;
    }
    static std::shared_ptr<ColorStylePreset> NewColorStyle(engine::Color color) {
        auto style = engine::Asset::CreateInstance<ColorStylePreset>();
        style->Color = color;
        return style;
    }
    static std::shared_ptr<SpriteStylePreset> NewSpriteStyle(std::shared_ptr<engine::Sprite> sprite) {
        auto style = engine::Asset::CreateInstance<SpriteStylePreset>();
        style->Sprite = std::move(sprite);
        return style;
    }
};

} // namespace quarnis::test
