#pragma once
// What the painter makes of a drawn material (FrameRecord::Materials()), standing in for its shader:
// the program its shader names, the blend factors and the colour operations, each value taken from
// the draw's property block, else the material, else the program's defaults.
//
// Programs: "" (the default: textured, tinted by the draw's own colour, alpha blended) and
// "ColorOperation", which after the tint runs, in this order, each clamped to 0..1 with alpha kept:
//   BRIGHTNESS_MULTIPLY  rgb × _BrightnessMultiply        (also on with BASIC)
//   BRIGHTNESS_ADDITIVE  rgb + _BrightnessAdditive        (also on with BASIC)
//   SATURATION           rgb + (luma − rgb) × _Saturation (also on with ADVANCED; luma 0.299, 0.587, 0.114)
//   CONTRAST             (rgb − 0.5) × _Contrast + 0.5    (also on with ADVANCED)
//   HUE                  the HSV hue turned by _Hue radians (also on with ADVANCED)
// The tint is the draw's own colour (a sprite's or graphic's colour, a block's "_Color"); a material's
// "_Color" tints nothing, since a shared preset holds the colour of whoever wrote it last.
// "MaskShiny" is "ColorOperation" with, while its "SHINY" keyword is on, the light sweep of ShinySweep.h
// over textured draws ("MASK" needs nothing of its own: rect masks clip every graphic).
// Texture programs, over textured draws (TextureEffects.h): "InfiniteMove" (the texture moved by the
// offset and scale of "_MainTex", rgb × "_Brightness", with "ALPHA_MASK" alpha × "_MainTex2"'s),
// "AlphaMaskRepeat" (alpha × "_MainTex2"'s, moved by "_OffestX" and "_OffestY"), "ClipRotation" (the
// texture turned by "_Rotation" radians about its middle, clear below "_ClipY"), "FireSheet" (tinted
// by "_MainTex2" repeated ("_Value2", "_Value3") times and moved down by "_Value4", alpha × (1 −
// "_Alpha")) and "PaintReveal" (shown where "_BlendMap"'s red is below "_BlendParam", over a soft edge
// of "_BlendRadius"). "ColorizedLight" lights the vertices of a graphic that carries them: rgb ×
// (1 + UV 3's y, the mid-tone boost) + UV 2's x × (1 − UV 2's y), shininess times glossiness.
// "MySrcMode" and "MyDstMode" are blend factor numbers (0 zero, 1 one, 2 destination colour, 3 source
// colour, 4 one minus destination colour, 5 source alpha, 6 one minus source colour, 7 destination
// alpha, 8 one minus destination alpha, 9 source alpha saturated, 10 one minus source alpha); the
// default pair is (5, 10).

#include "engine/backends/desktop/ShinySweep.h"
#include "engine/backends/desktop/TextureEffects.h"
#include "engine/core/ObjectId.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class FrameRecord;
struct RecordedValue;
} // namespace engine

namespace engine::desktop {

class OnceLog;

struct MaterialProgram {
    bool colorOperation = false;
    int srcFactor = 5;
    int dstFactor = 10;
    bool multiply = false;
    bool additive = false;
    bool saturation = false;
    bool contrast = false;
    bool hue = false;
    float multiplyBy = 1.0f;
    float add = 0.0f;
    float saturate = 0.0f;
    float contrastBy = 1.0f;
    float hueBy = 0.0f;
    // "AdvancedBlendModes": the mode of its enabled "BLENDMODES_MODE_<NAME>" keyword (AdvancedBlend.h),
    // mixed with the pixels under the draw in place of the blend factors; -1 for none.
    int advancedMode = -1;
    // "MaskShiny" with "SHINY": the sweep and its light texture ("_MainTex2"; none draws no light).
    bool shiny = false;
    ShinySweep sweep;
    // The texture programs' reading of the drawn texture.
    TextureEffects effects;
    // "_MainTex2" (the light, mask or fire) or "_BlendMap" of the program that reads one.
    ObjectId secondTexture;
    // "ColorizedLight": the vertices' light.
    bool colorized = false;
    // A block's "_Color": the renderer's own tint.
    bool blockTint = false;
    Color tint = Color::White();
    // "_MainTex" of the block, else of the material; none without.
    ObjectId mainTexture;

    bool Operates() const { return multiply || additive || saturation || contrast || hue || shiny || effects.Any(); }
    // The colour operations on a colour that is already tinted (the sweep is the texture's, ShinySweep).
    Color Apply(Color c) const;
    bool SameOperations(const MaterialProgram& o) const;

    static constexpr const char* kColorOperation = "ColorOperation";
    static constexpr const char* kAdvancedBlendModes = "AdvancedBlendModes";
    static constexpr const char* kMaskShiny = "MaskShiny";
    static constexpr const char* kInfiniteMove = "InfiniteMove";
    static constexpr const char* kAlphaMaskRepeat = "AlphaMaskRepeat";
    static constexpr const char* kClipRotation = "ClipRotation";
    static constexpr const char* kFireSheet = "FireSheet";
    static constexpr const char* kPaintReveal = "PaintReveal";
    static constexpr const char* kColorizedLight = "ColorizedLight";
};

// The program of a draw's material (kNoMaterial: the default) with the draw's block. An unknown
// program is the default one, and a factor outside 0..10 makes the pair alpha blending; each is
// logged once, per program name and per material.
MaterialProgram ResolveProgram(const FrameRecord& record, std::uint32_t materialIndex,
                               std::span<const RecordedValue> block, OnceLog& logged);

} // namespace engine::desktop
