/*
 * Passes colour, sprite, texture and material calls on to the one renderer found on an object.
 * Binding stores the object and looks for an image, a sprite renderer and a raw image in that
 * order, stopping at the first hit. The operations then test the stored references in turn and act
 * on the first live one, so a destroyed renderer is skipped instead of being dereferenced. Where
 * the kinds differ, as with sprites, textures and default materials, the method maps the request
 * to what that kind can show.
 */
#include "visuals/materials/RendererWrapper.h"

#include "visuals/materials/SharedMaterial.h"
#include "visuals/materials/TextureHelper.h"

#include "visuals/core/ColorHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"

#include <string>

namespace quarnis::Lumetra::Framework::Visuals {

namespace {

// A live reference ends the search without touching the object, which makes repeated calls cheap.
// The field is written only on a hit, so a failed lookup leaves it as it was.
template <class T>
bool Find(engine::Ref<T>& field, engine::SceneObject* object) {
    if (field.IsAlive()) return true;
    if (object == nullptr) return false;
    T* found = object->GetComponent<T>();
    if (found == nullptr) return false;
    field = found;
    return true;
}

} // namespace

void RendererWrapper::SetSceneObject(engine::SceneObject* sceneObject) {
    m_SceneObject = sceneObject;
    Inicialize();
}

bool RendererWrapper::Inicialize() {
    engine::SceneObject* object = m_SceneObject.Get();
    // The short-circuit keeps the later kinds unsearched once one is found. An object with both an
    // image and a raw image therefore binds the image alone.
    return Find(m_Image, object) || Find(m_SpriteRenderer, object) || Find(m_RawImage, object);
}

bool RendererWrapper::IsRendererSupport() { return IsImage() || IsSpriteRenderer() || IsRawImage(); }

// The parts are joined in a fixed order: material name, colour, kind flags, then texture and
// sprite ids. An image with no sprite, for example, ends in ":TrueFalseFalsenull". The ids tell
// apart two sprites that share a name, and a sprite without a texture puts "null" before its own
// id.
std::string RendererWrapper::GetHasCodeWraper() {
    std::string code;
    if (const std::shared_ptr<engine::Material> material = GetMaterial()) code += material->Name() + " (Material)";
    code += ColorHelper::ColorToHexRGBA(GetColor());
    code += ':';
    code += IsImage() ? "True" : "False";
    code += IsSpriteRenderer() ? "True" : "False";
    code += IsRawImage() ? "True" : "False";
    if (const std::shared_ptr<engine::Sprite> sprite = GetSprite()) {
        code += sprite->GetTexture() ? std::to_string(sprite->GetTexture()->GetInstanceID()) : std::string("null");
        code += std::to_string(sprite->GetInstanceID());
    } else {
        code += "null";
    }
    return code;
}

void RendererWrapper::SetActive(bool active) {
    if (engine::Image* image = m_Image.Get())
        image->SetEnabled(active);
    else if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get())
        renderer->SetEnabled(active);
    else if (engine::RawImage* raw = m_RawImage.Get())
        raw->SetEnabled(active);
}

bool RendererWrapper::IsSubtexture() {
    if (engine::Image* image = m_Image.Get()) return TextureHelper::IsSubTexture(image);
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) return TextureHelper::IsSubTexture(renderer);
    return false;
}

// A sprite packed in a larger texture gives its own part of it, so a shader can work in the
// sprite's local space. A raw image, a sprite with a texture to itself and an unbound wrapper fall
// through to the full area (0, 0, 1, 1).
engine::Vector4 RendererWrapper::GetTextureCoords() {
    if (engine::Image* image = m_Image.Get()) {
        if (TextureHelper::IsSubTexture(image)) return TextureHelper::GetUvInAtlasVector4(image);
    } else if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) {
        if (TextureHelper::IsSubTexture(renderer)) return TextureHelper::GetUvInAtlasVector4(renderer);
    }
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

