/*
 * Plays a store from a script: initialisation, purchases and their failures are answered through
 * the listener. Calls are recorded at once, while their answers wait in a queue that Tick runs, or
 * come from the sheet's callback. A bought product gets a numbered transaction, and one the
 * listener leaves pending is kept in a file until it is completed or confirmed, and is delivered
 * again after the next successful initialisation. The mutex covers the script and the call record
 * only; the other state relies on its users not running at the same time.
 */
#include "platform/sdk/store/Store.h"

#include "platform/sdk/store/ExtensionProvider.h"
#include "platform/sdk/store/IStoreListener.h"
#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/StoreAgent.h"
#include "platform/sdk/store/StoreController.h"
#include "platform/sdk/store/StoreSheet.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/scenes/Scenes.h"

#include "base/json/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace platform::sdk::store {

namespace {

// The position in this list is the numeric value of the PurchaseFailureReason, both when Parse
// casts an index to a reason and when PurchaseFailureReasonName looks one up. Reordering the names
// changes what a script means.
constexpr std::array<const char*, 8> kFailureNames{
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
constexpr std::array<const char*, 3> kInitFailureNames{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};

// One purchase the listener has not finished. The transaction id is the key that Keep and Forget
// search by; the product id may occur in several records.
struct PendingRecord {
    std::string product;
    std::string transaction;
    std::string receipt;
};

struct State {
    // Guards the script and the record, which tests may read from any thread.
    std::mutex mutex;
    // Set by the first attempt to read the script file, whether it succeeds or not, and by
    // SetScript, so that the file cannot later replace a script set in code.
    bool fileRead = false;
    StoreScript script;
    std::vector<std::string> calls;

    IStoreListener* listener = nullptr;
    std::unique_ptr<StoreController> controller;
    std::unique_ptr<ExtensionProvider> extensions;
    // Products delivered that the store does not sell.
    std::vector<std::unique_ptr<Product>> unsold;
    // Work for the next Tick, run in the order it was queued.
    std::vector<std::function<void()>> due;
    // A purchase is under way at the store.
    bool purchasing = false;

    bool pendingRead = false;
    // The pending file could not be read: it is never written over.
    bool pendingFileBad = false;
    // The number the next purchase gets. It is saved with the pending list, so numbering goes on
    // from there in a later run.
    std::int64_t nextTransaction = 1;
    std::vector<PendingRecord> pending;

    engine::Ref<StoreSheet> sheet;
    engine::Ref<StoreAgent> agent;
    bool windowed = false;
};

// The State is allocated once and never destroyed, so it stays usable while other static objects
// are being torn down.
State& S() {
    static auto* state = new State();
    return *state;
}

[[noreturn]] void Refuse(const std::string& place, const std::string& why) {
    throw std::invalid_argument("member '" + place + "' " + why);
}

// A missing member keeps the current value, which lets a script name only what it changes. A
// member of another type, JSON null included, is refused: for "twice" under "purchase" the message
// begins "member 'purchase.twice'".
bool ReadBool(const nlohmann::json& object, const std::string& place, const char* member, bool current) {
    const auto it = object.find(member);
    if (it == object.end()) return current;
    if (!it->is_boolean()) Refuse(place + member, "is not a boolean");
    return it->get<bool>();
}

std::string ReadText(const nlohmann::json& object, const std::string& place, const char* member, std::string current) {
    const auto it = object.find(member);
    if (it == object.end()) return current;
    if (!it->is_string()) Refuse(place + member, "is not a string");
    return it->get<std::string>();
}

// Works on its own copy of the product, so a refusal halfway through leaves the caller's entry as
// it was.
ProductScript ParseProduct(const nlohmann::json& json, const std::string& place, ProductScript product) {
    if (!json.is_object()) Refuse(place, "is not an object");
    product.title = ReadText(json, place + ".", "title", product.title);
    product.description = ReadText(json, place + ".", "description", product.description);
    product.priceText = ReadText(json, place + ".", "priceText", product.priceText);
    product.currency = ReadText(json, place + ".", "currency", product.currency);
    if (const auto it = json.find("price"); it != json.end()) {
        // Integers and fractions both pass, and 0 is a valid price; only negative numbers and
        // other types are refused.
        if (!it->is_number() || it->get<double>() < 0.0) Refuse(place + ".price", "is not a price of 0 or more");
        product.price = it->get<double>();
    }
    return product;
}

// Parses the whole script before anything is changed, so that bad data changes nothing.
StoreScript Parse(std::string_view json, StoreScript script) {
    // The depth is measured on the raw text, so a document nested too deeply is refused before a
    // value tree is built from it.
    const std::size_t depth = base::json::JsonNestingDepth(json);
    if (depth > Store::kMaxDepth)
        throw std::invalid_argument("the JSON nests " + std::to_string(depth) + " levels deep, more than the " +
                                    std::to_string(Store::kMaxDepth) + " allowed");
    const nlohmann::json root = nlohmann::json::parse(json);
    if (!root.is_object()) throw std::invalid_argument("the root is not an object");
    if (const auto it = root.find("initialize"); it != root.end()) {
        if (it->is_number_integer()) {
            script.initializationFailure = it->get<int>();
        } else if (it->is_string() && *it == "Succeeded") {
            script.initializationFailure.reset();
        } else {
            bool known = false;
            for (std::size_t i = 0; i < kInitFailureNames.size(); ++i)
                if (it->is_string() && *it == kInitFailureNames[i]) {
                    // The index becomes the stored reason: "NoProductsAvailable" is at position 1,
                    // so 1 is kept and FinishInitialization casts it back to the enum.
                    script.initializationFailure = static_cast<int>(i);
                    known = true;
                }
            if (!known) Refuse("initialize", "holds " + it->dump() + ", not a known ending");
        }
    }
    script.disconnected = ReadBool(root, "", "disconnected", script.disconnected);
    if (const auto it = root.find("sheet"); it != root.end()) {
        if (!it->is_boolean()) Refuse("sheet", "is not a boolean");
        // The member is optional in the script too: while it has never been given, StartPurchase
        // follows the windowed setting instead.
        script.sheet = it->get<bool>();
    }
    if (const auto it = root.find("products"); it != root.end()) {
        if (!it->is_object()) Refuse("products", "is not an object");
        for (const auto& [id, value] : it->items()) {
            const auto known = script.products.find(id);
            // Starts from the entry already in the script, so fields merge. If "gems" has the
            // title "Gems" and the JSON gives only a price, the title stays.
            script.products[id] =
                ParseProduct(value, "products." + id, known != script.products.end() ? known->second : ProductScript{});
        }
    }
    if (const auto it = root.find("purchase"); it != root.end()) {
        if (!it->is_object()) Refuse("purchase", "is not an object");
        if (const auto end = it->find("end"); end != it->end()) {
            // "Bought" clears the scripted failure and skips the search below. Any other text must
            // match a failure name; "PaymentDeclined", for example, is found at position 5 and
            // stored as that reason.
            bool known = end->is_string() && *end == "Bought";
            if (known) script.purchaseFailure.reset();
            for (std::size_t i = 0; i < kFailureNames.size() && !known; ++i)
                if (end->is_string() && *end == kFailureNames[i]) {
                    script.purchaseFailure = static_cast<PurchaseFailureReason>(i);
                    known = true;
                }
            if (!known) Refuse("purchase.end", "holds " + end->dump() + ", not a known ending");
        }
        script.deliverTwice = ReadBool(*it, "purchase.", "twice", script.deliverTwice);
        script.thread = ReadBool(*it, "purchase.", "thread", script.thread);
        script.deliverAs = ReadText(*it, "purchase.", "productID", script.deliverAs);
    }
    return script;
}

// An empty result means there is no data folder. Callers take it as no file: nothing is read and
// the pending list lives in memory only.
std::filesystem::path DataFile(const char* name) {
    const std::string folder = engine::Application::PersistentDataPath();
    if (folder.empty()) return {};
    return std::filesystem::path(folder) / name;
}

// Call with the lock held: the data folder's script, once after every reset.
void ReadFileOnce(State& s) {
    if (s.fileRead) return;
    // Marked before the attempt, so an absent or broken file is not tried again, and its error not
    // logged again, on every later call.
    s.fileRead = true;
    const std::filesystem::path path = DataFile(Store::kScriptFileName);
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // A failed open sets the fail bit without end-of-file, so it is reported as unreadable
        // here and not as a JSON error on empty text.
        if (!in.good() && !in.eof()) throw std::runtime_error("the file cannot be read");
        s.script = Parse(text, s.script);
    } catch (const std::exception& e) {
        engine::Log::Error("[Store] " + path.string() + ": " + e.what() + "; the defaults are used");
    }
}

// Returns a copy made under the lock, so callers can run listener code afterwards without holding
// the mutex, which those calls may need themselves.
StoreScript CurrentScript() {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    ReadFileOnce(s);
    return s.script;
}

// The number of a transaction id this store gave ("T" and a count), or 0 for any other id.
std::int64_t TransactionNumber(const std::string& transaction) {
    // "T12" gives 12, while "T", "T0", "T-5" and "T12x" all give 0.
    if (transaction.size() < 2 || transaction[0] != 'T') return 0;
    std::int64_t number = 0;
    const char* end = transaction.data() + transaction.size();
    const auto [at, error] = std::from_chars(transaction.data() + 1, end, number);
    const bool counted = error == std::errc{} && at == end && number > 0;
    // The largest 64-bit value is turned away as well, because ReadPendingOnce adds 1 to the
    // result.
    return counted && number < std::numeric_limits<std::int64_t>::max() ? number : 0;
}

// Loads the kept purchases and the transaction count, once until the next reset. It takes no lock,
// as the pending fields are outside the mutex's cover.
void ReadPendingOnce(State& s) {
    if (s.pendingRead) return;
    s.pendingRead = true;
    const std::filesystem::path path = DataFile(Store::kPendingFileName);
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        if (!in.good() && !in.eof()) throw std::runtime_error("the file cannot be read");
        if (base::json::JsonNestingDepth(text) > Store::kMaxDepth)
            throw std::invalid_argument("the JSON nests too deep");
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object()) throw std::invalid_argument("the root is not an object");
        std::int64_t next = 1;
        if (const auto it = root.find("next"); it != root.end()) {
            if (!it->is_number_integer() || it->get<std::int64_t>() < 1) Refuse("next", "is not a count of 1 or more");
            next = it->get<std::int64_t>();
        }
        // Entries are gathered in a local list and moved into the State only after the last one
        // has passed, so one bad entry means that none is taken.
        std::vector<PendingRecord> pending;
        if (const auto it = root.find("pending"); it != root.end()) {
            if (!it->is_array()) Refuse("pending", "is not an array");
            for (std::size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& entry = (*it)[i];
                const std::string place = "pending[" + std::to_string(i) + "]";
                if (!entry.is_object()) Refuse(place, "is not an object");
                pending.push_back({ReadText(entry, place + ".", "product", ""),
                                   ReadText(entry, place + ".", "transaction", ""),
                                   ReadText(entry, place + ".", "receipt", "")});
            }
        }
        // A kept transaction's number is never given out again, also where the count is missing or behind.
        for (const PendingRecord& record : pending) next = std::max(next, TransactionNumber(record.transaction) + 1);
        // With "T7" kept and "next" missing, the count becomes 8; with "next" at 20 it stays 20.
        s.nextTransaction = next;
        s.pending = std::move(pending);
    } catch (const std::exception& e) {
        // From here on WritePending returns at once, so purchases of this run cannot replace a
        // file that someone may still want to repair.
        s.pendingFileBad = true;
        engine::Log::Error("[Store] " + path.string() + ": " + e.what() +
                           "; no pending purchase is delivered and the file is kept as it is");
    }
}

