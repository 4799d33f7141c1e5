// The chapter packs' texts, their display, the shop section's pager and pool, and the popup window.
#include "meta/shop/ChapterPackItemDisplay.h"
#include "meta/shop/ChapterPackOfferDefinition.h"
#include "meta/shop/ChapterPackOfferGenerator.h"
#include "meta/shop/ChapterPackPopupWindowController.h"
#include "meta/shop/ChapterPackTabViewController.h"
#include "meta/shop/ChapterPackWindowContext.h"
#include "meta/shop/ChapterPacksManager.h"

#include "runs/worlds/GameWorld.h"

#include "services/purchasing/IPurchasingManager.h"
#include "services/purchasing/views/IAPPurchaseButton.h"

#include "tests/persistence/conditions/FixedCondition.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/offers/BaseOfferManager.h"
#include "economy/ui/RewardDefinitionDisplayController.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalPageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Stands in for the reward display and notes the calls in order. Neither override calls the base
// class, so nothing is really shown.
class RecordingDefinitionDisplay : public RewardDefinitionDisplayController {
public:
    void SetRewardDefinition(const IRewardDefinition* definition) override {
        // A null definition is recorded as its own word, so a test can tell an offer without a
        // reward from one that was never passed on.
        calls.push_back(definition ? "set" : "none");
    }
    void CleanDisplay() override { calls.emplace_back("clean"); }
    std::vector<std::string> calls;
};

// A purchasing service that only reports the results a test hands it.
class ResultOnlyPurchasing : public IPurchasingManager {
public:
    bool Initialized() const override { return true; }
    base::signals::Signal<>& OnStateChange() override { return state; }
    // The interface returns a reference, so the empty string has to be a member that outlives the
    // call.
    const std::string& CurrentPurchaseID() const override { return none; }
    ResultSignal& OnPurchaseResult() override { return results; }
    void InitializePurchasing() override {}
    StoreProduct* GetProduct(const std::string&) override { return nullptr; }
    bool InitiatePurchase(const std::string&) override { return false; }
    bool RestoringTransactions() const override { return false; }
    void RestoreTransactions() override {}
    int TryToApplyPendingPurchases() override { return 0; }
    std::string UnavailableTitle() const override { return {}; }
    std::string UnavailableDescription() const override { return {}; }
    std::string UnavailablePrice() const override { return {}; }
    std::string MissingProductTitle() const override { return {}; }
    std::string MissingProductDescription() const override { return {}; }
    std::string MissingProductPrice() const override { return {}; }

    // Sends a purchase result straight to the listeners, without any purchase having been started.
    // The product lives on the stack, so its pointer is valid only during Dispatch and a listener
    // must not keep it.
    void Report(const std::string& id, bool success) {
        platform::sdk::store::ProductDefinition definition;
        definition.id = id;
        StoreProduct product(definition, {});
        // The reason argument cannot be left out, so a success carries Unknown.
        results.Dispatch(&product, success,
                         success ? PurchaseFailureReason::Unknown : PurchaseFailureReason::UserCancelled);
    }

    base::signals::Signal<> state;
    ResultSignal results;
    std::string none;
};

// Sets up save data, German texts, three packs, the offer managers, a root view and the purchasing
// service. Tests add a section, a popup or a single display on top, so these find their services
// and offers already in place.
class ChapterPackViewsTest : public SaveDataTest {
protected:
    ChapterPackViewsTest() {
        LoadAll();
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        language->SetLanguage("German", "de", false);
        // The text in braces is replaced by the chapter's name, so "Paket {[ChapterName]}" becomes
        // "Paket Wald" for the forest.
        language->SetTerm("Pack/Title", "Paket {[ChapterName]}");
        language->SetTerm("Pack/Text", "Alles für {[ChapterName]}!");
        language->SetTerm("World/Forest", "Wald");
        platform::localisation::Localisation::AddLanguage(language);
        platform::localisation::Localisation::SetCurrentLanguage("German");
        for (const char* id : {"pack_a", "pack_b", "pack_c"}) generator->chapterPacks.push_back(Pack(id));
        // The second pack starts out unavailable. Tests bring it back through the shared
        // condition, without touching the pack.
        generator->chapterPacks[1]->availabilityCondition = hidden;
        offers = SceneObject::Create("Offers")->AddComponent<BaseOfferManager>();
        offers->OfferGenerators.push_back(generator);
        SceneObject* object = SceneObject::Create("ChapterPacks");
        // The manager is inactive while its protection type is set, so it is activated with the
        // final value.
        object->SetActive(false);
        packs = object->AddComponent<ChapterPacksManager>();
        packs->_DestroyProtectionType = DestroyProtectionType::None;
        object->SetActive(true);
        root = SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        // The service is the fixture's own member, registered by address; the destructor has to
        // unregister it before that member is gone.
        RegisterService<IPurchasingManager>(&purchasing);
        driver.Step();
    }
    ~ChapterPackViewsTest() override {
        // The world is reset while the purchasing service is still registered and the fixture's
        // members still exist, so components that are torn down here can still reach both.
        engine::World::Reset();
        UnregisterService<IPurchasingManager>();
    }

