/*
 * Keeps the pending notifications in one JSON file, which is the only record of them: scheduling,
 * cancelling and taking each read the whole list, change it in memory and write it back under one
 * lock. Delays become absolute clock times when scheduled, so they still hold after a restart. The
 * banner polls TakeDue while the game runs, logs what it took and shows the last one.
 */
#include "services/bridge/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace {

using Pending = LocalNotifications::Pending;

// Guards the whole read, change and write of the file. A std::mutex is not recursive, so Read,
// Write and Now must not take it themselves: TakeDue calls all three while holding it.
std::mutex lock;
std::function<int64_t()> testClock;

std::string FilePath() {
    return engine::DataFolder::File(LocalNotifications::kFileName);
}

/// The pending ones as the file holds them; a missing or broken file holds none.
std::vector<Pending> Read() {
    std::vector<Pending> out;
    auto text = engine::ReadFile(FilePath());
    // A file that cannot be read gives an empty list without an error in the log, as before the
    // first send.
    if (!text) return out;
    try {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        for (const auto& n : doc.at("pending")) {
            Pending p;
            // The id and the due time are required: at() throws if one is missing. Fields read
            // with value() fall back to a default, so an entry without them still loads.
            p.id = n.at("id").get<int>();
            p.due = n.at("due").get<int64_t>();
            p.interval = n.value("interval", int64_t{0});
            p.title = n.value("title", "");
            p.text = n.value("text", "");
            p.style.rgba = n.value("rgba", p.style.rgba);
            p.style.sound = n.value("sound", true);
            p.style.vibrate = n.value("vibrate", true);
            p.style.lights = n.value("lights", true);
            p.style.largeIcon = n.value("largeIcon", "");
            p.style.exact = n.value("exact", false);
            out.push_back(std::move(p));
        }
    } catch (const std::exception& e) {
        engine::log::Error("the pending notifications in {} cannot be read ({}); they are dropped",
                           FilePath(), e.what());
        // Entries read before the failure go too, so the result is the whole list or nothing.
        out.clear();
    }
    return out;
}

bool Write(const std::vector<Pending>& pending) {
    nlohmann::json list = nlohmann::json::array();
    for (const Pending& p : pending)
        list.push_back({{"id", p.id},
                        {"due", p.due},
                        {"interval", p.interval},
                        {"title", p.title},
                        {"text", p.text},
                        {"rgba", p.style.rgba},
                        {"sound", p.style.sound},
                        {"vibrate", p.style.vibrate},
                        {"lights", p.style.lights},
                        {"largeIcon", p.style.largeIcon},
                        {"exact", p.style.exact}});
    std::string error;
    // The inner braces form a name and value pair, so the document is an object with the single
    // member "pending" that Read looks up.
    if (engine::WriteFileAtomically(FilePath(), nlohmann::json{{"pending", list}}.dump(1), &error))
        return true;
    engine::log::Error("the pending notifications cannot be kept: {}", error);
    return false;
}

bool Schedule(Pending added) {
    std::lock_guard guard(lock);
    auto pending = Read();
    // Removing the old entry first keeps one entry per id. With 1 and 3 pending, adding a new 1
    // leaves 3, then 3 and 1, and the sort gives 1 and 3.
    std::erase_if(pending, [&](const Pending& p) { return p.id == added.id; });
    pending.push_back(std::move(added));
    std::sort(pending.begin(), pending.end(),
              [](const Pending& a, const Pending& b) { return a.id < b.id; });
    return Write(pending);
}

}  // namespace

void LocalNotifications::SetClock(std::function<int64_t()> newClock) {
    std::lock_guard guard(lock);
    // An empty function brings the system clock back, since Now tests it before calling.
    testClock = std::move(newClock);
}

int64_t LocalNotifications::Now() {
    if (testClock) return testClock();
    // Wall-clock time, because due times are stored and compared in a later run, where a steady
    // clock may have a different starting point.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool LocalNotifications::SendNotification(int id, int64_t delaySeconds, const std::string& title,
                                          const std::string& text, const Style& style) {
    // An interval of 0 marks a notification that is dropped once taken.
    return SendRepeatingNotification(id, delaySeconds, 0, title, text, style);
}

bool LocalNotifications::SendRepeatingNotification(int id, int64_t delaySeconds,
                                                   int64_t intervalSeconds,
                                                   const std::string& title,
                                                   const std::string& text, const Style& style) {
    // Negative values are raised to 0: a negative delay is due at once, a negative interval sends
    // once. At clock second 1000, a delay of 5 gives 1005 and a delay of -3 gives 1000.
    return Schedule({.id = id,
                     .due = Now() + std::max<int64_t>(delaySeconds, 0),
                     .interval = std::max<int64_t>(intervalSeconds, 0),
                     .title = title,
                     .text = text,
                     .style = style});
}

bool LocalNotifications::CancelNotification(int id) {
    std::lock_guard guard(lock);
    auto pending = Read();
    // Nothing to remove is a success and leaves the file untouched; false means that the write
    // failed.
    if (std::erase_if(pending, [id](const Pending& p) { return p.id == id; }) == 0) return true;
    return Write(pending);
}

std::vector<LocalNotifications::Pending> LocalNotifications::PendingNotifications() {
    std::lock_guard guard(lock);
    return Read();
}

std::vector<LocalNotifications::Pending> LocalNotifications::TakeDue() {
    std::lock_guard guard(lock);
    auto pending = Read();
    std::vector<Pending> due;
    const int64_t now = Now();
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        // Copied before the entry is moved on, so the caller gets the due time that was reached.
        due.push_back(*it);
        if (it->interval > 0) {
            // Counted from now, not from the old due time, so repeats missed while the game was
            // closed become one. Due at 100 with interval 5 and taken at 120, it is next due at
            // 125, not 105.
            it->due = now + it->interval;
            ++it;
        } else {
            // erase returns the element after the removed one, so the iterator must not be
            // advanced as well.
            it = pending.erase(it);
        }
    }
    // Without this test each poll of the banner would rewrite the file even when nothing had
    // changed.
    if (!due.empty()) Write(pending);
    return due;
}

void LocalNotificationBanner::OnStart() {
    if (panel) panel->SetActive(false);
    StartRoutine(Watch());
}

engine::Routine LocalNotificationBanner::Watch() {
    // Real time: a paused game still shows what falls due.
    for (;;) {
        co_await engine::RealSeconds{kCheckSeconds};
        Check();
    }
}

void LocalNotificationBanner::Check() {
    auto due = LocalNotifications::TakeDue();
    if (due.empty()) return;
    // Schedule keeps the file sorted by id, so of several due at once the highest id is shown; the
    // others only reach the log.
    const Pending& last = due.back();
    for (const Pending& p : due)
        engine::log::Info("notification {}: {}: {}", p.id, p.title, p.text);
    if (title) title->text = last.title;
    if (text) text->text = last.text;
    if (!panel) return;
    panel->SetActive(true);
    // A hide still waiting from an earlier notification would close this one too soon. Shown at
    // second 0 and again at 3, the panel hides at 7 instead of 4.
    CancelInvoke(hideCall);
    hideCall = Invoke(
        kShowSeconds, [this] { panel->SetActive(false); }, true);
}
