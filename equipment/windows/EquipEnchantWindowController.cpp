/*
 * Runs the window that raises an item's grade by feeding it token units and other items. Opening
 * it builds an EnchantmentHelper for the item and fills the grid; taps change the selection and go
 * through RefreshValues, which recomputes the total, the attribute preview, the bar and the gold
 * price. A successful purchase leads to OnConfirmed, which checks first, then spends, scraps and
 * claims, and ends in FinishEnchantment, at once or when the claim window closes. The cell lists
 * hold raw pointers, so they must be emptied whenever the grid's children are destroyed.
 */
#include "equipment/windows/EquipEnchantWindowController.h"

#include "equipment/screen/EquipCells.h"
#include "equipment/screen/EquipItemContext.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"
#include "equipment/items/TokenCurrencyDefinition.h"

#include "runs/ui/MessagesManager.h"

#include "services/records/EventItemUpgraded.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/extensions/TransformExtensions.h"
#include "core/services/AGame.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipEnchantWindowController, "Quarnis.EquipEnchantWindowController", "Quarnis",
                     EquipWindowController);

namespace {

using Listener = engine::PersistentEvent::Listener;

// A currency that is not a token type counts as 0: it adds nothing to the total, and auto-select
// passes it over.
int TokenValue(const EquipCurrencyDisplay& display) {
    const auto* token = dynamic_cast<const TokenCurrencyDefinition*>(display.Currency().get());
    return token != nullptr ? token->TokenValue() : 0;
}

CurrencyAmountInt Gold(int value) {
    return CurrencyAmountInt(CurrencyUtils::IDToSaveID(CurrencyID::Gold).value_or("Gold"), value);
}

// Grade, rarity, level, then the type asset's name, all ascending.
bool GridOrder(const EquipEnchantWindowController::ItemPtr& a, const EquipEnchantWindowController::ItemPtr& b) {
    if (a->Grade() != b->Grade()) return a->Grade() < b->Grade();
    const int rarity = a->Rarity()->CompareTo(b->Rarity().get());
    if (rarity != 0) return rarity < 0;
    if (a->Level() != b->Level()) return a->Level() < b->Level();
    return ItemTypeName(*a) < ItemTypeName(*b);
}

} // namespace

void EquipEnchantWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    EquipWindowController::PrepareToOpenWindow(context);
    const EquipItemContext* item = context.As<EquipItemContext>();
    // A refused context also drops the item of an earlier opening, so RefreshWindow and
    // OnConfirmed, which test it first, do nothing.
    if (!AcceptContext(item != nullptr && item->Item && item->Item->IsValid())) {
        _currentItem.reset();
        return;
    }
    _currentItem = item->Item;
    RefreshWindow();
}

void EquipEnchantWindowController::OnShow() {
    EquipWindowController::OnShow();
    // The price state depends on what the player holds at this moment, so it is worked out again
    // on show even if the selection is unchanged.
    if (_enchantmentHelper) RefreshConfirmPrice();
}

void EquipEnchantWindowController::OnDestroy() {
    _fillTweener.Kill();
    EquipWindowController::OnDestroy();
}

int EquipEnchantWindowController::MaxGrade() const { return _currentItem ? _currentItem->Rarity()->MaxGrade() : 0; }

TokenState EquipEnchantWindowController::GetCurrentHelperState() const {
    return _enchantmentHelper ? _enchantmentHelper->GetCurrentState() : TokenState();
}

void EquipEnchantWindowController::RefreshWindow() {
    if (!_currentItem) return;
    // The selection points at cells that PopulateInventory is about to destroy, so it is emptied
    // first. The helper is rebuilt from the item's present grade and extra tokens, which is why
    // this method also runs after an enchantment that stays below the maximum grade.
    _currentSelectedItems.clear();
    _enchantmentHelper.emplace(*_currentItem);
    if (EquipItemDisplay* display = currentItemDisplay.Get()) display->SetItem(_currentItem, false);
    // One binding each, however often the window refreshes.
    const auto confirmed = base::signals::Signal<>::Callback::Bind(this, &EquipEnchantWindowController::OnConfirmed);
    if (PurchaseWithIngameCurrencyButton* button = confirmButton.Get()) {
        button->SignalOnPurchaseSuccess().RemoveListener(confirmed);
        button->SignalOnPurchaseSuccess().AddListener(confirmed);
    }
    if (engine::Button* button = autoSelectButton.Get()) {
        const Listener autoSelect = Listener::Bind(this, &EquipEnchantWindowController::OnAutoSelectClicked);
        button->OnClick().RemoveListener(autoSelect);
        button->OnClick().AddListener(autoSelect);
    }
    if (UpgradeStarsDisplay* stars = currentStars.Get()) stars->SetStars(MaxGrade(), _currentItem->Grade());
    PopulateInventory();
    // Forced because a fresh helper with nothing selected has the same total before and after;
    // unforced, the bar and the price would keep their old values.
    RefreshValues(true);
}

