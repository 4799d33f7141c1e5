/*
 * Hands out references to colour pairs that are built together once and shared by all callers.
 */
#pragma once
// Colour presets that classes attach to their log headers.

#include "core/text/EditorSkinColorHtmlTagPreset.h"

namespace quarnis {

struct LogCP {
    static const EditorSkinColorHtmlTagPreset& Yellow() { return Get().yellow; }
    static const EditorSkinColorHtmlTagPreset& Red() { return Get().red; }
    static const EditorSkinColorHtmlTagPreset& Blue() { return Get().blue; }
    static const EditorSkinColorHtmlTagPreset& Green() { return Get().green; }
    static const EditorSkinColorHtmlTagPreset& Cyan() { return Get().cyan; }
    static const EditorSkinColorHtmlTagPreset& Magenta() { return Get().magenta; }

private:
    struct Presets {
        // The first value is for light backgrounds, the second for dark ones; Color() returns the
        // second, so yellow gives the tag for "#FFFA5C".
        EditorSkinColorHtmlTagPreset yellow{"#948200", "#FFFA5C"};
        EditorSkinColorHtmlTagPreset red{"#820003", "#FF5947"};
        EditorSkinColorHtmlTagPreset blue{"#001C82", "#757AF0"};
        EditorSkinColorHtmlTagPreset green{"#057800", "#00CC05"};
        EditorSkinColorHtmlTagPreset cyan{"#008C91", "#00DBDB"};
        EditorSkinColorHtmlTagPreset magenta{"#8C0096", "#E04FE0"};
    };
    // Made on first use, so static initialisers elsewhere can read them.
    static const Presets& Get() {
        // The language runs this initialisation once even with several threads, and the object
        // lasts until program exit, so the returned references stay valid until then.
        static const Presets presets;
        return presets;
    }
};

} // namespace quarnis
