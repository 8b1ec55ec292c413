#pragma once
/// The player's consent: one dialog with accept and decline, asked once and remembered in the
/// data folder. Either answer completes every flow that waited for it.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace opaline {

class Library;

class Consent {
public:
    using Completion = void (*)();
    enum Topic { kPersonalData = 1, kTracking = 2, kBoth = 3 };

    explicit Consent(Library& library) : library(library) {}

    /// Completes at once (on the worker) for topics already answered; else asks.
    void Start(Topic topics, Completion completion);
    /// Asks again even when answered, so the player can change the answer.
    void Ask(Topic topics);
    bool IsSet(Topic topic);
    bool Has(Topic topic);
    bool InitializeGdprStatus();
    uint8_t GdprStatus() const;

private:
    void LoadOnce();
    void Answer(bool accepted);
    void Save();

    Library& library;
    std::mutex lock;
    bool read = false;
    std::optional<bool> personalData;
    std::optional<bool> tracking;
    int asking = 0;  // topics of the dialog on screen
    int dialog = 0;  // its screen handle, 0 for none
    std::vector<Completion> waiting;
    std::atomic<bool> gdprInitialized{false};
};

}  // namespace opaline