// Saves the count and the whole list. The text goes to a ".tmp" file beside the real one and is
// then renamed over it, so an incomplete write does not land in the file that ReadPendingOnce
// reads.
void WritePending(const State& s) {
    if (s.pendingFileBad) return;
    const std::filesystem::path path = DataFile(Store::kPendingFileName);
    if (path.empty()) return;
    nlohmann::json root = nlohmann::json::object();
    root["next"] = s.nextTransaction;
    root["pending"] = nlohmann::json::array();
    for (const PendingRecord& record : s.pending)
        root["pending"].push_back(
            {{"product", record.product}, {"transaction", record.transaction}, {"receipt", record.receipt}});
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << root.dump(2);
        if (!out.good()) {
            engine::Log::Error("[Store] " + temporary.string() + ": cannot be written; the pending list is not saved");
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    // A failed rename is only logged; the list in memory stays as it is and goes out in full with
    // the next write.
    if (error) engine::Log::Error("[Store] " + path.string() + ": " + error.message());
}

// Adds the purchase unless its transaction is already listed. A transaction delivered twice, or
// again after a restart, therefore stays one record and causes no further write.
void Keep(State& s, const Product& product) {
    const bool known = std::any_of(s.pending.begin(), s.pending.end(), [&](const PendingRecord& record) {
        return record.transaction == product.TransactionID();
    });
    if (known) return;
    s.pending.push_back({product.ID(), product.TransactionID(), product.Receipt()});
    WritePending(s);
}

// An unknown transaction is no error: a purchase completed at its first delivery was never kept,
// and then the file is left alone.
void Forget(State& s, const std::string& transaction) {
    const auto it = std::find_if(s.pending.begin(), s.pending.end(),
                                 [&](const PendingRecord& record) { return record.transaction == transaction; });
    if (it == s.pending.end()) return;
    s.pending.erase(it);
    WritePending(s);
}

// The product the store sells under the id, or one made for an id it does not sell.
Product* ProductFor(State& s, const std::string& id) {
    // The controller's product is preferred, so the listener gets the same object that it can look
    // up there.
    if (s.controller)
        if (Product* product = s.controller->WithID(id)) return product;
    for (const auto& product : s.unsold)
        if (product->ID() == id) return product.get();
    ProductDefinition definition;
    definition.id = id;
    // Each product has its own allocation, so pointers already handed to a listener stay valid
    // when this vector grows. The list also lets a second request for the same id find the same
    // object.
    s.unsold.push_back(std::make_unique<Product>(std::move(definition), ProductMetadata{}));
    return s.unsold.back().get();
}

// Runs a call on the listener where the script says: here, or on a thread of its own that ends before
// this returns.
void OnListenerThread(bool thread, const std::function<void()>& call) {
    if (!thread) {
        call();
        return;
    }
    // An exception leaving a thread's function would end the process, so it is carried over and
    // thrown again on the calling thread after the join.
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // The wait makes the references captured by the call safe to use and ensures that
    // DeliverCompletion's result is written before it is read.
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

// Hands the product to the listener and acts on the answer: Complete drops the transaction from
// the pending list, anything else keeps it. Without a listener nothing is delivered or kept.
void DeliverCompletion(Product* product, bool thread) {
    State& s = S();
    if (s.listener == nullptr) return;
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    IStoreListener* listener = s.listener;
    OnListenerThread(thread, [&] { result = listener->ProcessPurchase(product); });
    // The answer counts even if the listener removed itself during the call, so a purchase it left
    // pending is still saved.
    if (result == PurchaseProcessingResult::Complete) {
        Forget(s, product->TransactionID());
    } else {
        Keep(s, *product);
    }
}

void Complete(const std::string& productID) {
    State& s = S();
    // Cleared before the delivery, so the listener may start the next purchase from inside
    // ProcessPurchase.
    s.purchasing = false;
    // One copy serves the whole completion; a script changed by the listener takes effect from the
    // next one.
    const StoreScript script = CurrentScript();
    Product* product = ProductFor(s, script.deliverAs.empty() ? productID : script.deliverAs);
    // With the count at 3 this purchase becomes "T3" and the count moves to 4.
    const std::string transaction = std::string("T") + std::to_string(s.nextTransaction++);
    const nlohmann::json receipt{{"Store", "StandIn"}, {"TransactionID", transaction}, {"Payload", product->ID()}};
    product->SetTransaction(transaction, receipt.dump());
    // Saves the advanced count before the listener sees the id, so that a run ending during the
    // delivery does not lead to the same number being given out again.
    WritePending(s);
    DeliverCompletion(product, script.thread);
    // The second delivery carries the same transaction id, and its answer is applied after the
    // first: Pending and then Complete leaves nothing kept.
    if (script.deliverTwice) DeliverCompletion(product, script.thread);
}

void Fail(const std::string& productID, PurchaseFailureReason reason) {
    State& s = S();
    s.purchasing = false;
    if (s.listener == nullptr) return;
    IStoreListener* listener = s.listener;
    // The listener gets a product even for an id that is not sold, since ProductFor makes one with
    // empty metadata. A failure uses up no transaction number.
    Product* product = ProductFor(s, productID);
    OnListenerThread(CurrentScript().thread, [&] { listener->OnPurchaseFailed(product, reason); });
}

void EnsureAgent() {
    State& s = S();
    if (s.agent.Get() != nullptr) return;
    engine::SceneObject* object = engine::SceneObject::Create("StoreAgent");
    // The object outlives scene loads, so one agent can serve across them.
    engine::Scenes::DontDestroyOnLoad(object);
    s.agent = object->AddComponent<StoreAgent>();
}

ProductMetadata MetadataFor(const StoreScript& script, const std::string& id) {
    const auto it = script.products.find(id);
    ProductScript product;
    if (it != script.products.end()) {
        product = it->second;
    } else {
        // Only an id without a script entry shows its id as the title. An entry that leaves the
        // title out keeps the title its ProductScript holds.
        product.title = id;
    }
    return {product.title, product.description, product.priceText, product.price, product.currency};
}

void FinishInitialization(std::vector<ProductDefinition> definitions, GooglePlayConfiguration::Listener disconnected) {
    State& s = S();
    const StoreScript script = CurrentScript();
    // The disconnect listener runs first and independently of how initialisation ends. The store
    // listener is checked after it, because this call may remove it.
    if (script.disconnected && disconnected) disconnected();
    if (s.listener == nullptr) return;
    if (script.initializationFailure) {
        s.listener->OnInitializeFailed(static_cast<InitializationFailureReason>(*script.initializationFailure));
        return;
    }
    std::vector<std::unique_ptr<Product>> products;
    for (ProductDefinition& definition : definitions) {
        ProductMetadata metadata = MetadataFor(script, definition.id);
        products.push_back(std::make_unique<Product>(std::move(definition), std::move(metadata)));
    }
    // The assignment destroys the controller of an earlier initialisation, so pointers to it must
    // not be used after this. The new one must be in place before OnInitialized, which receives
    // it, and before ProductFor looks for products in it.
    s.controller = std::make_unique<StoreController>(std::move(products));
    s.extensions = std::make_unique<ExtensionProvider>();
    s.listener->OnInitialized(s.controller.get(), s.extensions.get());
    // What was left pending comes again, in the order it was kept.
    const std::vector<PendingRecord> pending = s.pending;
    for (const PendingRecord& record : pending) {
        // Checked for each record, as the listener may remove itself while handling the one
        // before; the rest then stay pending.
        if (s.listener == nullptr) return;
        Product* product = ProductFor(s, record.product);
        // The id must be set before the delivery, which keeps or forgets by it. Two records for
        // one product share the same Product object, so its transaction changes between the two
        // deliveries.
        product->SetTransaction(record.transaction, record.receipt);
        DeliverCompletion(product, script.thread);
    }
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.store", [] {
        State& s = S();
        {
            const std::lock_guard lock(s.mutex);
            s.fileRead = false;
            s.script = StoreScript{};
            s.calls.clear();
        }
        s.listener = nullptr;
        s.controller.reset();
        s.extensions.reset();
        s.unsold.clear();
        s.due.clear();
        s.purchasing = false;
        // Only the memory is cleared and nothing is written, so the pending file survives and is
        // read afresh, as is the script file.
        s.pendingRead = false;
        s.pendingFileBad = false;
        s.nextTransaction = 1;
        s.pending.clear();
        s.sheet = nullptr;
        s.agent = nullptr;
        s.windowed = false;
    });
    return true;
}();

} // namespace

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    const auto index = static_cast<std::size_t>(reason);
    // A negative value turns into a very large index in the cast, so it gives "Unknown" like any
    // other value out of range.
    return index < kFailureNames.size() ? kFailureNames[index] : "Unknown";
}

