/*
 * Turns a material record and a draw's property block into a MaterialProgram, a plain set of
 * values for drawing. ResolveProgram first fills what holds for any program (tint, main texture,
 * blend factors), then offers the program name to TextureProgram, and only if that declines reads
 * the keywords and amounts of the colour operations. Apply later runs those operations on a
 * colour, and SameOperations tells whether two results would treat colours and textures alike.
 * Property and keyword ids come from one shared table, and OnceLog keeps a warning from repeating
 * on each draw.
 */
#include "engine/backends/desktop/MaterialProgram.h"

#include "engine/backends/desktop/AdvancedBlend.h"
#include "engine/backends/desktop/OnceLog.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine::desktop {
namespace {

// In repeats of the sheet: with "_TimeS" at 1, 3.5 seconds make 1.75, of which TextureProgram
// keeps 0.75. The whole repeats are taken off in double, before the cast to float, so the motion
// stays smooth when the clock has grown large.
constexpr double kFireRisePerSecond = 0.5;

// The ids are looked up by these exact strings, so unusual spellings such as "_OffestX" have to
// stay as they are.
struct Ids {
    int src = Shader::PropertyToID("MySrcMode");
    int dst = Shader::PropertyToID("MyDstMode");
    int multiply = Shader::PropertyToID("_BrightnessMultiply");
    int add = Shader::PropertyToID("_BrightnessAdditive");
    int saturation = Shader::PropertyToID("_Saturation");
    int contrast = Shader::PropertyToID("_Contrast");
    int hue = Shader::PropertyToID("_Hue");
    int color = Shader::PropertyToID("_Color");
    int mainTex = Shader::PropertyToID("_MainTex");
    int keyMultiply = Shader::KeywordToID("BRIGHTNESS_MULTIPLY");
    int keyAdd = Shader::KeywordToID("BRIGHTNESS_ADDITIVE");
    int keySaturation = Shader::KeywordToID("SATURATION");
    int keyContrast = Shader::KeywordToID("CONTRAST");
    int keyHue = Shader::KeywordToID("HUE");
    int keyBasic = Shader::KeywordToID("BASIC");
    int keyAdvanced = Shader::KeywordToID("ADVANCED");
    int keyShiny = Shader::KeywordToID("SHINY");
    int lightTex = Shader::PropertyToID("_MainTex2");
    int distortion = Shader::PropertyToID("_Distortion");
    int lightSize = Shader::PropertyToID("_LightSize");
    int intensity = Shader::PropertyToID("_Intensity");
    int onlyLight = Shader::PropertyToID("_OnlyLight");
    int colorShiny = Shader::PropertyToID("_ColorShiny");
    int atlas = Shader::PropertyToID("_TexcoordAtlas");
    int brightness = Shader::PropertyToID("_Brightness");
    int keyAlphaMask = Shader::KeywordToID("ALPHA_MASK");
    int offestX = Shader::PropertyToID("_OffestX");
    int offestY = Shader::PropertyToID("_OffestY");
    int rotation = Shader::PropertyToID("_Rotation");
    int clipY = Shader::PropertyToID("_ClipY");
    int value2 = Shader::PropertyToID("_Value2");
    int value3 = Shader::PropertyToID("_Value3");
    int value4 = Shader::PropertyToID("_Value4");
    int timeS = Shader::PropertyToID("_TimeS");
    int alpha = Shader::PropertyToID("_Alpha");
    int blendMap = Shader::PropertyToID("_BlendMap");
    int blendParam = Shader::PropertyToID("_BlendParam");
    int blendRadius = Shader::PropertyToID("_BlendRadius");
    // Indexed by mode number, the same index that AdvancedBlend::Keyword and AdvancedBlend::Mix
    // take.
    std::array<int, AdvancedBlend::kModeCount> keyModes = [] {
        std::array<int, AdvancedBlend::kModeCount> ids{};
        for (int i = 0; i < AdvancedBlend::kModeCount; ++i) ids[i] = Shader::KeywordToID(AdvancedBlend::Keyword(i));
        return ids;
    }();
};

// The table is built on the first call and not at program start, so it does not depend on the
// order in which static objects of different source files are set up.
const Ids& I() {
    static const Ids ids;
    return ids;
}

// Ints and floats sit in separate fields. Any kind other than Int is read from floatValue, which
// is why the block and material lookups ask Numeric first.
float Number(const RecordedValue& v) {
    return v.kind == MaterialPropertyKind::Int ? static_cast<float>(v.intValue) : v.floatValue;
}

bool Numeric(const RecordedValue& v) {
    return v.kind == MaterialPropertyKind::Float || v.kind == MaterialPropertyKind::Int;
}

// The first entry with the id wins. The pointer leads into the caller's block and is good only as
// long as that block is.
const RecordedValue* InBlock(std::span<const RecordedValue> block, int id) {
    for (const RecordedValue& v : block) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

Color Clamp(Color c) { return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), c.a}; }

