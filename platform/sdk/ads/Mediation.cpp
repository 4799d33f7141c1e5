/*
 * Plays the part of an ad mediation service by following a script. The script starts from
 * defaults, takes the data folder's file on first use, and can then be merged with LoadScript or
 * replaced by SetScript. Calls such as Init, the loads and the shows are recorded, then change the
 * per-unit state in `kinds`, open the overlay or queue an event; Tick delivers queued events and
 * turns finished loads into ready units. The mutex guards the script, the call record and the app
 * key, while the other state relies on calls coming one at a time.
 */
#include "platform/sdk/ads/Mediation.h"

#include "platform/sdk/ads/AdvertOverlay.h"
#include "platform/sdk/ads/MediationAgent.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scenes/Scenes.h"

#include "base/json/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace platform::sdk::ads {

// These names also go into the call record and the impression data, so changing one changes what
// readers of those see. A value outside the enum gives UNKNOWN.
const char* AdUnitName(AdUnit unit) {
    switch (unit) {
    case AdUnit::Banner: return "BANNER";
    case AdUnit::Interstitial: return "INTERSTITIAL";
    case AdUnit::RewardedVideo: return "REWARDED_VIDEO";
    case AdUnit::OfferWall: return "OFFERWALL";
    }
    return "UNKNOWN";
}

// A value outside the enum falls to the offer wall too, so there is a reference to return in every
// case.
KindScript& MediationScript::Of(AdUnit unit) {
    switch (unit) {
    case AdUnit::Banner: return banner;
    case AdUnit::Interstitial: return interstitial;
    case AdUnit::RewardedVideo: return rewardedVideo;
    case AdUnit::OfferWall: break;
    }
    return offerWall;
}
// The cast lets both overloads share one switch; the other one picks a member and writes nothing.
const KindScript& MediationScript::Of(AdUnit unit) const { return const_cast<MediationScript&>(*this).Of(unit); }