void Store::Record(std::string call) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    ReadFileOnce(s);
    s.calls.push_back(std::move(call));
}

// The queue has no lock of its own, so this must not run at the same time as Tick or another call
// that touches it.
void Store::Later(std::function<void()> deliver) { S().due.push_back(std::move(deliver)); }

// Nothing is answered inside this call: the listener hears of the result when the queued step
// runs. A further call replaces the listener.
void Store::Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) {
    Record("initialize");
    State& s = S();
    ReadPendingOnce(s);
    s.listener = listener;
    EnsureAgent();
    // The products and the disconnect listener are copied, so the builder need not live until the
    // next tick.
    Store::Later([definitions = builder.Products(),
                  disconnected = builder.GooglePlay().ServiceDisconnectAtInitializeListener()] {
        FinishInitialization(definitions, disconnected);
    });
}

void Store::RemoveListener(const IStoreListener* listener) {
    State& s = S();
    // A listener that has since been replaced cannot remove its successor or clear the queue.
    if (s.listener != listener) return;
    s.listener = nullptr;
    s.due.clear();
}

void Store::StartPurchase(const std::string& productID) {
    Record("purchase " + productID);
    State& s = S();
    const StoreScript script = CurrentScript();
    // Checked before the product is looked up, so an unsold id asked for during a purchase fails
    // with ExistingPurchasePending and not with ProductUnavailable.
    if (s.purchasing) {
        Store::Later([productID] { Fail(productID, PurchaseFailureReason::ExistingPurchasePending); });
        return;
    }
    if (s.controller == nullptr || s.controller->WithID(productID) == nullptr) {
        Store::Later([productID] { Fail(productID, PurchaseFailureReason::ProductUnavailable); });
        return;
    }
    s.purchasing = true;
    // A scripted value wins either way: false suppresses the sheet even in a windowed run. When
    // the sheet opens, its answer decides between a purchase and UserCancelled, and the scripted
    // failure is not consulted.
    if (script.sheet.value_or(s.windowed)) {
        const ProductMetadata& metadata = s.controller->WithID(productID)->Metadata();
        s.sheet = StoreSheet::Open(metadata.localizedTitle, metadata.localizedPriceString, [productID](bool bought) {
            if (bought) {
                Complete(productID);
            } else {
                Fail(productID, PurchaseFailureReason::UserCancelled);
            }
        });
        return;
    }
    if (script.purchaseFailure) {
        // The reason is fixed now, while the delivery settings, such as the listener's thread, are
        // read from the script when the answer runs.
        Store::Later([productID, reason = *script.purchaseFailure] { Fail(productID, reason); });
    } else {
        Store::Later([productID] { Complete(productID); });
    }
}

