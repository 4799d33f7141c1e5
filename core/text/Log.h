#pragma once
// Headers of log lines: "[" + class name + "] " (+ method + " "), as a rich-text node.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/text/ClassName.h"
#include "core/text/EditorSkinColorHtmlTagPreset.h"
#include "core/text/RichText.h"

namespace quarnis {

class Log {
public:
    // A text argument that may be absent (a null `const char*` contributes nothing).
    struct Text {
        std::string_view value;
        Text(const char* text) : value(text ? text : "") {}
        Text(std::string_view text) : value(text) {}
        Text(const std::string& text) : value(text) {}
    };

    // The caller is an object (or a pointer to one, as `this`); its run-time class names the header.
    template <class T>
        requires(!PlainText<T>)
    static RichText I(const T& caller) { return Header(ClassOf(caller), {}); }
    template <class T>
        requires(!PlainText<T>)
    static RichText I(const T& caller, Text method) { return Header(ClassOf(caller), method.value, true); }
    static RichText I(Text caller) { return Header(caller.value, {}); }
    static RichText I(Text caller, Text method) { return Header(caller.value, method.value, true); }

    // The colour preset is accepted and not applied.
    template <class T>
        requires(!PlainText<T>)
    static RichText I(const T& caller, const EditorSkinColorHtmlTagPreset&) { return I(caller); }
    template <class T>
        requires(!PlainText<T>)
    static RichText I(const T& caller, Text method, const EditorSkinColorHtmlTagPreset&) { return I(caller, method); }
    static RichText I(Text caller, const EditorSkinColorHtmlTagPreset&) { return I(caller); }
    static RichText I(Text caller, Text method, const EditorSkinColorHtmlTagPreset&) { return I(caller, method); }

private:
    template <class T>
    static std::string ClassOf(const T& caller) {
        if constexpr (std::is_pointer_v<T>) {
            if (caller == nullptr) throw std::invalid_argument("caller");
            return ClassOf(*caller);
        } else {
            return ShortClassName(typeid(caller));
        }
    }

    static RichText Header(std::string_view caller, std::string_view method, bool withMethod = false) {
        std::string text;
        text.reserve(caller.size() + method.size() + 4);
        text.append("[").append(caller).append("] ");
        if (withMethod) text.append(method).append(" ");
        return RichText(std::move(text));
    }
};

} // namespace quarnis