namespace {

constexpr std::array<AdUnit, 4> kUnits{AdUnit::Banner, AdUnit::Interstitial, AdUnit::RewardedVideo, AdUnit::OfferWall};

// A unit goes from idle to loading (`readyAt` set) to ready (`ready` set). StartLoading and Tick
// keep the two from being set together.
struct Kind {
    // Set by Init; until then LoadBanner and LoadInterstitial do nothing beyond the record.
    bool initialized = false;
    // Available (a banner or interstitial loaded) now.
    bool ready = false;
    // When it becomes available, in unscaled seconds.
    std::optional<float> readyAt;
};

// A queued event. The unit is kept because Deliver looks up its `thread` setting at delivery, not
// when the event was queued.
struct Due {
    AdUnit unit;
    std::function<void()> deliver;
};

// Replaced as a whole on a reset, so a reference got from Banner() or its siblings must not be
// kept across one.
struct Events {
    Mediation::BannerEvents banner;
    Mediation::InterstitialEvents interstitial;
    Mediation::RewardedVideoEvents rewardedVideo;
    Mediation::OfferWallEvents offerWall;
    base::signals::Signal<ImpressionData> impression;
};

struct State {
    // Guards the script and the record, which tests may read from any thread.
    std::mutex mutex;
    // True once the file was tried, or once SetScript has made it irrelevant.
    bool fileRead = false;
    MediationScript script;
    std::vector<std::string> calls;
    std::string appKey;
    std::array<Kind, 4> kinds;
    std::vector<Due> due;
    engine::Ref<AdvertOverlay> overlay;
    engine::Ref<MediationAgent> agent;
};

// Allocated and not freed, so code that runs while the program exits can still reach it.
State& S() {
    static auto* state = new State();
    return *state;
}
// Gives the pointer itself by reference, so that the reset can put a new object in its place.
Events*& EventsPointer() {
    static Events* events = new Events();
    return events;
}
Events& E() { return *EventsPointer(); }

// Indexes by the enum's value, so the AdUnit values must run from 0 to 3 to match the slots.
Kind& KindOf(AdUnit unit) { return S().kinds[static_cast<std::size_t>(unit)]; }

// ParseKind compares these texts exactly, case included.
constexpr std::array<std::pair<const char*, ShowEnd>, 6> kEndNames{{
    {"Player", ShowEnd::Player},
    {"Watched", ShowEnd::Watched},
    {"ClosedEarly", ShowEnd::ClosedEarly},
    {"Failed", ShowEnd::Failed},
    {"FailedWithoutClose", ShowEnd::FailedWithoutClose},
    {"RewardedAfterClose", ShowEnd::RewardedAfterClose},
}};

[[noreturn]] void Refuse(const std::string& place, const std::string& why) {
    throw std::invalid_argument("member '" + place + "' " + why);
}

// An absent member keeps `current`, which is how a script with one member changes one setting.
// Both limits are allowed: 0 and 3600 pass, 3600.5 is refused.
float ReadSeconds(const nlohmann::json& kind, const std::string& place, const char* member, float current) {
    const auto it = kind.find(member);
    if (it == kind.end()) return current;
    if (!it->is_number() || it->get<double>() < 0.0 || it->get<double>() > 3600.0)
        Refuse(place + "." + member, "is not a number of seconds from 0 to 3600");
    return it->get<float>();
}

bool ReadBool(const nlohmann::json& object, const std::string& place, const char* member, bool current) {
    const auto it = object.find(member);
    if (it == object.end()) return current;
    if (!it->is_boolean()) Refuse(place + "." + member, "is not a boolean");
    return it->get<bool>();
}

// Works on its own copy of `kind`, so a refusal halfway leaves the caller's value as it was.
// Unknown members are ignored. With a length of 30 before, {"availableAfter": 2} gives a delay of
// 2 and keeps the 30.
KindScript ParseKind(const nlohmann::json& root, const char* name, KindScript kind) {
    const auto it = root.find(name);
    if (it == root.end()) return kind;
    if (!it->is_object()) Refuse(name, "is not an object");
    const std::string place = name;
    kind.available = ReadBool(*it, place, "available", kind.available);
    kind.thread = ReadBool(*it, place, "thread", kind.thread);
    kind.availableAfter = ReadSeconds(*it, place, "availableAfter", kind.availableAfter);
    kind.length = ReadSeconds(*it, place, "length", kind.length);
    if (const auto end = it->find("end"); end != it->end()) {
        bool known = false;
        if (end->is_string())
            for (const auto& [text, value] : kEndNames)
                if (*end == text) {
                    kind.end = value;
                    known = true;
                }
        // A value that is not a string gets here as well and is shown as JSON in the message.
        if (!known) Refuse(place + ".end", "holds " + end->dump() + ", not a known ending");
    }
    if (const auto revenue = it->find("revenue"); revenue != it->end()) {
        // Null removes the revenue, while leaving the member out keeps the earlier one.
        if (revenue->is_null()) {
            kind.revenue.reset();
        } else {
            if (!revenue->is_number()) Refuse(place + ".revenue", "is not a number");
            kind.revenue = revenue->get<double>();
        }
    }
    return kind;
}

// Parses the whole script before anything is changed, so that bad data changes nothing.
MediationScript Parse(std::string_view json, MediationScript script) {
    // Measured on the text, before a tree is built from it.
    const std::size_t depth = base::json::JsonNestingDepth(json);
    if (depth > Mediation::kMaxDepth)
        throw std::invalid_argument("the JSON nests " + std::to_string(depth) + " levels deep, more than the " +
                                    std::to_string(Mediation::kMaxDepth) + " allowed");
    const nlohmann::json root = nlohmann::json::parse(json);
    if (!root.is_object()) throw std::invalid_argument("the root is not an object");
    script.banner = ParseKind(root, "banner", script.banner);
    script.interstitial = ParseKind(root, "interstitial", script.interstitial);
    script.rewardedVideo = ParseKind(root, "rewardedVideo", script.rewardedVideo);
    script.offerWall = ParseKind(root, "offerWall", script.offerWall);
    if (const auto it = root.find("credits"); it != root.end()) {
        if (!it->is_object()) Refuse("credits", "is not an object");
        // Credits are replaced, not merged: with a and b before, {"c": 1} leaves c alone and {}
        // leaves none.
        script.credits.clear();
        for (const auto& [key, value] : it->items()) {
            if (value.is_string()) {
                script.credits[key] = value.get<std::string>();
            } else if (value.is_number_integer()) {
                // Tested before the general number case, which integers match too: 5 stays an
                // integer and 5.0 becomes a double.
                script.credits[key] = value.get<std::int64_t>();
            } else if (value.is_number()) {
                script.credits[key] = value.get<double>();
            } else if (value.is_boolean()) {
                script.credits[key] = value.get<bool>();
            } else {
                Refuse("credits." + key, "is not a text, a number or a boolean");
            }
        }
    }
    if (const auto it = root.find("creditsError"); it != root.end()) {
        // Null clears the error, so that GetOfferWallCredits answers with credits again.
        if (it->is_null()) {
            script.creditsError.reset();
        } else {
            if (!it->is_string()) Refuse("creditsError", "is not a string");
            script.creditsError = it->get<std::string>();
        }
    }
    return script;
}

// Call with the lock held: the data folder's script, once after every reset.
void ReadFileOnce(State& s) {
    if (s.fileRead) return;
    // Set before the attempt, so a missing or bad file is tried once and not at every call.
    s.fileRead = true;
    const std::string folder = engine::Application::PersistentDataPath();
    if (folder.empty()) return;
    const std::filesystem::path path = std::filesystem::path(folder) / Mediation::kScriptFileName;
    std::error_code error;
    // The overload with an error code does not throw for a file system error; a failed check
    // counts as no file.
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // Catches a file that could not be opened. An empty one fails in Parse, as empty text is
        // not JSON.
        if (!in.good() && !in.eof()) throw std::runtime_error("the file cannot be read");
        s.script = Parse(text, s.script);
    } catch (const std::exception& e) {
        engine::Log::Error("[Mediation] " + path.string() + ": " + e.what() + "; the defaults are used");
    }
}