// A raw image shows a texture and has no sprite, so it gives null just as an unbound wrapper does.
std::shared_ptr<engine::Sprite> RendererWrapper::GetSprite() {
    if (engine::Image* image = m_Image.Get()) return image->GetSprite();
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) return renderer->GetSprite();
    return nullptr;
}

void RendererWrapper::SetRawImageTexture(std::shared_ptr<engine::Texture> texture) { SetTexture(std::move(texture)); }

void RendererWrapper::SetColor(engine::Color color) {
    if (engine::Image* image = m_Image.Get())
        image->SetColor(color);
    else if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get())
        renderer->SetColor(color);
    else if (engine::RawImage* raw = m_RawImage.Get())
        raw->SetColor(color);
}

engine::Color RendererWrapper::GetColor() {
    if (engine::Image* image = m_Image.Get()) return image->GetColor();
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) return renderer->GetColor();
    if (engine::RawImage* raw = m_RawImage.Get()) return raw->GetColor();
    return engine::Color::White();
}

// The sprite renderer is given the shared material, and GetMaterial reads that same slot back, so
// what is set here is what the fingerprint text names.
void RendererWrapper::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    if (engine::Image* image = m_Image.Get())
        image->SetMaterial(material);
    else if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get())
        renderer->SetSharedMaterial(material);
    else if (engine::RawImage* raw = m_RawImage.Get())
        raw->SetMaterial(material);
}

std::shared_ptr<engine::Material> RendererWrapper::GetMaterial() {
    if (engine::Image* image = m_Image.Get()) return image->GetMaterial();
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) return renderer->SharedMaterial();
    if (engine::RawImage* raw = m_RawImage.Get()) return raw->GetMaterial();
    return nullptr;
}

// A raw image takes the sprite's whole texture; the sprite's area within it is not carried over. A
// null sprite clears the raw image's texture.
void RendererWrapper::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* image = m_Image.Get())
        image->SetSprite(std::move(sprite));
    else if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get())
        renderer->SetSprite(std::move(sprite));
    else if (engine::RawImage* raw = m_RawImage.Get())
        raw->SetTexture(sprite ? sprite->GetTexture() : nullptr);
}

void RendererWrapper::SetTexture(std::shared_ptr<engine::Texture> texture) {
    // Images and sprite renderers draw sprites, so a bare texture is ignored for them and their
    // sprite stays in place.
    if (IsImage() || IsSpriteRenderer()) return;
    if (engine::RawImage* raw = m_RawImage.Get()) raw->SetTexture(std::move(texture));
}

// Null hands a UI renderer back to its built-in material. A sprite renderer is given a real one,
// the ALPHA preset, and asking for it creates the shared set on first use.
void RendererWrapper::SetMaterialDefault() {
    using DynamicMaterial::Material::Core::SharedMaterial;
    if (engine::Image* image = m_Image.Get())
        image->SetMaterial(nullptr);
    else if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get())
        renderer->SetSharedMaterial(SharedMaterial::Instance().ALPHA);
    else if (engine::RawImage* raw = m_RawImage.Get())
        raw->SetMaterial(nullptr);
}

float RendererWrapper::GetAlpha() {
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) return renderer->GetColor().a;
    if (engine::Image* image = m_Image.Get()) return image->GetColor().a;
    if (engine::RawImage* raw = m_RawImage.Get()) return raw->GetColor().a;
    return 0.0f;
}

// Colour is read, changed in alpha alone and written back, so the tint survives: (1, 0.5, 0, 1)
// with alpha 0.25 becomes (1, 0.5, 0, 0.25). Image and raw image share the Graphic path; the
// sprite renderer is handled apart, through its own type.
void RendererWrapper::SetAlpha(float alpha) {
    engine::Graphic* graphic = nullptr;
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.Get()) {
        engine::Color c = renderer->GetColor();
        c.a = alpha;
        renderer->SetColor(c);
        return;
    }
    if (engine::Image* image = m_Image.Get())
        graphic = image;
    else if (engine::RawImage* raw = m_RawImage.Get())
        graphic = raw;
    if (graphic == nullptr) return;
    engine::Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
}

} // namespace quarnis::Lumetra::Framework::Visuals
