// The shipped content takes pointers, which is how the scripted player and a mouse play: one event
// system lives with the managers for the whole game, and each screen canvas that holds something to
// press (a button, the joystick) has a raycaster to find it, as has each layer the windows open on.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kAssets = fs::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";

Json Read(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// A component type by its short name ("Engine.UI.Canvas" and "Canvas" are one type).
bool IsType(const Json& component, const std::string& name) {
    const std::string type = component.value("$type", "");
    return type == name || (type.size() > name.size() && type.ends_with("." + name));
}

bool Has(const Json& object, const std::function<bool(const Json&)>& test) {
    if (object.contains("components"))
        for (const Json& component : object["components"])
            if (test(component)) return true;
    return false;
}

bool AnyInTree(const Json& object, const std::function<bool(const Json&)>& test) {
    if (Has(object, test)) return true;
    if (object.contains("children"))
        for (const Json& child : object["children"])
            if (AnyInTree(child, test)) return true;
    return false;
}

int CountInTree(const Json& object, const std::string& type) {
    int count = 0;
    if (object.contains("components"))
        for (const Json& component : object["components"]) count += IsType(component, type) ? 1 : 0;
    if (object.contains("children"))
        for (const Json& child : object["children"]) count += CountInTree(child, type);
    return count;
}

TEST(ShippedPointerInput, OneEventSystemLivesWithTheManagers) {
    int count = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(kAssets / "Managers"))
        if (file.path().extension() == ".json") count += CountInTree(Read(file.path())["root"], "EventSystem");
    EXPECT_EQ(count, 1);
}

TEST(ShippedPointerInput, EveryScreenCanvasWithSomethingToPressHasARaycaster) {
    const auto pressable = [](const Json& c) {
        return IsType(c, "Button") || c.value("$type", "").ends_with("Joystick");
    };
    int checked = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(kAssets / "scenes")) {
        if (file.path().extension() != ".json") continue;
        const Json scene = Read(file.path());
        for (const Json& root : scene["roots"]) {
            if (!Has(root, [](const Json& c) { return IsType(c, "Canvas"); }) || !AnyInTree(root, pressable)) continue;
            ++checked;
            EXPECT_TRUE(Has(
                root,
                [](const Json& c) { return IsType(c, "GraphicRaycaster") || IsType(c, "ScreenRootCanvasBehaviour"); }))
                << file.path().filename().string() << ": " << root.value("name", "") << " has no raycaster";
        }
    }
    EXPECT_GE(checked, 2) << "the play screen and the run screen";
}

// The windows are placed on the window service's layers when they open, so the templates hold nothing
// to press: without a raycaster on its layer no window answers a tap.
TEST(ShippedPointerInput, EveryWindowLayerHasARaycaster) {
    const Json root = Read(kAssets / "Managers" / "WindowManager.json")["root"];
    const Json* service = nullptr;
    for (const Json& component : root["components"])
        if (IsType(component, "WindowManager")) service = &component;
    ASSERT_NE(service, nullptr);
    for (const char* layer : {"TopUI", "MainUI", "BottomUI"}) {
        // "WindowManager/TopUI#RectTransform": the layer is the root's child of that name.
        const std::string path = service->value(layer, "");
        const std::string name = path.substr(path.find('/') + 1, path.find('#') - path.find('/') - 1);
        const Json* object = nullptr;
        for (const Json& child : root["children"])
            if (child.value("name", "") == name) object = &child;
        ASSERT_NE(object, nullptr) << layer << " names " << path;
        EXPECT_TRUE(Has(*object, [](const Json& c) { return IsType(c, "Canvas"); })) << layer;
        EXPECT_TRUE(Has(*object, [](const Json& c) { return IsType(c, "GraphicRaycaster"); })) << layer;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