// The script as it is now (read from the data folder first), with the call recorded.
MediationScript Record(std::string call) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    ReadFileOnce(s);
    s.calls.push_back(std::move(call));
    // Returned as a copy made under the lock, so the caller can read it after the lock is gone.
    return s.script;
}

const KindScript& ScriptOf(AdUnit unit) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    ReadFileOnce(s);
    return s.script.Of(unit);
}

// Runs a delivery where the script says: here, or on a thread of its own that ends before this returns.
void Deliver(AdUnit unit, const std::function<void()>& deliver) {
    // The lock must not be held by the caller: ScriptOf takes it, and so do handlers that call
    // back into Mediation, and the mutex is not recursive.
    if (!ScriptOf(unit).thread) {
        deliver();
        return;
    }
    // An exception that left the thread's function would end the program, so it is carried over
    // and thrown again in the caller.
    std::exception_ptr failure;
    std::thread thread([&] {
        try {
            deliver();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Waiting here lets `deliver` refer to the caller's locals, and keeps a handler from running
    // alongside the caller's own work on `kinds` and `due`.
    thread.join();
    if (failure) std::rethrow_exception(failure);
}

// Delivered at the next tick.
void Later(AdUnit unit, std::function<void()> deliver) { S().due.push_back({unit, std::move(deliver)}); }

void EnsureAgent() {
    State& s = S();
    // The reference reads null before the first agent and after a reset, and then a new one is
    // made.
    if (s.agent.Get() != nullptr) return;
    engine::SceneObject* object = engine::SceneObject::Create("MediationAgent");
    engine::Scenes::DontDestroyOnLoad(object);
    s.agent = object->AddComponent<MediationAgent>();
}

// The kind is loaded (or available) after the script's delay; an unavailable kind never is.
void StartLoading(AdUnit unit) {
    Kind& kind = KindOf(unit);
    const KindScript script = ScriptOf(unit);
    // Drops any earlier ready state. With the time at 12 and a delay of 2, `readyAt` is 14 and the
    // first Tick at or after it sets `ready`; even a delay of 0 needs a Tick.
    kind.ready = false;
    if (script.available) {
        kind.readyAt = engine::Time::UnscaledTime() + script.availableAfter;
    } else {
        kind.readyAt.reset();
    }
}

MediationError Error(int code, std::string description) { return MediationError{code, std::move(description)}; }

void ReportImpression(AdUnit unit) {
    const KindScript script = ScriptOf(unit);
    ImpressionData data{Mediation::kNetworkName, AdUnitName(unit), std::string("Stand-in ") + AdUnitName(unit),
                        script.revenue};
    Deliver(unit, [data] { E().impression.Dispatch(data); });
}

// The overlay's self-close for an ending.
std::optional<float> SelfCloseAt(const KindScript& script) {
    switch (script.end) {
    case ShowEnd::Watched:
    case ShowEnd::RewardedAfterClose: return script.length;
    // A length of 30 closes at 15, well before the end, so the close normally reports `reachedEnd`
    // false.
    case ShowEnd::ClosedEarly: return script.length / 2.0f;
    // With Player the button is what closes the overlay; the failing endings return before one is
    // opened.
    default: return std::nullopt;
    }
}

// One overlay serves all the units, so an open one blocks a show of any of them. IsClosed is
// tested too, as a closed overlay may not be gone yet.
bool Showing() { return S().overlay.Get() != nullptr && !S().overlay.Get()->IsClosed(); }

void OpenOverlay(AdUnit unit, const std::string& title, AdvertOverlay::EndCallback onEnd,
                 AdvertOverlay::CloseCallback onClose) {
    const KindScript script = ScriptOf(unit);
    EnsureAgent();
    S().overlay = AdvertOverlay::Open(title, script.length, SelfCloseAt(script), std::move(onEnd), std::move(onClose));
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.ads", [] {
        State& s = S();
        {
            const std::lock_guard lock(s.mutex);
            // Makes the next use of the script read the data folder's file again, on top of the
            // defaults set below.
            s.fileRead = false;
            s.script = MediationScript{};
            s.calls.clear();
            s.appKey.clear();
        }
        s.kinds = {};
        s.due.clear();
        // Lets go of the overlay and, below, of the agent, without destroying their objects here.
        s.overlay = nullptr;
        s.agent = nullptr;
        // Every subscription goes with the world.
        delete EventsPointer();
        EventsPointer() = new Events();
    });
    return true;
}();

} // namespace