void EquipEnchantWindowController::PopulateInventory() {
    _currentItemDisplays.clear();
    _currentTokenDisplays.clear();
    engine::Transform* root = itemsRoot.Get();
    if (root == nullptr) return;
    TransformExtensions::DestroyChildrenImmediate(*root);
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr) return;
    std::vector<ItemPtr> items = inventory->GetInventory();
    // GridOrder dereferences both items, so null entries must go before the sort. The item being
    // enchanted goes too, so that it cannot be fed to itself.
    std::erase_if(items, [this](const ItemPtr& item) { return !item || !item->IsValid() || item == _currentItem; });
    std::stable_sort(items.begin(), items.end(), GridOrder);

    // Token cells are made before item cells and so come first under the root. A currency with no
    // unit held gets no cell.
    for (const std::shared_ptr<TokenCurrencyDefinition>& currency : inventory->AllTokenCurrencies()) {
        if (!currency || EquipCurrencyDisplay::UnitsHeld(currency) < 1) continue;
        auto* display = NewEquipCell<EquipCurrencyDisplay>(currencyDisplayTemplate, root, this);
        if (display == nullptr) continue;
        display->SetCurrency(currency, true);
        if (engine::Button* select = display->button.Get())
            select->OnClick().AddListener(Listener::FromLambda([this, display] { OnTokenSelectClicked(display); }));
        if (engine::Button* unselect = display->unselectButton.Get())
            unselect->OnClick().AddListener(Listener::FromLambda([this, display] { OnTokenUnselectClicked(display); }));
        _currentTokenDisplays.push_back(display);
    }
    for (const ItemPtr& item : items) {
        auto* display = NewEquipCell<EquipItemDisplay>(itemDisplayTemplate, root, this);
        if (display == nullptr) continue;
        display->SetItem(item, false);
        display->BindClick(EquipItemDisplay::ClickHandler::FromLambda(
                               [this, display](const ItemPtr&, bool) { OnItemDisplayClicked(display); }),
                           false);
        _currentItemDisplays.push_back(display);
    }
}

void EquipEnchantWindowController::OnTokenSelectClicked(EquipCurrencyDisplay* display) {
    // Silent and without a hint once the bar is full.
    if (!_enchantmentHelper || !_enchantmentHelper->CanAddTokens()) return;
    PlayEquipSound(&SoundModel::ButtonClick);
    // The bar is tested before the unit is added, so the last unit may overshoot: with 60 tokens
    // needed in total and 55 reached, a unit worth 20 is still accepted and gives 75.
    display->SetSelectedAmount(display->SelectedAmount() + 1);
    RefreshValues(false);
}

void EquipEnchantWindowController::OnTokenUnselectClicked(EquipCurrencyDisplay* display) {
    PlayEquipSound(&SoundModel::ButtonClick);
    display->SetSelectedAmount(std::max(0, display->SelectedAmount() - 1));
    RefreshValues(false);
}

void EquipEnchantWindowController::OnItemDisplayClicked(EquipItemDisplay* display) {
    if (!_enchantmentHelper || display == nullptr) return;
    PlayEquipSound(&SoundModel::ButtonClick);
    // The search comes before the test for a full bar, so a selected item can be taken out again
    // even when nothing more can be added.
    const auto selected = std::find(_currentSelectedItems.begin(), _currentSelectedItems.end(), display);
    if (selected != _currentSelectedItems.end()) {
        display->SetSelectionActive(false);
        _currentSelectedItems.erase(selected);
    } else if (_enchantmentHelper->CanAddTokens()) {
        // Checked before the item is added: the selection may overshoot the maximum grade.
        display->SetSelectionActive(true);
        _currentSelectedItems.push_back(display);
    } else if (auto* messages = Service<MessagesManager>()) {
        const engine::Vector3 at = messageRoot.Get() != nullptr ? messageRoot.Get()->Position() : engine::Vector3{};
        messages->SpawnHintMessage(enchantTokensMaxedLocalized.ToString(), messages->ColorNegative(), at);
    }
    RefreshValues(false);
}