// Splits the colour into its lowest channel, its chroma and a hue counted in six sectors, moves
// the hue and builds the colour again. The highest and lowest values survive, so HSV value and
// saturation do not change. Red (1, 0, 0) turned by 2π/3 moves two sectors and becomes green.
Color TurnHue(Color c, float radians) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float chroma = max - min;
    // A grey has no hue to turn, and its zero chroma would be a divisor below.
    if (chroma <= 0.0f) return c;
    float h;
    if (max == c.r)
        h = std::fmod((c.g - c.b) / chroma, 6.0f);
    else if (max == c.g)
        h = (c.b - c.r) / chroma + 2.0f;
    else
        h = (c.r - c.g) / chroma + 4.0f;
    h += radians * 3.0f / Mathf::PI; // a turn is 6 sectors
    h = std::fmod(h, 6.0f);
    // std::fmod keeps the sign of its first argument, so a hue left of red or a negative turn is
    // still below zero here: −0.5 becomes 5.5.
    if (h < 0.0f) h += 6.0f;
    // The channel between the highest and the lowest: it climbs through even sectors and falls
    // through odd ones, so at h 0.5 it is half the chroma and at h 1 all of it.
    const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    // Also takes an h of exactly 6, which rounding can produce when a tiny negative hue is
    // wrapped. There x is 0, so the result is still pure red.
    default: r = chroma, b = x; break;
    }
    return {r + min, g + min, b + min, c.a};
}

// The texture programs and the vertex light: true when `program` is one of them (`p` then filled).
template <class Number, class Second>
bool TextureProgram(std::string_view program, MaterialProgram& p, const FrameRecord& record, const MaterialRecord& m,
                    const RecordedValue* mainTex, Number& number, Second& second) {
    // `number` and `second` are ResolveProgram's own lookups, handed in so that the order of
    // block, material and default is written in one place. What a branch does not set keeps its
    // initial value.
    const Ids& ids = I();
    TextureEffects& e = p.effects;
    if (program == MaterialProgram::kInfiniteMove) {
        e.read = TextureEffects::Read::Moved;
        // Null when the block supplies the texture or the material has none; the offset and scale
        // then stay at their initial values.
        if (mainTex) {
            e.offset = mainTex->offset;
            e.scale = mainTex->scale;
        }
        e.brightness = number(ids.brightness, 1.0f);
        // Without the keyword the mask texture is not even looked up, so a material that still
        // holds one draws unmasked.
        if (record.HasKeyword(m, ids.keyAlphaMask)) {
            e.second = TextureEffects::Second::Mask;
            p.secondTexture = second(ids.lightTex);
        }
    } else if (program == MaterialProgram::kAlphaMaskRepeat) {
        e.second = TextureEffects::Second::Mask;
        e.secondOffset = {number(ids.offestX, 0.0f), number(ids.offestY, 0.0f)};
        p.secondTexture = second(ids.lightTex);
    } else if (program == MaterialProgram::kClipRotation) {
        e.read = TextureEffects::Read::Turned;
        e.rotation = number(ids.rotation, 0.0f);
        e.clipY = number(ids.clipY, 0.0f);
    } else if (program == MaterialProgram::kFireSheet) {
        e.second = TextureEffects::Second::Fire;
        e.secondScale = {number(ids.value2, 1.0f), number(ids.value3, 1.0f)};
        // The sheet rises half a repeat a second of game time, "_TimeS" times as fast; the record is
        // painted in the frame that made it, so the game's clock is the record's.
        const double rise = std::fmod(Time::TimeAsDouble() * number(ids.timeS, 1.0f) * kFireRisePerSecond, 1.0);
        // "_Value4" moves the sheet down; rising takes it back up.
        e.secondOffset = {0.0f, number(ids.value4, 0.0f) - static_cast<float>(rise)};
        // The default of 0 takes nothing off the alpha.
        e.transparency = number(ids.alpha, 0.0f);
        p.secondTexture = second(ids.lightTex);
    } else if (program == MaterialProgram::kPaintReveal) {
        e.second = TextureEffects::Second::Reveal;
        e.revealParam = number(ids.blendParam, 1.0f);
        e.revealRadius = number(ids.blendRadius, 0.067f);
        p.secondTexture = second(ids.blendMap);
    } else if (program == MaterialProgram::kColorizedLight) {
        p.colorized = true;
    } else {
        // Nothing has been written to `p` on this path, so the caller can go on with it as it was.
        return false;
    }
    // Without its second texture a program draws the texture as it reads it.
    if (!p.secondTexture) e.second = TextureEffects::Second::None;
    return true;
}

} // namespace