Mediation::BannerEvents& Mediation::Banner() { return E().banner; }
Mediation::InterstitialEvents& Mediation::Interstitial() { return E().interstitial; }
Mediation::RewardedVideoEvents& Mediation::RewardedVideo() { return E().rewardedVideo; }
Mediation::OfferWallEvents& Mediation::OfferWall() { return E().offerWall; }
base::signals::Signal<ImpressionData>& Mediation::ImpressionSuccess() { return E().impression; }

void Mediation::Init(std::string_view appKey, const std::vector<AdUnit>& adUnits) {
    std::string call = "init";
    for (const AdUnit unit : adUnits) call += std::string(" ") + AdUnitName(unit);
    Record(std::move(call));
    {
        // Taken after Record has returned, since Record locks the same mutex.
        const std::lock_guard lock(S().mutex);
        S().appKey = std::string(appKey);
    }
    EnsureAgent();
    for (const AdUnit unit : adUnits) {
        Kind& kind = KindOf(unit);
        // A second Init neither restarts a load that is running nor drops a unit that is ready.
        if (kind.initialized) continue;
        kind.initialized = true;
        // Banners and interstitials wait for a load; the others load by themselves.
        if (unit == AdUnit::RewardedVideo || unit == AdUnit::OfferWall) StartLoading(unit);
    }
}