int EquipEnchantWindowController::GetTotalSelectedValue() const {
    // Three units worth 10 each and one item worth 25 give 55. The sum is taken afresh from the
    // cells each time, so there is no running total to keep in step with the taps.
    int total = 0;
    for (const EquipCurrencyDisplay* display : _currentTokenDisplays)
        total += display->SelectedAmount() * TokenValue(*display);
    for (const EquipItemDisplay* display : _currentSelectedItems)
        if (display->ItemReference()) total += display->ItemReference()->GetTotalExpTokenValue();
    return total;
}

void EquipEnchantWindowController::RefreshValues(bool forceRefresh) {
    if (!_enchantmentHelper) return;
    EnchantmentHelper& helper = *_enchantmentHelper;
    // Read before the new selection is stored, since the helper keeps just one current total and
    // the tween length needs the old one.
    const int previousTotal = helper.CurrentTotalTokens();
    const TokenState before = helper.GetState(static_cast<float>(previousTotal));
    helper.SetCurrentSelectedTokens(GetTotalSelectedValue());
    const int total = helper.CurrentTotalTokens();
    const TokenState after = helper.GetState(static_cast<float>(total));
    // Done ahead of the early return, so the rows are rebuilt on every call, even when the total
    // has not moved.
    RefreshAttributes(after.CurrentGrade());
    if (!forceRefresh && total == previousTotal) return;

    _fillTweener.Kill();
    const float maxGrade = static_cast<float>(MaxGrade());
    // Measured in grades, not tokens, and capped at the maximum grade. For steps of 10, 20 and 30
    // tokens, a total of 15 is a fill of 1.25 and 45 is 2.5, so the tween lasts 1.25 times
    // tweenTimeSpeed. A change wholly beyond the maximum grade gives 0 and is applied at once.
    const float duration =
        std::abs(tweenTimeSpeed * (std::min(maxGrade, after.TotalFill) - std::min(maxGrade, before.TotalFill)));
    if (duration <= 0.0f) {
        _totalTokenFill = static_cast<float>(total);
        SetProgressBar(after);
    } else {
        const engine::Ref<EquipEnchantWindowController> self = this;
        // The tween runs over the token total and starts from the value now shown, so a tap during
        // a running tween carries on from there without a jump.
        _fillTweener =
            platform::tween::Tweens::To<float>(
                [self] { return self.Get() != nullptr ? self.Get()->_totalTokenFill : 0.0f; },
                [self](float fill) {
                    if (EquipEnchantWindowController* window = self.Get()) window->_totalTokenFill = fill;
                },
                static_cast<float>(total), duration)
                .SetEase(tweenEase)
                .SetTarget(this)
                .OnUpdate([self] {
                    // Each frame looks the total up in the grade ladder again, so the bar fills,
                    // empties and fills anew as it passes a grade. Rounding keeps the lookup on
                    // whole tokens. The helper is tested because it is optional and may be absent.
                    if (EquipEnchantWindowController* window = self.Get(); window && window->_enchantmentHelper)
                        window->SetProgressBar(
                            window->_enchantmentHelper->GetState(std::round(window->_totalTokenFill)));
                })
                .OnComplete([self, after, total] {
                    // Ends on the exact state computed for this selection rather than on the last
                    // interpolated value.
                    if (EquipEnchantWindowController* window = self.Get()) {
                        window->_totalTokenFill = static_cast<float>(total);
                        window->SetProgressBar(after);
                    }
                });
    }
    RefreshConfirmPrice();
}

// Shows the attributes as they would be at the given grade, at the item's present level. It reads
// _currentItem without a test, so it must be set before a refresh.
void EquipEnchantWindowController::RefreshAttributes(int grade) {
    engine::Transform* root = attributesRoot.Get();
    const ItemAttributeDisplay* original = attributeTemplate.Get();
    if (root == nullptr) return;
    // The row template may sit under the root itself: it stays.
    const std::vector<engine::Transform*> kept = {original != nullptr ? original->GetTransform() : nullptr};
    TransformExtensions::DestroyChildrenImmediate(*root, &kept);
    if (original == nullptr) return;
    for (const std::shared_ptr<AItemAttribute>& attribute : _currentItem->GetCurrentAttributes()) {
        ItemAttributeDisplay* row = engine::Instantiate(original, root);
        // The copy is switched on explicitly, as the template it is made from may be inactive.
        row->GetSceneObject()->SetActive(true);
        row->SetAttribute(*_currentItem, attribute, grade, _currentItem->Level());
        row->SetUnlocked();
    }
}