// The clamp after each step is part of the result. A channel of 0.8 multiplied by 2 is cut to 1,
// and adding −0.3 then gives 0.7; without the cut it would end at 1. Steps that are off do not
// clamp either.
Color MaterialProgram::Apply(Color c) const {
    if (multiply) c = Clamp({c.r * multiplyBy, c.g * multiplyBy, c.b * multiplyBy, c.a});
    if (additive) c = Clamp({c.r + add, c.g + add, c.b + add, c.a});
    if (saturation) {
        // Zero leaves the colour alone, 1 turns it into the grey of its luma, and a negative value
        // moves it away from that grey. A higher "_Saturation" therefore means less colour.
        const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = Clamp({c.r + (luma - c.r) * saturate, c.g + (luma - c.g) * saturate, c.b + (luma - c.b) * saturate, c.a});
    }
    if (contrast) {
        // Mid grey is the fixed point: with contrastBy 2, 0.5 stays, 0.75 goes to 1 and 0.25 goes
        // to 0.
        auto k = [this](float v) { return (v - 0.5f) * contrastBy + 0.5f; };
        c = Clamp({k(c.r), k(c.g), k(c.b), c.a});
    }
    if (hue) c = Clamp(TurnHue(c, hueBy));
    return c;
}

// Leaves out the blend factors, the advanced mode, the tint and the main texture, so a caller for
// whom those matter has to compare them itself. The sweep counts only while `shiny` is on. The
// amounts are compared even for steps that are off, which does no harm because ResolveProgram
// leaves those at their defaults.
bool MaterialProgram::SameOperations(const MaterialProgram& o) const {
    return multiply == o.multiply && additive == o.additive && saturation == o.saturation && contrast == o.contrast &&
           hue == o.hue && multiplyBy == o.multiplyBy && add == o.add && saturate == o.saturate &&
           contrastBy == o.contrastBy && hueBy == o.hueBy && shiny == o.shiny && (!shiny || sweep == o.sweep) &&
           effects == o.effects && secondTexture == o.secondTexture && colorized == o.colorized;
}