void Mediation::OnApplicationPause(bool paused) {
    Record(std::string("onApplicationPause ") + (paused ? "true" : "false"));
}
void Mediation::SetConsent(bool consent) { Record(std::string("setConsent ") + (consent ? "true" : "false")); }

void Mediation::LoadBanner(MediationBannerSize size, MediationBannerPosition position) {
    static constexpr std::array<const char*, 3> kSizes{"BANNER", "SMART", "LARGE"};
    static constexpr std::array<const char*, 2> kPositions{"TOP", "BOTTOM"};
    // The tables are indexed by the enums' values, so a new size or position needs an entry at its
    // value.
    Record(std::string("loadBanner ") + kSizes[static_cast<std::size_t>(size)] + " " +
           kPositions[static_cast<std::size_t>(position)]);
    if (!KindOf(AdUnit::Banner).initialized) return;
    StartLoading(AdUnit::Banner);
    // StartLoading has set no time in this case, so Loaded does not follow; the failure comes at
    // the next Tick, after this call has returned.
    if (!ScriptOf(AdUnit::Banner).available)
        Later(AdUnit::Banner, [] { E().banner.LoadFailed.Dispatch(Error(509, "No banner to load")); });
}
// Recorded and nothing more: no overlay is opened for a banner.
void Mediation::DisplayBanner() { Record("displayBanner"); }
void Mediation::HideBanner() { Record("hideBanner"); }
void Mediation::DestroyBanner() {
    Record("destroyBanner");
    KindOf(AdUnit::Banner).ready = false;
    // Ends a running load too, so its Loaded event no longer comes. A LoadFailed already queued
    // still does.
    KindOf(AdUnit::Banner).readyAt.reset();
}

void Mediation::LoadInterstitial() {
    Record("loadInterstitial");
    if (!KindOf(AdUnit::Interstitial).initialized) return;
    StartLoading(AdUnit::Interstitial);
    if (!ScriptOf(AdUnit::Interstitial).available)
        Later(AdUnit::Interstitial,
              [] { E().interstitial.LoadFailed.Dispatch(Error(509, "No interstitial to load")); });
}

bool Mediation::IsInterstitialReady() { return KindOf(AdUnit::Interstitial).ready; }

void Mediation::ShowInterstitial() {
    Record("showInterstitial");
    const KindScript script = ScriptOf(AdUnit::Interstitial);
    Kind& kind = KindOf(AdUnit::Interstitial);
    // When another advert is in the way, the interstitial keeps its ready state and can be shown
    // later.
    if (!kind.ready || Showing()) {
        Later(AdUnit::Interstitial,
              [] { E().interstitial.ShowFailed.Dispatch(Error(520, "No interstitial ready to show")); });
        return;
    }
    // Spent by a failed show as well as by a good one, so LoadInterstitial must be called before
    // the next.
    kind.ready = false;
    if (script.end == ShowEnd::Failed || script.end == ShowEnd::FailedWithoutClose) {
        // Failed gives ShowFailed and then Closed; FailedWithoutClose gives ShowFailed alone.
        const bool close = script.end == ShowEnd::Failed;
        Later(AdUnit::Interstitial, [close] {
            E().interstitial.ShowFailed.Dispatch(Error(520, "The interstitial failed to show"));
            if (close) E().interstitial.Closed.Dispatch();
        });
        return;
    }
    // Opened before the events go out, so that Overlay() is already set when the handlers of
    // Opened run.
    OpenOverlay(AdUnit::Interstitial, "Interstitial", nullptr,
                [](bool) { Deliver(AdUnit::Interstitial, [] { E().interstitial.Closed.Dispatch(); }); });
    Deliver(AdUnit::Interstitial, [] {
        E().interstitial.Opened.Dispatch();
        E().interstitial.ShowSucceeded.Dispatch();
    });
    ReportImpression(AdUnit::Interstitial);
}

