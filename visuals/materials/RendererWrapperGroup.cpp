/*
 * Applies one colour, alpha or material to a whole branch of the scene. Binding gathers the
 * renderers into a list of pairs, each with one renderer and the colour it had at that moment,
 * moves one on the bound object to the front and then drops the ignored ones. Writes go to every
 * pair, while reads of colour and material come from the front pair alone. The ignore list is
 * consulted only while gathering, so it has to be set before the object is bound, or followed by
 * another Inicialize.
 */
#include "visuals/materials/RendererWrapperGroup.h"

#include "visuals/materials/SharedMaterial.h"

#include "visuals/core/ColorHelper.h"
#include "visuals/core/ObjectExtensions.h"

#include "engine/math/Color32.h"

#include <string>
#include <utility>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core {

namespace {

// A destroyed renderer sits on no object, so stale entries simply fail to match.
template <class T>
bool On(const engine::Ref<T>& renderer, const engine::SceneObject* object) {
    const T* r = renderer.Get();
    return r != nullptr && r->GetSceneObject() == object;
}

// Gives text such as "Icon (Image)", or nothing for a reference that is unset or dead, so the four
// kinds can be joined without testing which one a pair holds.
template <class T>
std::string TextForm(const engine::Ref<T>& renderer, const char* kind) {
    const T* r = renderer.Get();
    return r ? r->GetSceneObject()->Name() + " (" + kind + ")" : std::string();
}

// A pair of one renderer, with its current colour.
template <class T>
RendererWrapperGroup::RendererPair Pair(engine::Ref<T> RendererWrapperGroup::RendererPair::*field, T* renderer) {
    // The member pointer selects which of the four references is filled; the other three stay
    // empty, which is why the order of tests in the pair's methods does not affect the result. The
    // colour is taken now, before the group paints over it.
    RendererWrapperGroup::RendererPair pair;
    pair.DefaultColor = renderer->GetColor();
    pair.*field = renderer;
    return pair;
}

} // namespace

bool RendererWrapperGroup::RendererPair::IsOn(const engine::SceneObject* object) const {
    return On(Image, object) || On(RawImage, object) || On(SpriteRenderer, object) || On(Text, object);
}

void RendererWrapperGroup::RendererPair::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    // A text keeps its own material: the colour-operation shaders do not draw glyphs.
    if (engine::Image* image = Image.Get())
        image->SetMaterial(material);
    else if (Text.IsAlive())
        return;
    else if (engine::SpriteRenderer* renderer = SpriteRenderer.Get())
        renderer->SetSharedMaterial(material);
    else if (engine::RawImage* raw = RawImage.Get())
        raw->SetMaterial(material);
}

std::shared_ptr<engine::Material> RendererWrapperGroup::RendererPair::GetMaterial() const {
    if (const engine::Image* image = Image.Get()) return image->GetMaterial();
    if (const engine::Text* text = Text.Get()) return text->GetMaterial();
    if (const engine::SpriteRenderer* renderer = SpriteRenderer.Get()) return renderer->SharedMaterial();
    if (const engine::RawImage* raw = RawImage.Get()) return raw->GetMaterial();
    return nullptr;
}

void RendererWrapperGroup::RendererPair::SetColor(engine::Color color) {
    if (engine::Image* image = Image.Get())
        image->SetColor(color);
    else if (engine::Text* text = Text.Get())
        text->SetColor(color);
    else if (engine::SpriteRenderer* renderer = SpriteRenderer.Get())
        renderer->SetColor(color);
    else if (engine::RawImage* raw = RawImage.Get())
        raw->SetColor(color);
}

engine::Color RendererWrapperGroup::RendererPair::GetColor() const {
    if (const engine::Image* image = Image.Get()) return image->GetColor();
    if (const engine::Text* text = Text.Get()) return text->GetColor();
    if (const engine::SpriteRenderer* renderer = SpriteRenderer.Get()) return renderer->GetColor();
    if (const engine::RawImage* raw = RawImage.Get()) return raw->GetColor();
    return engine::Color::White();
}

// Without a live renderer there is no colour to change. Otherwise the current colour is read first
// so that red, green and blue are kept.
void RendererWrapperGroup::RendererPair::SetAlpha(float alpha) {
    if (!Image.IsAlive() && !Text.IsAlive() && !SpriteRenderer.IsAlive() && !RawImage.IsAlive()) return;
    engine::Color c = GetColor();
    c.a = alpha;
    SetColor(c);
}

void RendererWrapperGroup::RendererPair::SetMaterialDefault() {
    if (engine::Image* image = Image.Get())
        image->SetMaterial(nullptr);
    else if (engine::Text* text = Text.Get())
        text->SetMaterial(nullptr);
    else if (engine::SpriteRenderer* renderer = SpriteRenderer.Get())
        renderer->SetSharedMaterial(SharedMaterial::Instance().ALPHA);
    else if (engine::RawImage* raw = RawImage.Get())
        raw->SetMaterial(nullptr);
}