    // The ID given here is also the product ID that the purchase button reports, which is how
    // tests recognise a pack. No chapter or reward is set.
    static std::shared_ptr<ChapterPackOfferDefinition> Pack(const std::string& id) {
        auto pack = std::make_shared<ChapterPackOfferDefinition>(id);
        pack->offerNameLocalized.Term = "Pack/Title";
        pack->offerDescriptionLocalized.Term = "Pack/Text";
        return pack;
    }
    static SceneObject* UiObject(const std::string& name, SceneObject* parent) {
        // The object is created with a RectTransform as its transform; the static_casts in
        // NewSection depend on that. A null parent leaves the object at the top of the scene.
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    // A pack display with its labels, reward display and purchase button, under the parent; a template
    // to copy takes the catalogue's reward display.
    static ChapterPackItemDisplay* NewDisplay(SceneObject* parent, bool recording = true) {
        SceneObject* object = UiObject("Pack", parent);
        auto* display = object->AddComponent<ChapterPackItemDisplay>();
        display->offerTitle = UiObject("Title", object)->AddComponent<engine::RichTextLabel>();
        display->offerDescription = UiObject("Description", object)->AddComponent<engine::RichTextLabel>();
        SceneObject* reward = UiObject("Reward", object);
        if (recording)
            display->rewardDisplay = reward->AddComponent<RecordingDefinitionDisplay>();
        else
            display->rewardDisplay = reward->AddComponent<RewardDefinitionDisplayController>();
        display->purchaseButton = UiObject("Buy", object)->AddComponent<IAPPurchaseButton>();
        return display;
    }
    // The section under the root: a 300 wide pager whose content holds one design-time child.
    ChapterPackTabViewController* NewSection() {
        SceneObject* object = UiObject("ChapterPacks", root->GetSceneObject());
        // The section stays inactive until its scroller, roots and template are all assigned.
        // Activating it earlier would start it with null fields.
        object->SetActive(false);
        SceneObject* view = UiObject("View", object);
        static_cast<engine::RectTransform*>(view->GetTransform())->SetSizeDelta({300, 200});
        SceneObject* content = UiObject("Content", view);
        // A leftover page that the section must remove; otherwise it would be counted among the
        // pack pages.
        UiObject("DesignTimePage", content);
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(static_cast<engine::RectTransform*>(content->GetTransform()));
        pager = view->AddComponent<engine::HorizontalPageScroller>();
        pager->SetScrollRect(scroll);
        // The parking place for pooled displays that have no pack to show.
        parked = UiObject("Disabled", object);
        SceneObject* templates = UiObject("Templates", nullptr);
        // The template's parent is separate from the section and inactive, so the template is
        // neither shown nor counted as a page or a parked display.
        templates->SetActive(false);
        auto* section = object->AddComponent<ChapterPackTabViewController>();
        section->scroller = pager;
        section->scrollRect = scroll;
        section->contentRoot = static_cast<engine::RectTransform*>(content->GetTransform());
        section->disabledRoot = static_cast<engine::RectTransform*>(parked->GetTransform());
        section->displayTemplate = NewDisplay(templates, false);
        object->SetActive(true);
        return section;
    }
    // Lists the pages from first to last by product ID. It needs NewSection to have run, as the
    // pager is null before that.
    std::vector<std::string> Pages() const {
        std::vector<std::string> ids;
        for (int i = 0; i < pager->PageCount(); ++i) {
            const auto* display = pager->Page(i)->GetComponent<ChapterPackItemDisplay>();
            // A page without a display, or with an inactive one, becomes "?", so it fails the
            // comparison instead of dropping out of the list.
            ids.push_back(display && display->GetSceneObject()->ActiveSelf() ? display->purchaseButton->ProductID().ID
                                                                             : "?");
        }
        return ids;
    }
    // Hides and shows the root view again, which makes the section read the available packs anew.
    // Changes to packs or conditions in these tests are followed by this call.
    void Reshow() {
        root->OnHideView(nullptr);
        root->OnShowView(nullptr);
    }

    std::shared_ptr<ChapterPackOfferGenerator> generator = engine::Asset::CreateInstance<ChapterPackOfferGenerator>();
    // Tests keep this pointer and flip its value to make pack_b available.
    std::shared_ptr<FixedCondition> hidden = std::make_shared<FixedCondition>(false);
    BaseOfferManager* offers = nullptr;
    ChapterPacksManager* packs = nullptr;
    ParentViewBehaviour* root = nullptr;
    ResultOnlyPurchasing purchasing;
    engine::ScrollRect* scroll = nullptr;
    engine::HorizontalPageScroller* pager = nullptr;
    SceneObject* parked = nullptr;
};

TEST_F(ChapterPackViewsTest, TheTextsCarryTheChaptersNameOrUndefinedWithoutAChapter) {
    const auto pack = generator->chapterPacks[0];
    // A pack without a chapter still gives a usable text, and that word is then filled into the
    // title like any real name.
    EXPECT_EQ(pack->ChapterNameLocalized(), "Undefined");
    EXPECT_EQ(pack->OfferNameLocalized(), "Paket Undefined");
    auto forest = engine::Asset::CreateInstance<GameWorldNormal>();
    forest->nameLocalizedDefault = platform::localisation::LocalizedString("World/Forest");
    pack->chapter = forest;
    // The name is read when asked for, so a chapter assigned after the pack was made takes effect
    // at once: "World/Forest" gives "Wald".
    EXPECT_EQ(pack->ChapterNameLocalized(), "Wald");
    EXPECT_EQ(pack->OfferNameLocalized(), "Paket Wald");
    EXPECT_EQ(pack->OfferDescriptionLocalized(), "Alles für Wald!");
}

TEST_F(ChapterPackViewsTest, TheDisplayShowsThePackAndBindsItsProductAndIgnoresNone) {
    ChapterPackItemDisplay* display = NewDisplay(root->GetSceneObject());
    // The cast holds because NewDisplay adds the recording display unless told otherwise.
    auto* reward = static_cast<RecordingDefinitionDisplay*>(display->rewardDisplay.Get());
    // A null offer is ignored as a whole: no clean call reaches the reward display and the title
    // stays empty.
    display->SetOffer(nullptr);
    EXPECT_TRUE(reward->calls.empty());
    EXPECT_EQ(display->offerTitle->GetText(), "");
    display->SetOffer(generator->chapterPacks[2]);
    EXPECT_EQ(display->offerTitle->GetText(), "Paket Undefined");
    EXPECT_EQ(display->offerDescription->GetText(), "Alles für Undefined!");
    // The old reward is cleaned away before the new one is set. The word is "none" because the
    // pack has no reward definition.
    EXPECT_EQ(reward->calls, (std::vector<std::string>{"clean", "none"}));
    EXPECT_EQ(display->purchaseButton->ProductID().ID, "pack_c");
    display->offerTitle = nullptr;
    display->SetOffer(generator->chapterPacks[0]);
    EXPECT_EQ(display->purchaseButton->ProductID().ID, "pack_a") << "an unset label is skipped";
}

TEST_F(ChapterPackViewsTest, TheSectionPagesTheAvailablePacksInOrderAndDragsOnlyForTwoOrMore) {
    // Activating the section fills the pool, before any view is shown: three packs give three
    // displays, all of them parked.
    ChapterPackTabViewController* section = NewSection();
    EXPECT_EQ(section->PooledDisplayCount(), 3U) << "one display per configured pack";
    EXPECT_EQ(section->contentRoot->ChildCount(), 0U) << "the design-time page is gone";
    EXPECT_EQ(parked->GetTransform()->ChildCount(), 3U);
    root->OnShowView(nullptr);
    // The configured order is kept and the unavailable pack_b leaves no gap. Two of the three
    // displays are in use, so one stays parked.
    EXPECT_EQ(Pages(), (std::vector<std::string>{"pack_a", "pack_c"}));
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_EQ(parked->GetTransform()->ChildCount(), 1U);

    // Turns the availability round: only pack_b is left, so the section must both drop pages and
    // switch dragging off.
    hidden->value = true;
    generator->chapterPacks[0]->availabilityCondition = std::make_shared<FixedCondition>(false);
    generator->chapterPacks[2]->availabilityCondition = std::make_shared<FixedCondition>(false);
    Reshow();
    EXPECT_EQ(Pages(), (std::vector<std::string>{"pack_b"}));
    EXPECT_FALSE(scroll->Enabled()) << "one pack: nothing to page through";

    // With no packs at all the pool does not shrink; the three displays just move back to the
    // parking place.
    generator->chapterPacks.clear();
    Reshow();
    EXPECT_TRUE(Pages().empty());
    EXPECT_FALSE(scroll->Enabled());
    EXPECT_EQ(parked->GetTransform()->ChildCount(), 3U) << "every display parked";
}

TEST_F(ChapterPackViewsTest, ReshowingCreatesNoObjectWhileThePoolHasEnoughDisplays) {
    NewSection();
    root->OnShowView(nullptr);
    // Counted after the first show, so that only objects created by reshowing could change the
    // number.
    const std::size_t objects = engine::World::SceneObjectCount();
    for (int i = 0; i < 3; ++i) Reshow();
    EXPECT_EQ(engine::World::SceneObjectCount(), objects);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"pack_a", "pack_c"}));

    // Five packs are now available for a pool of three, so two displays have to be created. pack_b
    // returns to its place between its neighbours instead of going to the end.
    hidden->value = true;
    generator->chapterPacks.push_back(Pack("pack_d"));
    generator->chapterPacks.push_back(Pack("pack_e"));
    Reshow();
    EXPECT_EQ(Pages(), (std::vector<std::string>{"pack_a", "pack_b", "pack_c", "pack_d", "pack_e"}));
    EXPECT_GT(engine::World::SceneObjectCount(), objects) << "two more displays were needed";
}

