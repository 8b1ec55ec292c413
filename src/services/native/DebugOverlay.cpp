#include "services/native/DebugOverlay.h"

#include <nlohmann/json.hpp>

#include "services/native/Library.h"
#include "services/native/NativeLog.h"

namespace opaline {

void DebugOverlay::Show() {
    std::lock_guard guard(lock);
    if (card) return;
    Card overlay{.kind = CardKind::Overlay, .title = "Services"};
    overlay.onTap = [this](const std::string& button) {
        std::lock_guard tapGuard(lock);
        if (!button.empty()) tapped.insert(button);
    };
    card = library.screen.Show(std::move(overlay));
}

void DebugOverlay::Hide() {
    std::lock_guard guard(lock);
    library.screen.Remove(card);
    card = 0;
}

bool DebugOverlay::Enabled() {
    std::lock_guard guard(lock);
    return card != 0;
}

void DebugOverlay::AddDiagnostics(const std::string& path, const std::string& json) {
    auto value = nlohmann::json::parse(json, nullptr, false);
    if (value.is_discarded())
        NativeLog::Warning("diagnostics of " + path + " are not JSON; shown as text");
    std::lock_guard guard(lock);
    diagnostics[path] = value.is_discarded() ? json : value.dump();
}

std::string DebugOverlay::Keywords() {
    std::string joined;
    for (const std::string& word : library.config.DebugKeywords())
        joined += (joined.empty() ? "" : ",") + word;
    return joined;
}

bool DebugOverlay::TakeTap(const std::string& label) {
    return tapped.erase(label) > 0;
}

void DebugOverlay::Text(const std::string& label) {
    std::lock_guard guard(lock);
    if (card) submitted.push_back({Row::Text, label});
}

bool DebugOverlay::Button(const std::string& label) {
    std::lock_guard guard(lock);
    if (!card) return false;
    submitted.push_back({Row::Button, label});
    return TakeTap(label);
}

bool DebugOverlay::CollapsingHeader(const std::string& label) {
    std::lock_guard guard(lock);
    if (!card) return false;
    if (TakeTap(label) && !openHeaders.erase(label)) openHeaders.insert(label);
    bool open = openHeaders.count(label) > 0;
    submitted.push_back({Row::Header, label, open});
    return open;
}

bool DebugOverlay::Checkbox(const std::string& label, bool state) {
    std::lock_guard guard(lock);
    if (!card) return state;
    if (TakeTap(label)) state = !state;
    submitted.push_back({Row::Checkbox, label, state});
    return state;
}

void DebugOverlay::Frame() {
    std::unique_lock guard(lock);
    if (!card) return;
    std::string body;
    for (const auto& [path, value] : diagnostics) {
        body += path;
        body += ": ";
        body += value;
        body += '\n';
    }
    std::vector<CardButton> buttons;
    for (const Widget& w : submitted) {
        switch (w.row) {
            case Row::Text: body += w.label + "\n"; break;
            case Row::Button: buttons.push_back({w.label, w.label}); break;
            case Row::Header:
                buttons.push_back({w.label, (w.state ? "- " : "+ ") + w.label});
                break;
            case Row::Checkbox:
                buttons.push_back({w.label, (w.state ? "[x] " : "[ ] ") + w.label});
                break;
        }
    }
    submitted.clear();
    int handle = card;
    guard.unlock();
    library.screen.Update(handle, [&](Card& c) {
        c.body = body;
        c.buttons = buttons;
    });
    // Asks the game for this frame's widgets.
    library.events.Emit(SystemEvent("DEBUG", "RenderDebug"));
}

}  // namespace opaline
