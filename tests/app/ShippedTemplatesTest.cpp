/*
 * Checks that two ways of making an object tree from a shipped template agree: a plain build from
 * the template's data, and Instantiate. TemplatePaths searches the assets for JSON files of the
 * template type and turns them into resource paths. For each path the test builds one tree plainly
 * and two by Instantiate, then compares snapshots of them. The plain build has to repeat by hand
 * the name and parent that Instantiate gives a copy, or the roots would differ.
 */
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFile.h"
#include "engine/templates/TreeBuilder.h"
#include "engine/templates/TreeSnapshot.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/templates/SameTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedTemplates = engine::test::EngineTest;

// The asset paths of the shipped templates, in a fixed order.
std::vector<std::string> TemplatePaths(const std::filesystem::path& root) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // The last argument turns exceptions off: malformed JSON gives a discarded value, which is
        // not an object, so the next line skips the file.
        const engine::Json json = engine::Json::parse(in, nullptr, false);
        // The object test must come first, since value() throws on any other JSON type. An object
        // without "$type" gives the default "" and is skipped.
        if (!json.is_object() || json.value("$type", "") != engine::TemplateFile::kTemplateType) continue;
        // Makes the form that Resources::Load takes: relative to the root, without extension, with
        // forward slashes on every platform. For example, Talents/TalentStrength.json becomes
        // "Talents/TalentStrength".
        paths.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
    }
    // Directory iteration has no specified order, so the sort is what makes runs repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Each copy lands under an inactive holder, so nothing of it wakes and changes its fields.
TEST_F(ShippedTemplates, EachCopiesByItsPlanAsThePlainReadingOfItsJsonBuildsIt) {
    const std::filesystem::path root = std::filesystem::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";
    engine::Resources::SetAssetsRoot(root);
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    holder->SetActive(false);
    const std::vector<std::string> paths = TemplatePaths(root);
    // Guards against an empty pass: with a wrong root or type name the list would be empty and the
    // loop below would check nothing.
    ASSERT_GT(paths.size(), 50u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto original = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(original, nullptr);
        engine::SceneObject* read =
            engine::TreeBuilder::Build(original->Data(), [&](engine::SceneObject& r, std::size_t) {
                r.SetName(r.Name() + "(Clone)");
                r.GetTransform()->SetParent(holder->GetTransform(), false);
            }).front();
        original->Prototype();
        engine::SceneObject* planned = engine::Instantiate(*original, holder->GetTransform());
        // A second copy from the same template shows that making the first one left the template's
        // data and plan unchanged.
        engine::SceneObject* again = engine::Instantiate(*original, holder->GetTransform());
        const engine::TemplateNode expected = engine::TreeSnapshot::Of(*read).roots.front();
        engine::test::ExpectSameTree(engine::TreeSnapshot::Of(*planned).roots.front(), expected, path + ": ");
        engine::test::ExpectSameTree(engine::TreeSnapshot::Of(*again).roots.front(), expected, path + " again: ");
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
