/*
 * Keeps one process-wide list of handlers and passes each reported event to them in the order they
 * subscribed. Pause and Resume do nothing unless they change the paused flag, so a repeated report
 * reaches the handlers once. Pause and Quit save the key-value store before any handler hears of
 * the event.
 */
#include "engine/platform/AppEvents.h"

#include <vector>

#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace {

struct Subscription {
    uint64_t id;
    AppEvents::Handler handler;
};

struct State {
    std::vector<Subscription> handlers;
    uint64_t nextId = 1;
    bool paused = false;
    std::string launchUrl;
};

State& Get() {
    static State state;
    return state;
}

void Send(AppEvents::Kind kind, const std::string& url = {}) {
    // A copy: a handler may subscribe or unsubscribe while the event goes round.
    auto handlers = Get().handlers;
    for (auto& s : handlers) s.handler(kind, url);
}

}  // namespace

uint64_t AppEvents::Subscribe(Handler handler) {
    State& state = Get();
    state.handlers.push_back({state.nextId, std::move(handler)});
    // Ids count up from 1 and are not reused after Unsubscribe.
    return state.nextId++;
}

void AppEvents::Unsubscribe(uint64_t id) {
    std::erase_if(Get().handlers, [id](const Subscription& s) { return s.id == id; });
}

void AppEvents::Pause() {
    if (Get().paused) return;
    // Set before the handlers run, so one that asks Paused() already gets the new state.
    Get().paused = true;
    // The system may end a paused app without a word.
    KeyValueStore::Save();
    Send(Kind::Pause);
}

void AppEvents::Resume() {
    if (!Get().paused) return;
    Get().paused = false;
    Send(Kind::Resume);
}

void AppEvents::Quit() {
    KeyValueStore::Save();
    Send(Kind::Quit);
}

void AppEvents::DeepLink(const std::string& url) {
    Send(Kind::DeepLink, url);
}

bool AppEvents::Paused() {
    return Get().paused;
}

void AppEvents::SetLaunchUrl(std::string url) {
    Get().launchUrl = std::move(url);
}

const std::string& AppEvents::LaunchUrl() {
    return Get().launchUrl;
}

}  // namespace engine