bool Mediation::IsRewardedVideoAvailable() { return KindOf(AdUnit::RewardedVideo).ready; }

void Mediation::ShowRewardedVideo() { ShowRewardedVideo(std::string_view()); }

void Mediation::ShowRewardedVideo(std::string_view placement) {
    Record(placement.empty() ? std::string("showRewardedVideo") : "showRewardedVideo " + std::string(placement));
    const KindScript script = ScriptOf(AdUnit::RewardedVideo);
    Kind& kind = KindOf(AdUnit::RewardedVideo);
    if (!kind.ready || Showing()) {
        Later(AdUnit::RewardedVideo,
              [] { E().rewardedVideo.ShowFailed.Dispatch(Error(1023, "No rewarded video available")); });
        return;
    }
    kind.ready = false;
    // Sent within the call, ahead of Opened or ShowFailed.
    Deliver(AdUnit::RewardedVideo, [] { E().rewardedVideo.AvailabilityChanged.Dispatch(false); });
    if (script.end == ShowEnd::Failed || script.end == ShowEnd::FailedWithoutClose) {
        const bool close = script.end == ShowEnd::Failed;
        Later(AdUnit::RewardedVideo, [close] {
            E().rewardedVideo.ShowFailed.Dispatch(Error(1022, "The rewarded video failed to show"));
            if (close) E().rewardedVideo.Closed.Dispatch();
        });
        // A failed show uses up the video too, so the next one starts loading now.
        StartLoading(AdUnit::RewardedVideo);
        return;
    }
    // The callbacks run in later frames, when the text behind `placement` may be gone.
    const std::string shown(placement);
    const bool rewardAfterClose = script.end == ShowEnd::RewardedAfterClose;
    // For a video watched to its end the order is Ended, Rewarded, Closed; with RewardedAfterClose
    // it is Ended, Closed, Rewarded. The choice is captured here, so a script set during the video
    // does not change it.
    const auto onEnd = [shown, rewardAfterClose] {
        Deliver(AdUnit::RewardedVideo, [&] {
            E().rewardedVideo.Ended.Dispatch();
            if (!rewardAfterClose) E().rewardedVideo.Rewarded.Dispatch(shown);
        });
    };
    const auto onClose = [shown, rewardAfterClose](bool reachedEnd) {
        Deliver(AdUnit::RewardedVideo, [&] {
            E().rewardedVideo.Closed.Dispatch();
            // Without the test of `reachedEnd`, a video closed halfway would still give its
            // reward.
            if (rewardAfterClose && reachedEnd) E().rewardedVideo.Rewarded.Dispatch(shown);
        });
        // Comes after the delivery, so a handler of Closed still finds the video unavailable;
        // AvailabilityChanged(true) follows from a Tick once the delay is over.
        StartLoading(AdUnit::RewardedVideo);
    };
    OpenOverlay(AdUnit::RewardedVideo, "Rewarded video", onEnd, onClose);
    Deliver(AdUnit::RewardedVideo, [] {
        E().rewardedVideo.Opened.Dispatch();
        E().rewardedVideo.Started.Dispatch();
    });
    ReportImpression(AdUnit::RewardedVideo);
}

bool Mediation::IsOfferWallAvailable() { return KindOf(AdUnit::OfferWall).ready; }

void Mediation::ShowOfferWall() { ShowOfferWall(std::string_view()); }

void Mediation::ShowOfferWall(std::string_view placement) {
    Record(placement.empty() ? std::string("showOfferWall") : "showOfferWall " + std::string(placement));
    const KindScript script = ScriptOf(AdUnit::OfferWall);
    // `ready` is not cleared by a show, so the wall can be opened again without a new load. Both
    // failing endings act alike here: ShowFailed and no Closed.
    if (!KindOf(AdUnit::OfferWall).ready || Showing() || script.end == ShowEnd::Failed ||
        script.end == ShowEnd::FailedWithoutClose) {
        Later(AdUnit::OfferWall,
              [] { E().offerWall.ShowFailed.Dispatch(Error(1024, "The offer wall failed to show")); });
        return;
    }
    OpenOverlay(AdUnit::OfferWall,
                placement.empty() ? std::string("Offer wall") : "Offer wall: " + std::string(placement), nullptr,
                [](bool) { Deliver(AdUnit::OfferWall, [] { E().offerWall.Closed.Dispatch(); }); });
    Deliver(AdUnit::OfferWall, [] { E().offerWall.Opened.Dispatch(); });
    ReportImpression(AdUnit::OfferWall);
}