void EquipEnchantWindowController::SetProgressBar(const TokenState& state) {
    if (engine::Text* text = progressText.Get())
        text->SetText(std::to_string(static_cast<int>(std::floor(state.CurrentProgress))) + "/" +
                      std::to_string(state.NextNeededValue));
    if (UpgradeStarsDisplay* stars = targetStars.Get()) stars->SetStars(MaxGrade(), state.CurrentGrade());
    // The full bar is shown while the previewed grade lies above the item's own, for example an
    // item of grade 1 whose selection reaches grade 2.
    if (engine::Image* full = progressFillFull.Get())
        full->GetSceneObject()->SetActive(_currentItem && _currentItem->Grade() < state.CurrentGrade());
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(state.CurrentFill());
}

void EquipEnchantWindowController::RefreshConfirmPrice() {
    if (!_enchantmentHelper || !_currentItem) return;
    const int selected = _enchantmentHelper->CurrentSelectedTokens();
    // The price is the one OnConfirmed later records as spent and Refund gives back, so it has to
    // be refreshed with every change of the selection. If the item needs 40 tokens to its maximum
    // and 55 are selected, 40 are charged.
    _confirmEnabled = selected > 0;
    // Tokens beyond the maximum grade cost nothing.
    _confirmPrice = Gold(std::min(_currentItem->GetNeededTokensForMaxUpgrade(), selected) *
                         InventoryManager::COIN_EXP_ENCHANT_MULTIPLIER);
    if (PurchaseWithIngameCurrencyButton* button = confirmButton.Get()) {
        button->SetPurchaseCost(
            CurrencyAmount<int>::CreateNew(_confirmPrice.CurrencyDefinition(), _confirmPrice.Value()));
        // Nothing selected buys nothing.
        if (engine::Button* purchase = button->PurchaseButton()) purchase->SetInteractable(_confirmEnabled);
    }
    // Whether the price can be paid changes just the look of the price; whether the button reacts
    // follows the selection alone.
    if (ToggleState* state = confirmPriceState.Get()) state->SetState(HoldsEquipPrice(_confirmPrice));
    AGame::AddEOFCallback(AGame::Callback::Bind(this, &EquipEnchantWindowController::ApplyEndOfFrameStates), this);
}

// Reads the fields when it runs, not when it was queued, so after several refreshes in one frame
// the states match the last one.
void EquipEnchantWindowController::ApplyEndOfFrameStates() {
    if (ToggleState* state = confirmButtonState.Get()) state->SetState(_confirmEnabled);
    if (ToggleState* state = autoSelectButtonState.Get()) state->SetState(CanAutoSelect());
}

// True while the bar has room and at least one token unit or unselected item is left to add.
bool EquipEnchantWindowController::CanAutoSelect() const {
    if (!_enchantmentHelper || !_enchantmentHelper->CanAddTokens()) return false;
    for (const EquipCurrencyDisplay* display : _currentTokenDisplays)
        if (display->CanSelectMore()) return true;
    for (EquipItemDisplay* display : _currentItemDisplays)
        if (std::find(_currentSelectedItems.begin(), _currentSelectedItems.end(), display) ==
            _currentSelectedItems.end())
            return true;
    return false;
}

void EquipEnchantWindowController::OnAutoSelectClicked() {
    PlayEquipSound(&SoundModel::ButtonClick);
    if (!_enchantmentHelper) return;
    const TokenState state = _enchantmentHelper->GetCurrentState();
    const int grade = state.CurrentGrade();
    if (grade + 1 > MaxGrade()) return;
    // What the current step still lacks: 5 of 20 tokens leaves 15 to find.
    float missing = static_cast<float>(state.NextNeededValue) - state.CurrentProgress;
    // A bar filled exactly asks for the price of the grade after.
    if (missing == 0.0f) {
        // If no price is found and the value stays at -1, the test below ends the selection
        // without adding anything.
        int price = -1;
        _currentItem->Rarity()->TryGetExpTokenPrice(grade + 1, price);
        missing = static_cast<float>(price);
    }
    if (missing <= 0.0f) return;
    for (EquipCurrencyDisplay* display : _currentTokenDisplays) {
        const int value = TokenValue(*display);
        // With 15 missing and units worth 10, two units are taken and the count ends at -5, so the
        // choice may overshoot by less than one unit. The test for a positive value keeps
        // worthless units from being used up without bringing the count down.
        while (missing > 0.0f && display->CanSelectMore() && value > 0) {
            display->SetSelectedAmount(display->SelectedAmount() + 1);
            missing -= static_cast<float>(value);
        }
        if (missing <= 0.0f) break;
    }
    // Items fill what the tokens could not. The cells stand in grid order, so items of the lowest
    // grade and rarity are given up first.
    for (EquipItemDisplay* display : _currentItemDisplays) {
        if (missing <= 0.0f) break;
        if (std::find(_currentSelectedItems.begin(), _currentSelectedItems.end(), display) !=
            _currentSelectedItems.end())
            continue;
        // Selected directly rather than through OnItemDisplayClicked, which would play the sound
        // and refresh the window once per item.
        display->SetSelectionActive(true);
        _currentSelectedItems.push_back(display);
        missing -= static_cast<float>(display->ItemReference()->GetTotalExpTokenValue());
    }
    RefreshValues(false);
}