TEST_F(ChapterPackViewsTest, ThePopupClosesOnlyOnASuccessfulPurchaseOfItsPack) {
    auto* window = UiObject("Popup", nullptr)->AddComponent<ChapterPackPopupWindowController>();
    // The display has to be set before the window is prepared, because preparing it binds the
    // offer to the purchase button.
    window->display = NewDisplay(window->GetSceneObject());
    int closeRequests = 0;
    window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
        [&](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closeRequests; }));
    window->PrepareToOpenWindow(ObjectValue::Of(ChapterPackWindowContext(generator->chapterPacks[2])));
    EXPECT_EQ(window->CurrentOffer(), generator->chapterPacks[2]);
    EXPECT_EQ(window->display->purchaseButton->ProductID().ID, "pack_c");
    // Two results that must not close the window: a success for another pack, and a failure for
    // its own.
    purchasing.Report("pack_a", true);
    purchasing.Report("pack_c", false);
    EXPECT_EQ(closeRequests, 0);
    // Both conditions are met now, the right pack and a success, so exactly one close request is
    // sent.
    purchasing.Report("pack_c", true);
    EXPECT_EQ(closeRequests, 1);
    // The window may still exist after its request, so a repeated result must not ask for a second
    // close.
    purchasing.Report("pack_c", true);
    EXPECT_EQ(closeRequests, 1) << "it stopped listening";
}

TEST_F(ChapterPackViewsTest, ThePopupWithAMissingOrWrongContextClosesAtOnce) {
    auto* window = UiObject("Popup", nullptr)->AddComponent<ChapterPackPopupWindowController>();
    int closeRequests = 0;
    window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
        [&](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closeRequests; }));
    // Three bad contexts: an empty value, a value of another type, and a pack context without an
    // offer. Each must ask to close once, which makes 3. The window has no display here, so these
    // paths have to work without one.
    for (const ObjectValue& context :
         {ObjectValue(), ObjectValue::Of(std::string("pack_a")), ObjectValue::Of(ChapterPackWindowContext(nullptr))})
        window->PrepareToOpenWindow(context);
    EXPECT_EQ(closeRequests, 3);
    EXPECT_EQ(window->CurrentOffer(), nullptr);
    // No offer was accepted, so a successful purchase reported afterwards must not add a fourth
    // request.
    purchasing.Report("pack_a", true);
    EXPECT_EQ(closeRequests, 3);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