// Ends a purchase that was answered Pending, using the transaction id the product carries now. The
// call is recorded even when that id is not in the list.
void Store::Confirm(Product* product) {
    if (product == nullptr) return;
    Record("confirm " + product->TransactionID());
    Forget(S(), product->TransactionID());
}

void Store::SetScript(const StoreScript& script) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    s.fileRead = true;
    s.script = script;
}

StoreScript Store::Script() { return CurrentScript(); }

void Store::SetWindowed(bool windowed) { S().windowed = windowed; }

bool Store::LoadScript(std::string_view json, std::string_view sourceName) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    // The file is read first so that it forms the base and this JSON is laid over it. Read later,
    // it would overwrite what is set here.
    ReadFileOnce(s);
    try {
        s.script = Parse(json, s.script);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("[Store] " + std::string(sourceName) + ": " + e.what() + "; the script is unchanged");
        return false;
    }
}

std::vector<std::string> Store::Calls() {
    const std::lock_guard lock(S().mutex);
    return S().calls;
}

void Store::ClearCalls() {
    const std::lock_guard lock(S().mutex);
    S().calls.clear();
}

std::vector<std::string> Store::PendingTransactions() {
    // Reads the file if need be, so the list is complete even before Initialize has been called.
    ReadPendingOnce(S());
    std::vector<std::string> ids;
    for (const PendingRecord& record : S().pending) ids.push_back(record.transaction);
    return ids;
}

StoreSheet* Store::Sheet() {
    StoreSheet* sheet = S().sheet.Get();
    // A sheet that is closed but still referenced counts as none.
    return sheet != nullptr && !sheet->IsClosed() ? sheet : nullptr;
}

void Store::Tick() {
    State& s = S();
    // What came due before this tick; deliveries may queue more for the next one.
    std::vector<std::function<void()>> due;
    // The swap leaves an empty queue for new work: a purchase started inside a delivery is
    // answered at the next tick. It also keeps the loop's iterators valid when a delivery queues
    // more or RemoveListener clears the queue.
    due.swap(s.due);
    for (const auto& deliver : due) deliver();
}

} // namespace platform::sdk::store
