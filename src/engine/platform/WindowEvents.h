#pragma once
/// Takes the window system's events: input goes to the Input, and what the app itself must act
/// on comes back.

namespace engine {

class Display;
class Input;

struct WindowEvents {
    bool quit = false;       // the window was closed
    bool minimised = false;  // went to the background this time
    bool restored = false;   // came back
    bool resized = false;    // the drawable changed size
    bool exposed = false;    // the window system lost what the window showed
};

/// Drains the event queue; `input` may be null.
WindowEvents PollWindowEvents(Display& display, Input* input);

/// Queues what the window system sends when the window is hidden (true) or shown again, as a
/// test or the bench does to see the game go to the background through its own event path.
void QueueWindowShown(bool shown);

}  // namespace engine