// For a purchase whose gold is already paid but whose enchantment cannot go ahead. It must be
// called before any unit is spent or item scrapped, as it returns the gold and nothing else.
void EquipEnchantWindowController::Refund(const char* why) {
    if (ICurrencyManager* currencies = Service<ICurrencyManager>(); currencies && currencies->GetGlobalWallet())
        currencies->AddCurrency(&_confirmPrice, DirtyFlag::OnEndOfFrame);
    engine::Log::Warning(std::string("[EquipEnchantWindowController] The enchantment was not made: ") + why +
                             "; the gold price was given back.",
                         this);
    // Rebuilds the grid from the present inventory and clears the selection, so units that are no
    // longer held drop out.
    RefreshWindow();
}

void EquipEnchantWindowController::OnConfirmed() {
    if (!_enchantmentHelper || !_currentItem) return;
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    InventoryManager* inventory = Service<InventoryManager>();
    if (currencies == nullptr || currencies->GetGlobalWallet() == nullptr || inventory == nullptr) return;

    // 1. What is spent: the gold paid, then each token display's units, none included.
    SpendList spent = {CurrencyAmount<int>::CreateNew(_confirmPrice.CurrencyDefinition(), _confirmPrice.Value())};
    std::vector<CurrencyAmountInt> units;
    for (const EquipCurrencyDisplay* display : _currentTokenDisplays) {
        units.emplace_back(display->Currency(), display->SelectedAmount());
        spent.push_back(CurrencyAmount<int>::CreateNew(display->Currency(), display->SelectedAmount()));
    }
    // The units were chosen earlier and may have been spent since, so each amount is checked again
    // before the first one is taken.
    for (const CurrencyAmountInt& amount : units)
        if (!HoldsEquipPrice(amount)) return Refund("selected token units are no longer held");

    // 2. What comes back: the scrapped items' invested materials and, at the maximum grade, the tokens
    // beyond it. Checked before anything is spent or scrapped.
    auto reward = std::make_shared<MultiRewardInstance>();
    bool refund = false;
    std::vector<ItemPtr> scrapped;
    for (const EquipItemDisplay* display : _currentSelectedItems) {
        const ItemPtr& item = display->ItemReference();
        if (!item) continue;
        // Each selected item is scrapped and counted, including one with no invested materials to
        // return.
        scrapped.push_back(item);
        const CurrencyAmountInt invested = item->GetInvestedMaterials();
        if (invested.CurrencyDefinition() && invested.Value() > 0) {
            CurrencyRewardsExtensionMethods::SimplifyAndAdd(*reward,
                                                            std::make_shared<CurrencyIntRewardInstance>(invested));
            refund = true;
        }
    }
    // Taken before the spending and carried into FinishEnchantment by value, so the result does
    // not depend on the selection still being there when a claim window closes.
    const TokenState state = _enchantmentHelper->GetCurrentState();
    bool surplus = false;
    if (state.CurrentGrade() == MaxGrade()) {
        // On the last step, progress can exceed what the step needs: with steps of 10, 20 and 30
        // tokens and a total of 75, progress is 45 of 30, and 15 tokens' worth is handed back.
        const int value =
            static_cast<int>(std::lround(state.CurrentProgress - static_cast<float>(state.NextNeededValue)));
        const std::shared_ptr<MultiRewardInstance> tokens = inventory->GetTokenRewardsOfValue(value);
        if (tokens && !tokens->Rewards()->empty()) {
            CurrencyRewardsExtensionMethods::SimplifyAndAdd(*reward, tokens);
            surplus = true;
        }
    }
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    const std::shared_ptr<IRewardInstance> returned = reward;
    // The claimer is needed only if something comes back; an enchantment without refund or surplus
    // goes ahead without one. Past this test, claimer is not null wherever a reward exists.
    if ((refund || surplus) && (claimer == nullptr || !claimer->CanBeFullyClaimed(returned)))
        return Refund("what it gives back cannot be fully claimed");

    // 3. Carried out.
    for (const CurrencyAmountInt& amount : units)
        if (amount.Value() > 0) currencies->SpendCurrency(&amount, DirtyFlag::OnApplicationPause);
    for (const ItemPtr& item : scrapped) inventory->DestroyItem(item);
    const int itemsScrapped = static_cast<int>(scrapped.size());
    if (!refund && !surplus) return FinishEnchantment(state, itemsScrapped, spent);

    // The reward is claimed before the window opens, so the window merely presents it and the
    // claim does not depend on how it is closed.
    claimer->TryClaimSilently(returned, true);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    const WindowDetail::Ptr record =
        windows != nullptr && catalogue && catalogue->ClaimWindow()
            ? windows->OpenWindowOnRoot(catalogue->ClaimWindow(), ObjectValue::Of(returned))
            : nullptr;
    // Without a claim window to wait for, the enchantment is finished now.
    if (record == nullptr) return FinishEnchantment(state, itemsScrapped, spent);
    const engine::Ref<EquipEnchantWindowController> self = this;
    // The enchantment itself waits for the claim window to close. The callback holds a Ref and
    // tests it, because this window may be gone by then.
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [self, state, itemsScrapped, spent](const WindowDetail::Ptr&, const WindowDetail::ReturnDataPtr&) {
            if (EquipEnchantWindowController* window = self.Get())
                window->FinishEnchantment(state, itemsScrapped, spent);
        }));
}

