#include "services/native/Consent.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "services/native/Library.h"
#include "services/native/NativeLog.h"

namespace opaline {
namespace {

constexpr uint8_t kSubjectToGdpr = 4;
constexpr uint8_t kUninitialized = 0;
const char* const kFile = "/opaline_consent.json";

}  // namespace

void Consent::LoadOnce() {
    if (read) return;
    read = true;
    std::string folder = library.DataFolder();
    if (folder.empty()) return;
    std::ifstream in(folder + kFile);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        NativeLog::Warning("the stored consent is unreadable; the player is asked again");
        return;
    }
    if (auto it = doc.find("personal_data"); it != doc.end() && it->is_boolean())
        personalData = it->get<bool>();
    if (auto it = doc.find("tracking"); it != doc.end() && it->is_boolean())
        tracking = it->get<bool>();
}

void Consent::Save() {
    std::string folder = library.DataFolder();
    if (folder.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    if (personalData) doc["personal_data"] = *personalData;
    if (tracking) doc["tracking"] = *tracking;
    std::string path = folder + kFile, temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << doc.dump();
        if (!out) {
            NativeLog::Error("the consent answer cannot be stored in " + folder);
            return;
        }
    }
    std::rename(temporary.c_str(), path.c_str());
}

bool Consent::IsSet(Topic topic) {
    std::lock_guard guard(lock);
    LoadOnce();
    return (!(topic & kPersonalData) || personalData) && (!(topic & kTracking) || tracking);
}

bool Consent::Has(Topic topic) {
    std::lock_guard guard(lock);
    LoadOnce();
    return (!(topic & kPersonalData) || personalData.value_or(false)) &&
           (!(topic & kTracking) || tracking.value_or(false));
}

bool Consent::InitializeGdprStatus() {
    {
        std::lock_guard guard(lock);
        // Everyone is asked the same way, so every player counts as subject to it.
        gdprInitialized = true;
    }
    library.events.Emit(SystemEvent("PLATFORM_GDPR", "StatusInitialized"));
    return true;
}

uint8_t Consent::GdprStatus() const {
    return gdprInitialized ? kSubjectToGdpr : kUninitialized;
}

void Consent::Start(Topic topics, Completion completion) {
    if (IsSet(topics)) {
        if (completion) library.worker.Post(completion);
        return;
    }
    {
        std::lock_guard guard(lock);
        if (completion) waiting.push_back(completion);
    }
    Ask(topics);
}

void Consent::Ask(Topic topics) {
    std::lock_guard guard(lock);
    asking |= topics;
    if (dialog) return;  // one dialog at a time; it answers for every topic asked
    Card card{.kind = CardKind::Dialog,
              .title = library.TextOr("opaline_consent_title", "Your data"),
              .body = library.TextOr("opaline_consent_body",
                                     "May we keep anonymous play statistics on this device "
                                     "and show ads that suit you? You can change this later."),
              .buttons = {{"decline", library.TextOr("opaline_consent_decline", "Decline")},
                          {"accept", library.TextOr("opaline_consent_accept", "Accept"), true}}};
    card.onTap = [this](const std::string& button) {
        if (button == "accept" || button == "decline") Answer(button == "accept");
    };
    dialog = library.screen.Show(std::move(card));
    library.events.Emit(SystemEvent("PLATFORM_MESSAGE_DIALOG", "Shown"));
}

void Consent::Answer(bool accepted) {
    std::vector<Completion> done;
    int topics;
    {
        std::lock_guard guard(lock);
        topics = asking;
        if (topics & kPersonalData) personalData = accepted;
        if (topics & kTracking) tracking = accepted;
        asking = 0;
        library.screen.Remove(dialog);
        dialog = 0;
        Save();
        done.swap(waiting);
    }
    EventHub& events = library.events;
    events.Emit(SystemEvent("PLATFORM_MESSAGE_DIALOG", "Hidden"));
    if (topics & kPersonalData) {
        events.Emit(SystemEvent("PLATFORM_GDPR", accepted ? "ConsentGiven" : "ConsentRevoked"));
        if (accepted) events.Emit(SystemEvent("PLATFORM_TOS_PP", "ConsentGiven"));
    }
    if (topics & kTracking)
        events.Emit(SystemEvent("PLATFORM_APP_TRACKING_AUTHORIZATION", "Completed"));
    for (Completion c : done) library.worker.Post(c);
}

}  // namespace opaline