void Mediation::GetOfferWallCredits() {
    const MediationScript script = Record("getOfferWallCredits");
    // An error text takes the place of the credits. Neither answer needs Init or a ready wall.
    if (script.creditsError) {
        const MediationError error = Error(1025, *script.creditsError);
        Later(AdUnit::OfferWall, [error] { E().offerWall.CreditsFailed.Dispatch(error); });
        return;
    }
    // The credits are copied at the call, so a script set before the next Tick does not change
    // this answer.
    Later(AdUnit::OfferWall, [credits = script.credits] { E().offerWall.Credited.Dispatch(credits); });
}

void Mediation::SetClientSideCallbacks(bool clientSide) {
    Record(std::string("setClientSideCallbacks ") + (clientSide ? "true" : "false"));
}

void Mediation::SetScript(const MediationScript& script) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    // Keeps a later first use from reading the file over this script. Loads already running keep
    // their time.
    s.fileRead = true;
    s.script = script;
}

MediationScript Mediation::Script() {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    ReadFileOnce(s);
    return s.script;
}

bool Mediation::LoadScript(std::string_view json, std::string_view sourceName) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    // Read first, so that `json` is merged over the file's settings and not overwritten by them
    // later.
    ReadFileOnce(s);
    try {
        s.script = Parse(json, s.script);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("[Mediation] " + std::string(sourceName) + ": " + e.what() + "; the script is unchanged");
        return false;
    }
}

std::vector<std::string> Mediation::Calls() {
    const std::lock_guard lock(S().mutex);
    return S().calls;
}

void Mediation::ClearCalls() {
    const std::lock_guard lock(S().mutex);
    S().calls.clear();
}

std::string Mediation::AppKey() {
    const std::lock_guard lock(S().mutex);
    return S().appKey;
}

AdvertOverlay* Mediation::Overlay() {
    AdvertOverlay* overlay = S().overlay.Get();
    return overlay != nullptr && !overlay->IsClosed() ? overlay : nullptr;
}

void Mediation::Tick() {
    State& s = S();
    // What came due before this tick; deliveries may queue more for the next one.
    std::vector<Due> due;
    // Handlers may add to `s.due` while the loop runs, and growing the vector being walked would
    // invalidate the loop.
    due.swap(s.due);
    for (const Due& entry : due) Deliver(entry.unit, entry.deliver);
    // Readiness comes after the queued events: a failed video with a delay of 0, shown outside
    // Tick, gives ShowFailed and then AvailabilityChanged(true) in one Tick.
    const float now = engine::Time::UnscaledTime();
    for (const AdUnit unit : kUnits) {
        Kind& kind = KindOf(unit);
        if (!kind.readyAt || now < *kind.readyAt) continue;
        // Both fields are settled before the event, so a handler of Ready can show at once, and
        // one that loads again sets a new time that stands.
        kind.readyAt.reset();
        kind.ready = true;
        switch (unit) {
        case AdUnit::Banner: Deliver(unit, [] { E().banner.Loaded.Dispatch(); }); break;
        case AdUnit::Interstitial: Deliver(unit, [] { E().interstitial.Ready.Dispatch(); }); break;
        case AdUnit::RewardedVideo: Deliver(unit, [] { E().rewardedVideo.AvailabilityChanged.Dispatch(true); }); break;
        case AdUnit::OfferWall: Deliver(unit, [] { E().offerWall.Available.Dispatch(true); }); break;
        }
    }
}

} // namespace platform::sdk::ads
