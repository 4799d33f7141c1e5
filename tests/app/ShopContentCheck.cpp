/*
 * Follows the references of the shop page through the shipped assets and returns a list of those
 * that lead nowhere. The ids of offers, coin bundles and store products are gathered first; then
 * the page's object tree is walked as plain JSON, and the windows its components open are walked
 * the same way. Typed loads through Resources are used beside this to see whether an asset exists,
 * parses and has the wanted type. After the page come the daily deals and the chapter packs, which
 * depend on the list of offer generators. A problem is added to the list and the check usually
 * goes on, so one run can report several.
 */
#include "tests/app/ShopContentCheck.h"

#include "meta/offers/CurrencyDailyDealsOfferGenerator.h"
#include "meta/offers/CurrencyDealsPack.h"
#include "meta/offers/FreeDealsOfferGenerator.h"
#include "meta/offers/FreeDealsPack.h"
#include "meta/shop/ChapterPackOfferDefinition.h"
#include "meta/shop/ChapterPackOfferGenerator.h"
#include "meta/shop/ChapterPackPurchaseReward.h"

#include "view/windows/WindowDefinition.h"

#include "economy/offers/IVirtualCurrencyOfferGenerator.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Problems = std::vector<ContentProblem>;
using nlohmann::json;

// Paths relative to the assets root, without the extension; the same strings name the file in the
// reported problems.
constexpr const char* kPage = "Managers/UIHub";
constexpr const char* kOffers = "Managers/Offers";
constexpr const char* kBundles = "Currencies/ShopBundles";
constexpr const char* kProducts = "IAPProductCatalog";
constexpr const char* kPurchasing = "Managers/Purchasing";

// Meant for one run: the gathered ids, generators and visited windows are not cleared, so a second
// Run would go through each generator twice and skip the windows already seen.
class Checker {
public:
    // Keeps a reference to the caller's list, which has to outlive the checker.
    explicit Checker(Problems& problems) : _problems(problems) {}

    // The three reads have to come first, because Tiles looks ids up in what they gather; with
    // empty sets every bundle and product on the page would be reported.
    void Run() {
        ReadOffers();
        ReadIds(kBundles, "ShopDefinitions", "Id", _bundles);
        ReadIds(kProducts, "allProducts", "id", _products);
        const json page = Read(kPage);
        // An unreadable page becomes a null value here, on which Find simply finds nothing.
        const json root = page.is_object() ? page.value("root", json()) : json();
        // The returned pointer leads into root, so root has to stay alive until the walk is over.
        const json* view = Find(root, "ShopView", "UIHub");
        // Without a page the run ends here, and the deals and chapter packs are not checked
        // either.
        if (view == nullptr) {
            Add(kPage, "root", "no shop page (no object 'ShopView')");
            return;
        }
        Tiles(*view, _viewPath, kPage);
        Deals();
        ChapterPacks();
    }

private:
    // A missing file and malformed JSON end alike: the parser is told not to throw, one problem is
    // added and a null value comes back. Callers therefore test for an object before they read
    // fields.
    json Read(const std::string& path) {
        std::ifstream in(engine::Resources::AssetsRoot() / (path + ".json"));
        json data = json::parse(in, nullptr, false);
        if (!in || data.is_discarded()) {
            Add(path, "", "the file cannot be read");
            return json();
        }
        return data;
    }

    // The object of that name under the node, its path kept.
    const json* Find(const json& node, const std::string& name, const std::string& path) {
        // Searches depth first and a node before its children, so the first match in that order
        // wins. The path grows by one name per level: a child "Shop" of "UIHub" is searched as
        // "UIHub/Shop".
        if (!node.is_object()) return nullptr;
        if (node.value("name", "") == name) {
            _viewPath = path;
            return &node;
        }
        if (!node.contains("children") || !node["children"].is_array()) return nullptr;
        for (const json& child : node["children"])
            if (const json* found = Find(child, name, path + "/" + child.value("name", ""))) return found;
        return nullptr;
    }

    void ReadOffers() {
        const json offers = Read(kOffers);
        // Also covers the null value of a failed read, for which Read has already added the
        // problem.
        if (!offers.contains("root")) return;
        for (const json& component : offers["root"].value("components", json::array()))
            for (const json& path : component.value("OfferGenerators", json::array()))
                if (path.is_string()) _generators.push_back(path.get<std::string>());
    }

    void ReadIds(const std::string& file, const char* list, const char* field, std::set<std::string>& ids) {
        const json data = Read(file);
        // The list and field names are parameters because the two files spell them differently; a
        // file that could not be read counts as an empty list.
        for (const json& entry : data.is_object() ? data.value(list, json::array()) : json::array())
            if (entry.is_object()) ids.insert(entry.value(field, ""));
    }