void RendererWrapperGroup::SetSceneObject(engine::SceneObject* sceneObject) {
    m_SceneObject = sceneObject;
    Inicialize();
}

bool RendererWrapperGroup::Inicialize() {
    // The list is a snapshot made afresh on each call. Renderers added or activated below the
    // object later are not in it until the next call, and that call also takes the colours of its
    // own moment as the new defaults.
    m_Renderes.clear();
    engine::SceneObject* object = m_SceneObject.Get();
    if (object == nullptr) return false;
    for (engine::Text* text : ObjectExtensions::GetComponentsWithChildren<engine::Text>(*object, false))
        m_Renderes.push_back(Pair(&RendererPair::Text, text));
    for (engine::Image* image : ObjectExtensions::GetComponentsWithChildren<engine::Image>(*object, false))
        m_Renderes.push_back(Pair(&RendererPair::Image, image));
    for (engine::RawImage* raw : ObjectExtensions::GetComponentsWithChildren<engine::RawImage>(*object, false))
        m_Renderes.push_back(Pair(&RendererPair::RawImage, raw));
    for (engine::SpriteRenderer* renderer :
         ObjectExtensions::GetComponentsWithChildren<engine::SpriteRenderer>(*object, false))
        m_Renderes.push_back(Pair(&RendererPair::SpriteRenderer, renderer));

    // The front entry speaks for the group in GetColor and GetMaterial, so one on the bound object
    // is preferred. With a child text, a child image and the object's own image gathered, entry 2
    // is swapped with entry 0. If the object has no renderer, the first one gathered stays in
    // front.
    for (std::size_t i = 0; i < m_Renderes.size(); ++i) {
        if (!m_Renderes[i].IsOn(object)) continue;
        std::swap(m_Renderes[i], m_Renderes[0]);
        break;
    }

    // Walking from the back keeps erasing sound: removing entry 1 of three moves entry 2 into its
    // place, and that one has already been checked. The pair is reset before it is erased, and the
    // break is needed because the reference no longer names that pair afterwards.
    for (std::size_t i = m_Renderes.size(); i-- > 0;) {
        RendererPair& pair = m_Renderes[i];
        for (const engine::Ref<engine::SceneObject>& ignored : m_IgnoringSceneObjects) {
            const engine::SceneObject* ignoredObject = ignored.Get();
            if (ignoredObject == nullptr || !pair.IsOn(ignoredObject)) continue;
            pair.SetMaterialDefault();
            pair.SetColor(pair.DefaultColor);
            m_Renderes.erase(m_Renderes.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return false;
}

// The text covers the front entry and the number of entries, not the state of the others. With
// three entries and an image on "Icon" in front it ends in ":nullIcon (Image)3"; an empty group
// ends in ":null0".
std::string RendererWrapperGroup::GetHasCodeWraper() {
    std::string code;
    if (const std::shared_ptr<engine::Material> material = GetMaterial()) code += material->Name() + " (Material)";
    code += ColorHelper::ColorToHexRGBA(GetColor());
    code += ':';
    code += "null";
    if (!m_Renderes.empty()) {
        const RendererPair& front = m_Renderes.front();
        code += TextForm(front.Image, "Image") + TextForm(front.SpriteRenderer, "SpriteRenderer") +
                TextForm(front.RawImage, "RawImage") + TextForm(front.Text, "Text");
    }
    code += std::to_string(m_Renderes.size());
    return code;
}

void RendererWrapperGroup::SetColor(engine::Color color) {
    for (RendererPair& pair : m_Renderes) pair.SetColor(color);
}

void RendererWrapperGroup::SetAlpha(float alpha) {
    for (RendererPair& pair : m_Renderes) pair.SetAlpha(alpha);
}

// Texts are passed over inside the pair, so a group holding nothing but texts looks the same after
// this call.
void RendererWrapperGroup::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (RendererPair& pair : m_Renderes) pair.SetMaterial(material);
}

// One renderer's colour stands for the group, even if the others differ; an empty group gives
// white.
engine::Color RendererWrapperGroup::GetColor() {
    return m_Renderes.empty() ? engine::Color::White() : m_Renderes.front().GetColor();
}

std::shared_ptr<engine::Material> RendererWrapperGroup::GetMaterial() {
    return m_Renderes.empty() ? nullptr : m_Renderes.front().GetMaterial();
}

// Besides the materials, this puts back the colours recorded at gathering, so tints and fades
// applied since then are undone, alpha included.
void RendererWrapperGroup::SetMaterialDefault() {
    for (RendererPair& pair : m_Renderes) pair.SetMaterialDefault();
    for (RendererPair& pair : m_Renderes) pair.SetColor(pair.DefaultColor);
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core
