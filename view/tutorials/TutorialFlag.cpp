/*
 * Registers the flag asset and derives its identifier by erasing two fixed words from the asset
 * name.
 */
#include "view/tutorials/TutorialFlag.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string_view>

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialFlag, "Vanto.Tutorials.TutorialFlag", "Vanto", engine::Asset);

namespace {

void RemoveAll(std::string& text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
}

} // namespace

// A name made only of the two words, such as TutorialFlag, gives an empty identifier.
std::string TutorialFlag::Identifier() const {
    std::string id = Name();
    RemoveAll(id, "Tutorial");
    RemoveAll(id, "Flag");
    return id;
}

} // namespace quarnis