void EquipEnchantWindowController::FinishEnchantment(const TokenState& state, int itemsScrapped,
                                                     const SpendList& spent) {
    if (!_currentItem) return;
    const int grade = state.CurrentGrade();
    if (grade > _currentItem->Grade()) PlayEquipSound(&SoundModel::Enhance);
    // Progress is a float, so a filled step is recognised within a small tolerance instead of by
    // exact equality.
    const bool stepFilled =
        std::abs(state.CurrentProgress - static_cast<float>(state.NextNeededValue)) <= engine::Mathf::Epsilon;
    // Progress of 5 of 20 keeps 5 extra tokens on the item, while 20 of 20 keeps 0 because the
    // step has gone into the grade. At the maximum grade nothing is kept, as OnConfirmed has
    // already turned the surplus into a reward.
    const int extra = grade == MaxGrade() || stepFilled ? 0 : static_cast<int>(std::floor(state.CurrentProgress));
    // Copied before Enchant changes the item in place, so the event can carry both the old and the
    // new state.
    const ItemPtr before = _currentItem->GetCopy();
    _currentItem->Enchant(grade, extra);
    if (EventAggregator* events = Game::EventAggregator())
        events->Trigger(EventItemUpgraded("Enhance", UpgradeType::Enhance, before, _currentItem, itemsScrapped, spent));

    // Below the maximum grade the window stays open and starts over with the item's new grade as
    // its base.
    if (!_currentItem->IsMaxGrade()) {
        RefreshWindow();
        return;
    }
    IWindowManager* windows = Service<IWindowManager>();
    // At the maximum grade there is nothing left to do here: an item with a next rarity goes on to
    // the rarity window, and without such a window this one closes at once.
    const WindowDetail::Ptr record =
        _currentItem->HasNextRarity() && windows != nullptr && enchantRarityWindow
            ? windows->OpenWindowOnRoot(enchantRarityWindow, ObjectValue::Of(EquipItemContext(_currentItem)))
            : nullptr;
    if (record == nullptr) {
        CloseWindow();
        return;
    }
    const engine::Ref<EquipEnchantWindowController> self = this;
    // This window stays open beneath the rarity window and closes together with it.
    record->OnClosing.Add(
        WindowDetail::ClosingCallback::FromLambda([self](const WindowDetail::Ptr&, const WindowDetail::ReturnDataPtr&) {
            if (EquipEnchantWindowController* window = self.Get()) window->CloseWindow();
        }));
}

} // namespace quarnis
