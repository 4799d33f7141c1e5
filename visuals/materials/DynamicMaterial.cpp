/*
 * Holds a component's colour settings and applies them to its renderer through a shader core and a
 * renderer wrapper. Setters store a value and forward it while the component is enabled; OnUpdate
 * builds the core and wrapper when needed, reconciles the renderer's colour, resends everything
 * when a hash of the fields changes, then redraws and hands over the material. The same settings
 * can be written as text and read back through the colour code methods. Core and wrapper are
 * created and released together, so a test of one stands for both.
 */
#include "visuals/materials/DynamicMaterial.h"

#include "visuals/materials/RendererWrapper.h"

#include "visuals/core/ColorHelper.h"

#include "platform/tween/Tweens.h"

#include "base/runtime/EnumReflection.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/math/Color32.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial {

ENGINE_REGISTER_TYPE(DynamicMaterial, "Lumetra.Framework.Visuals.DynamicMaterial.DynamicMaterial", "Lumetra",
                     UpdateInEditorCore);

namespace {

constexpr std::string_view kInvalidCode = "DYNAMIC MATERIAL INVALID COLOR CODE";

// to_chars writes the shortest text that reads back as the same float, independent of locale; 32
// characters are enough for any float in that form.
std::string FloatText(float value) {
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// The whole field as a float, in the form FloatText writes; else none.
std::optional<float> ReadFloat(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const std::from_chars_result r = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end pointer is compared to
    // refuse text such as "0.5x".
    if (text.empty() || r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Names and values are paired by index. A digit string such as "3" matches no name, and out keeps
// its value when nothing matches.
template <class E>
bool ReadEnum(std::string_view text, E& out) {
    const std::vector<std::string>& names = base::runtime::EnumNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!EqualsIgnoringCase(names[i], text)) continue;
        out = base::runtime::EnumValues<E>()[i];
        return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA" hexadecimal digits; else none.
std::optional<engine::Color> ReadHexColor(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Opaque alpha is preset, so six digits leave it at 255 and eight digits replace it.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The digits "80" give 8 * 16 + 0 = 128.
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return engine::Color(engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

// Empty fields are kept: "a||b" gives three parts and an empty text gives one. The parts are
// views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

} // namespace

// The base value and the offset are stored apart and the core receives their sum, so either can
// change without losing the other. The value is stored even while the component is disabled. The
// four setters below with an offset flag work the same way.
void DynamicMaterial::SetSaturation(float saturation, bool offset) {
    (offset ? m_OffsetSaturation : Saturation) = saturation;
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetSaturation(Saturation + m_OffsetSaturation);
}

void DynamicMaterial::SetHue(float hue, bool offset) {
    (offset ? m_OffsetHue : Hue) = hue;
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetHue(Hue + m_OffsetHue);
}

void DynamicMaterial::SetBrightnessAddictive(float brightnesssAdictive, bool offset) {
    (offset ? m_OffsetBrightnessAddictive : BrightnessAddictive) = brightnesssAdictive;
    if (m_Enabled && m_DynamicShaderCore)
        m_DynamicShaderCore->SetBrightnessAdd(BrightnessAddictive + m_OffsetBrightnessAddictive);
}

void DynamicMaterial::SetBrightnessMultiply(float brightnessMultiply, bool offset) {
    (offset ? m_OffsetBrightnessMultiply : BrightnessMultiply) = brightnessMultiply;
    if (m_Enabled && m_DynamicShaderCore)
        m_DynamicShaderCore->SetBrightnessMultiply(BrightnessMultiply + m_OffsetBrightnessMultiply);
}

void DynamicMaterial::SetContrast(float contrast, bool offset) {
    (offset ? m_OffsetContrast : Contrast) = contrast;
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetContrast(Contrast + m_OffsetContrast);
}

void DynamicMaterial::SetColor(engine::Color color) {
    Color = color;
    if (!m_Enabled || !m_DynamicShaderCore) return;
    m_DynamicShaderCore->SetColor(color);
    m_RendererWrapper->SetColor(color);
}

void DynamicMaterial::SetAlpha(float alpha) {
    engine::Color color = Color;
    color.a = alpha;
    SetColor(color);
}

void DynamicMaterial::SetMaskGui(bool mask) {
    MaskEnabled = mask;
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetMask(mask);
}

void DynamicMaterial::SetForceTint(bool forceTint) {
    ForceTint = forceTint;
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetForceTint(forceTint);
}

// Unlike its neighbours, this keeps no field; the value goes straight to the core.
void DynamicMaterial::SetShiny(bool shiny) {
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetShiny(shiny);
}

// The flag decides which of the two mode fields is in force; the other keeps its last value.
void DynamicMaterial::SetBlendMode(BlendModeFast::BlendMode type) {
    FastBlendModes = true;
    BlendMode = type;
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetBlendMode(type);
}

void DynamicMaterial::SetBlendMode(BlendModeFast::_BlendMode type) {
    FastBlendModes = false;
    _BlendMode = type;
    if (m_Enabled && m_DynamicShaderCore) m_DynamicShaderCore->SetBlendMode(type);
}

// m_Enabled is not tested, because GetMaterial or GetRendererWrapper may have OnUpdate build the
// core while the component is disabled, and the new core still needs its values.
void DynamicMaterial::SetAllValues() {
    if (!m_DynamicShaderCore) return;
    Material::Core::DynamicShaderCore& core = *m_DynamicShaderCore;
    if (FastBlendModes)
        core.SetBlendMode(BlendMode);
    else
        core.SetBlendMode(_BlendMode);
    core.SetSaturation(Saturation + m_OffsetSaturation);
    core.SetHue(Hue + m_OffsetHue);
    core.SetColor(Color);
    core.SetBrightnessAdd(BrightnessAddictive + m_OffsetBrightnessAddictive);
    core.SetBrightnessMultiply(BrightnessMultiply + m_OffsetBrightnessMultiply);
    core.SetContrast(Contrast + m_OffsetContrast);
    core.SetMask(MaskEnabled);
    core.SetForceTint(ForceTint);
    m_RendererWrapper->SetColor(Color);
}

platform::tween::Tween DynamicMaterial::DoColor(engine::Color color, float duration, float delay) {
    // An earlier tween on this component is stopped first, or both would write Color in turn.
    platform::tween::Tweens::Kill(this);
    m_TweenerInProgress = true;
    const engine::Ref<DynamicMaterial> self(this);
    return platform::tween::Tweens::To<engine::Color>([self] { return self->Color; },
                                                      [self](engine::Color c) { self->SetColor(c); }, color, duration)
        .SetTarget(this)
        .SetDelay(delay)
        .OnComplete([self] {
            // The component may be gone when the tween completes, so the reference is resolved and
            // tested before use.
            if (DynamicMaterial* m = self.Get()) m->m_TweenerInProgress = false;
        });
}

// Red, green and blue are taken at the time of the call. As DoColor ends a running colour tween,
// they stay where that tween had brought them.
platform::tween::Tween DynamicMaterial::DoAlpha(float alpha, float duration, float delay) {
    engine::Color color = Color;
    color.a = alpha;
    return DoColor(color, duration, delay);
}

// A cheap weighted sum that lets OnUpdate notice fields changed without a setter. Fast Alpha
// without mask, opaque white and all other numbers 0 give 1.01 + 0 + 1 + 12 = 14.01.
float DynamicMaterial::GetColorCodeFast() const {
    float hash = FastBlendModes ? static_cast<float>(BlendMode) + 0.01f : static_cast<float>(_BlendMode);
    hash += MaskEnabled ? 1.0f : 0.0f;
    hash += FastBlendModes ? 1.0f : 0.0f;
    hash += 2.0f * Saturation;
    hash += 3.0f * (Color.r + Color.g + Color.b + Color.a);
    hash += 5.0f * Hue;
    hash += 7.0f * BrightnessAddictive;
    hash += 11.0f * BrightnessMultiply;
    hash += 13.0f * Contrast;
    return hash;
}

// ApplyColorCode reads these nine fields by position, so a change of order or count has to be made
// in both.
std::string DynamicMaterial::GetColorCode() const {
    std::string code = FastBlendModes ? "On" : "Off";
    code += '|';
    // A number outside its enumeration has no name: the text then does not read back.
    code += FastBlendModes ? base::runtime::EnumName(BlendMode) : base::runtime::EnumName(_BlendMode);
    code += '|' + FloatText(Saturation);
    code += '|' + ColorHelper::ColorToHexRGBA(Color);
    code += '|' + FloatText(Hue);
    code += '|' + FloatText(BrightnessAddictive);
    code += '|' + FloatText(BrightnessMultiply);
    code += '|' + FloatText(Contrast);
    code += MaskEnabled ? "|On" : "|Off";
    return code;
}

void DynamicMaterial::SetColorCode(const std::string& code) { ApplyColorCode(code, false); }

void DynamicMaterial::Recover(bool recovering) {
    // The current values' text is read once more; when even that does not read (a blend mode stored
    // as a number outside its enumeration), the values stay as they are.
    if (recovering) return;
    // The unreadable text is replaced by one made from the current fields. Passing true stops a
    // second failure from recursing.
    ColorCode = GetColorCode();
    ApplyColorCode(ColorCode, true);
}

// Fields are assigned as they are parsed, so a failure part way keeps those already read, and
// Recover writes its text from that mixture.
void DynamicMaterial::ApplyColorCode(const std::string& code, bool recovering) {
    const std::vector<std::string_view> parts = Split(code, '|');
    if (parts.size() != 9) {
        engine::Log::Warning(std::string(kInvalidCode) + ColorCode, this);
        Recover(recovering);
        return;
    }
    // The message is built before Recover runs, since Recover may overwrite ColorCode, which the
    // parts can point into. Callers return at once and do not read the parts again.
    const auto fail = [&](const std::string& error) {
        engine::Log::Warning(std::string(kInvalidCode) + ": " + ColorCode + " " + error, this);
        Recover(recovering);
    };
    FastBlendModes = parts[0] == "On";
    const bool read = FastBlendModes ? ReadEnum(parts[1], BlendMode) : ReadEnum(parts[1], _BlendMode);
    if (!read) return fail(std::string("'").append(parts[1]).append("' is not a blend mode"));
    float* numbers[] = {&Saturation, &Hue, &BrightnessAddictive, &BrightnessMultiply, &Contrast};
    const std::size_t at[] = {2, 4, 5, 6, 7};
    for (std::size_t i = 0; i < 5; ++i) {
        if (i == 1) {
            // The colour is read in its place between saturation and hue. One that cannot be read
            // is skipped, keeping the old colour, and does not fail the whole text.
            if (const std::optional<engine::Color> color = ReadHexColor(parts[3])) Color = *color;
        }
        const std::optional<float> value = ReadFloat(parts[at[i]]);
        if (!value) return fail(std::string("'").append(parts[at[i]]).append("' is not a number"));
        *numbers[i] = *value;
    }
    ColorCode = code;
    m_LastColorCode = code;
    MaskEnabled = parts[8] == "On";
    if (m_Enabled) SetAllValues();
}

void DynamicMaterial::ColorCodeValidate() {
    if (!m_RendererWrapper || !IsActiveAndEnabled()) return;
    const std::string current = GetColorCode();
    // Compares in both directions: changed fields rewrite the text, and otherwise an edited
    // ColorCode is parsed into the fields. When both have changed, the fields win.
    if (m_LastColorCode != current)
        SetColorCode(current);
    else if (m_LastColorCode != ColorCode)
        SetColorCode(ColorCode);
}

IRendererWrapper* DynamicMaterial::GetRendererWrapper() {
    if (!m_RendererWrapper) OnUpdate();
    return m_RendererWrapper.get();
}

std::shared_ptr<engine::Material> DynamicMaterial::GetMaterial() {
    // OnUpdate leaves a core in place, so the dereference below does not meet a null pointer.
    if (!m_DynamicShaderCore) OnUpdate();
    return m_DynamicShaderCore->GetMaterial();
}

std::unique_ptr<IRendererWrapper> DynamicMaterial::m_RendererWrapperType() const {
    return std::make_unique<RendererWrapper>();
}

void DynamicMaterial::CheckColorDiff() {
    const float delta = GetDeltaTime();
    m_CheckColorDiftTime -= delta;
    m_CheckImidialtyTime -= delta;
    // Checks run on every update while m_CheckImidialtyTime is above 0, and about once a second
    // otherwise, which limits how often the renderer's colour is read.
    if (!(m_CheckImidialtyTime > 0.0f || m_CheckColorDiftTime <= 0.0f)) return;
    const engine::Color seen = m_RendererWrapper->GetColor();
    engine::Color next = Color;
    // The renderer still shows the colour last recorded, so any difference comes from the Color
    // field and is pushed out to the renderer.
    if (seen == m_LastColor) {
        if (m_LastColor == Color) {
            m_CheckColorDiftTime = 1.0f;
            return;
        }
        m_CheckImidialtyTime = 1.0f;
    } else {
        // Another component or a tween changed the renderer's colour: that change wins.
        next = seen;
        m_CheckImidialtyTime = 1.0f;
    }
    SetColor(next);
    // Recorded after SetColor, so that the component's own write is not taken for an outside
    // change at the next check.
    m_LastColor = Color;
    m_CheckColorDiftTime = 1.0f;
}

void DynamicMaterial::OnUpdate() {
    if (!m_RendererWrapper) {
        m_DynamicShaderCore = std::make_unique<Material::Core::DynamicShaderCore>();
        m_RendererWrapper = m_RendererWrapperType();
        m_RendererWrapper->SetSceneObject(GetSceneObject());
        // Needs both objects in place, since it writes to the core and to the renderer wrapper.
        SetAllValues();
    }
    // Runs before the hash is taken, so a colour adopted from the renderer is already part of it.
    CheckColorDiff();
    const float hash = GetColorCodeFast();
    if (hash != m_FastHash) {
        m_FastHash = hash;
        SetAllValues();
    }
    const bool changed = m_DynamicShaderCore->Redraw();
    const std::shared_ptr<engine::Material>& material = m_DynamicShaderCore->GetMaterial();
    // The comparison also catches a renderer whose material was replaced elsewhere, or set back to
    // the default by OnDisable, even when the redraw reports no change.
    if (changed || material != m_RendererWrapper->GetMaterial()) m_RendererWrapper->SetMaterial(material);
}

void DynamicMaterial::OnEnable() {
    // Set before OnUpdate, because SetColor, which CheckColorDiff calls, forwards nothing while
    // this is false.
    m_Enabled = true;
    m_CheckImidialtyTime = 1.0f;
    UpdateInEditorCore::OnEnable();
    OnUpdate();
}

void DynamicMaterial::OnDisable() {
    m_Enabled = false;
    UpdateInEditorCore::OnDisable();
    // The core and wrapper are kept, so enabling the component again reuses them.
    if (m_RendererWrapper) m_RendererWrapper->SetMaterialDefault();
}

void DynamicMaterial::OnDestroy() {
    UpdateInEditorCore::OnDestroy();
    if (m_RendererWrapper) {
        // The default material goes back while the wrapper still exists to do it. Both objects are
        // then released together, which keeps the single null test in OnUpdate valid.
        m_RendererWrapper->SetMaterialDefault();
        m_RendererWrapper.reset();
        m_DynamicShaderCore.reset();
        platform::tween::Tweens::Kill(this);
    }
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial
