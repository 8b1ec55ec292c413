#pragma once
/// The application layer that stands in for the phone's: the app's one activity, with a UI thread
/// of its own that runs posted work one step after the other in the order it was posted, and the
/// activity's "sendMail", which hands a mail to the system's mail handler as a mail link.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class AppActivity {
public:
    /// The current activity; it lives as long as the process.
    static AppActivity& Current();
    ~AppActivity() { Stop(); }

    /// Queues `step` for the UI thread; false once the activity has stopped.
    bool runOnUiThread(std::function<void()> step);
    /// Opens the mail composer on a mail to `email`; false when the link is refused.
    bool sendMail(const std::string& email, const std::string& subject, const std::string& body);
    /// The mail link that `sendMail` opens.
    static std::string MailLink(const std::string& email, const std::string& subject,
                                const std::string& body);

    /// Waits until every step posted so far has run (at once on the UI thread itself).
    void Flush();
    /// Drops the steps still queued and waits for the running one to end. Final.
    void Stop();
    bool OnUiThread() const;

private:
    AppActivity() = default;
    void Run();

    mutable std::mutex lock;
    std::condition_variable wake, done;
    std::deque<std::function<void()>> steps;
    std::thread thread;
    uint64_t posted = 0, flushed = 0;
    bool stopped = false;
};
