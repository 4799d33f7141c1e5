#pragma once
// UI components that show one element of a world given explicitly (chapter lists, stage rewards),
// looked up in the world's skin; nothing happens when the skin does not resolve or the id is empty.

#include "persistence/worldskins/GameWorldElementID.h"
#include "persistence/worldskins/IGameWorldLook.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <vector>

namespace quarnis {

class GameWorldUIElementSetter : public engine::ScriptBehaviour {
public:
    virtual void SetWorld(const IGameWorldLook& world) = 0;

    template <class V>
    void Fields(V&) {}

protected:
    GameWorldUIElementSetter() = default;
    // The world's skin, or none when it does not resolve.
    static std::shared_ptr<AGameWorldSkin> SkinOf(const IGameWorldLook& world);
};

class GameWorldImageColorSetter : public GameWorldUIElementSetter {
public:
    std::shared_ptr<GameWorldColorID> colorID;
    engine::Ref<engine::Image> targetImage;

    void SetWorld(const IGameWorldLook& world) override;

    template <class V>
    void Fields(V& v) {
        v("colorID", colorID);
        v("targetImage", targetImage);
    }
};

class GameWorldImageSetter : public GameWorldUIElementSetter {
public:
    std::shared_ptr<GameWorldSpriteID> spriteID;
    engine::Ref<engine::Image> targetImage;

    void SetWorld(const IGameWorldLook& world) override;

    template <class V>
    void Fields(V& v) {
        v("spriteID", spriteID);
        v("targetImage", targetImage);
    }
};

class GameWorldTextColorSetter : public GameWorldUIElementSetter {
public:
    std::shared_ptr<GameWorldColorID> colorID;
    engine::Ref<engine::RichTextLabel> targetText;

    void SetWorld(const IGameWorldLook& world) override;

    template <class V>
    void Fields(V& v) {
        v("colorID", colorID);
        v("targetText", targetText);
    }
};

// Shows the world's translated name and its index ("3" for index 3, as stored).
class GameWorldTextSetter : public GameWorldUIElementSetter {
public:
    engine::Ref<engine::RichTextLabel> worldNameText;
    engine::Ref<engine::RichTextLabel> worldIndexText;

    void SetWorld(const IGameWorldLook& world) override;

    template <class V>
    void Fields(V& v) {
        v("worldNameText", worldNameText);
        v("worldIndexText", worldIndexText);
    }
};

// Replaces its children with the world skin's template; the copy keeps the template's position.
class GameWorldTemplateSetter : public GameWorldUIElementSetter {
public:
    std::shared_ptr<GameWorldTemplateID> templateID;

    void SetWorld(const IGameWorldLook& world) override;

    template <class V>
    void Fields(V& v) {
        v("templateID", templateID);
    }
};

class GameWorldMultiSetter : public GameWorldUIElementSetter {
public:
    std::vector<engine::Ref<GameWorldUIElementSetter>> setters;

    // Each setter of the list in order, itself skipped.
    void SetWorld(const IGameWorldLook& world) override;
    // Designer aid: appends every setter on its object and below that is not listed yet, never itself.
    void FindSettersInChildren();

    template <class V>
    void Fields(V& v) {
        v("setters", setters);
    }
};

} // namespace quarnis