// Each early return hands back what has been filled so far, so the tint, main texture and blend
// factors have to be set before the program name is looked at.
MaterialProgram ResolveProgram(const FrameRecord& record, std::uint32_t materialIndex,
                               std::span<const RecordedValue> block, OnceLog& logged) {
    const Ids& ids = I();
    MaterialProgram p;
    const MaterialRecord* m = record.MaterialOf(materialIndex);
    // Block, then material, then the program's defaults.
    auto number = [&](int id, float otherwise) {
        // A value of the wrong kind does not end the search: a colour stored under this id in the
        // block is passed over and the material's float is used.
        if (const RecordedValue* v = InBlock(block, id); v && Numeric(*v)) return Number(*v);
        if (m) {
            if (const RecordedValue* v = record.FindValue(*m, id); v && Numeric(*v)) return Number(*v);
            if (const RecordedValue* v = record.FindDefault(*m, id)) return Number(*v);
        }
        return otherwise;
    };
    if (const RecordedValue* v = InBlock(block, ids.color); v && v->kind == MaterialPropertyKind::Color) {
        p.blockTint = true;
        p.tint = v->color;
    }
    const RecordedValue* mainTex = nullptr;
    if (const RecordedValue* v = InBlock(block, ids.mainTex); v && v->kind == MaterialPropertyKind::Texture) {
        p.mainTexture = v->texture;
    } else if (m) {
        if (const RecordedValue* t = record.FindValue(*m, ids.mainTex); t && t->kind == MaterialPropertyKind::Texture) {
            p.mainTexture = t->texture;
            mainTex = t;
        }
    }
    // Without a material the block's tint and texture still count, over the default factors (5,
    // 10).
    if (!m) return p;

    const float src = number(ids.src, 5.0f);
    const float dst = number(ids.dst, 10.0f);
    // The factors arrive as floats, so fractions have to be turned away: 5.5 fails, and so does
    // NaN, for which each comparison is false. One bad factor drops the pair, so (1, 11) is drawn
    // as (5, 10) and not as (1, 10).
    const auto valid = [](float f) { return f >= 0.0f && f <= 10.0f && f == std::floor(f); };
    if (valid(src) && valid(dst)) {
        p.srcFactor = static_cast<int>(src);
        p.dstFactor = static_cast<int>(dst);
    } else {
        // The two lowest bits tell the kinds of warning apart, 1 for factors and 2 for an unknown
        // program, so a material and a program name with equal hashes cannot silence each other.
        const unsigned long long key =
            (std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(m->material.index) << 32 | m->material.generation)
             << 2) |
            1u;
        // Asked before the message is put together, so later draws with the same material skip the
        // object lookup and the string work.
        if (!logged.Seen(key)) {
            const Object* material = Object::Find(m->material);
            logged.Warn(key, "desktop: material '" + (material ? material->Name() : std::string("(destroyed)")) +
                                 "' blends with the factors (" + std::to_string(src) + ", " + std::to_string(dst) +
                                 "), which cannot be drawn; drawn with alpha blending");
        }
    }

    const std::string_view program = record.ProgramOf(*m);
    // An empty name is the ordinary default program, so it returns without a warning.
    if (program.empty()) return p;
    const bool advancedModes = program == MaterialProgram::kAdvancedBlendModes;
    const bool maskShiny = program == MaterialProgram::kMaskShiny;
    // Block, then material; colours, vectors and textures have no shader defaults here.
    auto value = [&](int id, MaterialPropertyKind kind) -> const RecordedValue* {
        if (const RecordedValue* v = InBlock(block, id); v && v->kind == kind) return v;
        if (const RecordedValue* v = record.FindValue(*m, id); v && v->kind == kind) return v;
        return nullptr;
    };
    // Gives an empty id when neither block nor material has the texture, which TextureProgram
    // takes as the sign to switch the second texture's effect off.
    auto second = [&](int id) {
        const RecordedValue* v = value(id, MaterialPropertyKind::Texture);
        return v ? v->texture : ObjectId{};
    };
    // Has to come before the test for unknown names, which does not list the texture programs and
    // would warn about them.
    if (TextureProgram(program, p, record, *m, mainTex, number, second)) return p;
    if (program != MaterialProgram::kColorOperation && !advancedModes && !maskShiny) {
        const unsigned long long key = (std::hash<std::string_view>{}(program) << 2) | 2u;
        if (!logged.Seen(key))
            logged.Warn(key, "desktop: no program '" + std::string(program) + "' (shader '" +
                                 std::string(record.ShaderNameOf(*m)) + "'); drawn as the default");
        return p;
    }
    p.colorOperation = true;
    if (advancedModes) {
        p.advancedMode = 8; // LinearDodge until a mode keyword says otherwise
        // If several mode keywords are on, the lowest number wins: with Screen (6) and Overlay
        // (10) both enabled the mode is 6.
        for (int mode = 0; mode < AdvancedBlend::kModeCount; ++mode) {
            if (!record.HasKeyword(*m, ids.keyModes[mode])) continue;
            p.advancedMode = mode;
            break;
        }
    }
    const bool basic = record.HasKeyword(*m, ids.keyBasic);
    const bool advanced = record.HasKeyword(*m, ids.keyAdvanced);
    // BASIC and ADVANCED switch on whole groups, the single keywords one step each. The fallback
    // amounts are neutral (× 1, + 0, no turn), so a group without values only clamps the colour.
    p.multiply = basic || record.HasKeyword(*m, ids.keyMultiply);
    p.additive = basic || record.HasKeyword(*m, ids.keyAdd);
    p.saturation = advanced || record.HasKeyword(*m, ids.keySaturation);
    p.contrast = advanced || record.HasKeyword(*m, ids.keyContrast);
    p.hue = advanced || record.HasKeyword(*m, ids.keyHue);
    // Amounts are read only for steps that are on. Reading them regardless would make
    // SameOperations tell apart materials that differ only in an unused value.
    if (p.multiply) p.multiplyBy = number(ids.multiply, 1.0f);
    if (p.additive) p.add = number(ids.add, 0.0f);
    if (p.saturation) p.saturate = number(ids.saturation, 0.0f);
    if (p.contrast) p.contrastBy = number(ids.contrast, 1.0f);
    if (p.hue) p.hueBy = number(ids.hue, 0.0f);
    if (maskShiny && record.HasKeyword(*m, ids.keyShiny)) {
        p.shiny = true;
        p.secondTexture = second(ids.lightTex);
        p.sweep.distortion = number(ids.distortion, 0.0f);
        p.sweep.lightSize = number(ids.lightSize, 0.25f);
        p.sweep.intensity = number(ids.intensity, 1.0f);
        p.sweep.onlyLight = number(ids.onlyLight, 0.0f);
        // Colour and vector have no fallback argument as the numbers do: when they are missing,
        // the initial values of ShinySweep stay.
        if (const RecordedValue* v = value(ids.colorShiny, MaterialPropertyKind::Color)) p.sweep.colorShiny = v->color;
        if (const RecordedValue* v = value(ids.atlas, MaterialPropertyKind::Vector)) p.sweep.atlas = v->vector;
    }
    return p;
}

} // namespace engine::desktop
