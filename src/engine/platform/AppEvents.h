#pragma once
/// The app's life as the system tells it: going to the background and back, quitting, and
/// links that start the app or reach it while it runs. On the desktop, minimising the window
/// is going to the background; the app loop (or the playtest) reports each of these here.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class AppEvents {
public:
    enum class Kind { Pause, Resume, Quit, DeepLink };
    /// The deep link's URL; empty for the other kinds.
    using Handler = std::function<void(Kind, const std::string& url)>;

    /// Handlers run in the order they were added; the id removes one again.
    static uint64_t Subscribe(Handler handler);
    static void Unsubscribe(uint64_t id);

    /// Reports going to the background; the key-value store is written first.
    static void Pause();
    static void Resume();
    /// Reports that the app is about to quit; the key-value store is written first.
    static void Quit();
    /// Reports a link that reached the running app.
    static void DeepLink(const std::string& url);

    static bool Paused();

    /// The URL the app was started with; empty if none.
    static void SetLaunchUrl(std::string url);
    static const std::string& LaunchUrl();
};

}  // namespace engine