    // A null result has three causes. A missing file and a format error have already been
    // reported, the latter under the file and field that the error itself names. An asset of
    // another type is not reported, so callers can use Load to pick out one type, or add a problem
    // of their own.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path, const std::string& file, const std::string& field) {
        try {
            const std::shared_ptr<engine::Asset> asset = engine::Resources::Load(path);
            if (!asset) Add(file, field, "no file '" + path + "'");
            return std::dynamic_pointer_cast<T>(asset);
        } catch (const engine::AssetFormatError& error) {
            _problems.push_back({error.File(), error.Field(), error.what()});
            return nullptr;
        }
    }

    // An id counts as an offer as soon as one generator knows it. Generators that do not offer for
    // virtual currency fail the cast and are passed over.
    bool IsOffer(const std::string& id) {
        for (const std::string& path : _generators) {
            const auto generator = Load<engine::Asset>(path, kOffers, "root.components.OfferGenerators");
            if (auto* virtualOffers = dynamic_cast<IVirtualCurrencyOfferGenerator*>(generator.get()))
                if (virtualOffers->GetVirtualCurrencyOffer(id)) return true;
        }
        return false;
    }

    // Every component of the node and its children: their offer, bundle and product ids resolve, and the
    // windows they open are checked.
    void Tiles(const json& node, const std::string& path, const std::string& file) {
        for (const json& component : node.value("components", json::array())) {
            if (!component.is_object()) continue;
            // Names the place in a problem as object path, "#" and component type, for instance
            // "UIHub/ShopView#Engine.UI.Text".
            const std::string at = path + "#" + component.value("$type", "");
            for (const char* field : {"_exchangeOfferID", "GemsOfferID", "KeyOfferID", "VideoOfferID"}) {
                // An absent field and an empty one read the same and are skipped, since a
                // component need not fill all four.
                const std::string id = component.value(field, "");
                if (!id.empty() && !IsOffer(id))
                    Add(file, at + "." + field, "'" + id + "' is no offer of the game's offer service");
            }
            // Unlike the offer ids, a bundle id is checked whenever the field is there, even when
            // it is empty.
            if (component.contains("BundleID") && _bundles.count(component.value("BundleID", "")) == 0)
                Add(file, at + ".BundleID", "'" + component.value("BundleID", "") + "' is no coin bundle");
            if (component.contains("_productID")) {
                const std::string id = component["_productID"].value("ID", "");
                if (_products.count(id) == 0) Add(file, at + "._productID", "'" + id + "' is no store product");
            }
            for (const auto& [field, value] : component.items()) {
                // Picks out fields by the ending "WindowDefinition", which is 16 characters long.
                // The size test has to come before the comparison: for a shorter name size() - 16
                // would wrap around, and compare would throw.
                if (!value.is_string() || field.size() < 16 ||
                    field.compare(field.size() - 16, 16, "WindowDefinition") != 0)
                    continue;
                Window(value.get<std::string>(), file, at + "." + field);
            }
        }
        // Children are checked against the same file, with their name added to the path.
        for (const json& child : node.value("children", json::array()))
            if (child.is_object()) Tiles(child, path + "/" + child.value("name", ""), file);
    }

    // The definition and its template load; the windows the template opens are checked in turn, once.
    void Window(const std::string& path, const std::string& file, const std::string& field) {
        // The path is marked before anything is loaded, so windows that open each other, or
        // themselves, do not recurse for ever. A window opened from several places is reported
        // under the first one only.
        if (!_windows.insert(path).second) return;
        const auto definition = Load<WindowDefinition>(path, file, field);
        if (!definition) return;
        if (definition->ResourcePath.empty()) {
            Add(path, "ResourcePath", "the window has no template");
            return;
        }
        // Loaded here and not through the helper above, so that a broken template is reported
        // against the definition that points to it, with the template's own file in the message.
        try {
            if (!engine::Resources::Load<engine::Template>(definition->ResourcePath)) {
                Add(path, "ResourcePath", "no template at '" + definition->ResourcePath + "'");
                return;
            }
        } catch (const engine::AssetFormatError& error) {
            Add(path, "ResourcePath", "'" + error.File() + "': " + error.what());
            return;
        }
        // The template is read again as plain JSON because Tiles works on the raw tree. Problems
        // found inside it carry the template's path as their file.
        const json window = Read(definition->ResourcePath);
        if (window.contains("root")) Tiles(window["root"], window["root"].value("name", ""), definition->ResourcePath);
    }

    // The daily deals section shows five currency deals and one free deal a day.
    void Deals() {
        // Deals are summed over every generator and pack, so packs of 2 and 3 currency deals meet
        // the need for five together.
        std::size_t currency = 0;
        std::size_t free = 0;
        bool currencyGenerator = false;
        bool freeGenerator = false;
        for (const std::string& path : _generators) {
            const auto generator = Load<engine::Asset>(path, kOffers, "root.components.OfferGenerators");
            if (const auto* deals = dynamic_cast<const CurrencyDailyDealsOfferGenerator*>(generator.get())) {
                currencyGenerator = true;
                for (const auto& pack : deals->CurrencyPacks())
                    if (pack) currency += pack->CurrencyDealDefinitions().size();
            }
            if (const auto* deals = dynamic_cast<const FreeDailyDealsOfferGenerator*>(generator.get())) {
                freeGenerator = true;
                for (const auto& pack : deals->FreePacks())
                    if (pack) free += pack->Offers().size();
            }
        }
        // A missing generator is reported in place of the low count that would follow from it, so
        // each kind of deal yields at most one of the two messages.
        const std::string field = "root.components.OfferGenerators";
        if (!currencyGenerator)
            Add(kOffers, field, "no generator of the daily currency deals");
        else if (currency < 5)
            Add(kOffers, field, "the daily currency deals hold fewer than five deals");
        if (!freeGenerator)
            Add(kOffers, field, "no generator of the daily free deal");
        else if (free < 1)
            Add(kOffers, field, "the daily free deals hold no deal");
    }

    // Each chapter pack is a store product with a chapter-pack purchase reward, and the play screen's popup
    // of the packs has its window.
    void ChapterPacks() {
        const json purchasing = Read(kPurchasing);
        // Maps a product id to the path of its purchase reward. If an id is defined twice, the
        // later definition replaces the earlier.
        std::map<std::string, std::string> resolvers;
        for (const json& component :
             purchasing.contains("root") ? purchasing["root"].value("components", json::array()) : json::array())
            for (const json& definition : component.value("PurchaseDefinitions", json::array()))
                if (definition.is_object() && definition.contains("ProductID"))
                    resolvers[definition["ProductID"].value("ID", "")] = definition.value("rewardResolver", "");
        for (const std::string& path : _generators) {
            auto generator = Load<ChapterPackOfferGenerator>(path, kOffers, "root.components.OfferGenerators");
            // Generators of other types come back as null and are passed over.
            if (!generator) continue;
            for (std::size_t i = 0; i < generator->ChapterPacks().size(); ++i) {
                const auto& pack = generator->ChapterPacks()[i];
                if (!pack) continue;
                // The index is kept for the report: the second pack is named
                // "chapterPacks[1]._offerID".
                const std::string field = "chapterPacks[" + std::to_string(i) + "]._offerID";
                const std::string& id = pack->OfferID();
                // No continue here: an id can lack both its store product and its purchase reward,
                // and then both are reported.
                if (_products.count(id) == 0) Add(path, field, "'" + id + "' is no store product");
                const auto resolver = resolvers.find(id);
                if (resolver == resolvers.end()) {
                    Add(path, field, "'" + id + "' has no purchase reward in " + std::string(kPurchasing));
                    continue;
                }
                // Null also stands for an asset of the wrong type, which Load itself does not
                // report.
                if (!Load<ChapterPackPurchaseReward>(resolver->second, kPurchasing, "PurchaseDefinitions." + id))
                    Add(kPurchasing, "PurchaseDefinitions." + id + ".rewardResolver",
                        "'" + resolver->second + "' is no chapter-pack purchase reward");
            }
        }
        // This window is checked by its path, since the popup is not reached from the page's
        // tiles. If a tile did open it, it is already marked and not checked again.
        Window("Windows/Definitions/ChapterPackPopup", "Settings/WindowProvider", "ChapterPackPopup");
    }

    void Add(std::string file, std::string field, std::string message) {
        _problems.push_back({std::move(file), std::move(field), std::move(message)});
    }

    // The caller's list, so what was found before an exception is not lost with the checker.
    Problems& _problems;
    // Asset paths of the offer generators, in file order; IsOffer, Deals and ChapterPacks go
    // through them.
    std::vector<std::string> _generators;
    std::set<std::string> _bundles;
    std::set<std::string> _products;
    // Paths of the window definitions already taken up, including those that failed to load.
    std::set<std::string> _windows;
    // Set by Find on a match, as a second result beside the pointer; Run passes it on as the
    // starting path of the tiles.
    std::string _viewPath;
};

} // namespace QUARNIS_FILE_SCOPE

std::vector<ContentProblem> ShopContentCheck::Check() {
    std::vector<ContentProblem> problems;
    QUARNIS_FILE_SCOPE::Checker checker(problems);
    // A format error that escapes the checker ends the run but becomes the last problem of the
    // list, after those already found.
    try {
        checker.Run();
    } catch (const engine::AssetFormatError& error) {
        problems.push_back({error.File(), error.Field(), error.what()});
    }
    return problems;
}

} // namespace quarnis::test
