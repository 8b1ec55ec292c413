/*
 * Empties SDL's event queue once per call, folding the window events into a set of flags for the
 * app while passing each event on to the input. Several events of one kind leave one flag, and the
 * flags do not keep the order in which events came.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace engine {

WindowEvents PollWindowEvents(Display& display, Input* input) {
    WindowEvents events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: events.quit = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: events.minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: events.restored = true; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: events.resized = true; break;
                    case SDL_WINDOWEVENT_EXPOSED: events.exposed = true; break;
                    default: break;
                }
                break;
            default: break;
        }
        // Outside the switch, so the input also sees the quit and window events handled above.
        if (input) input->Feed(e);
    }
    // Done once after the loop, so a burst of resize events costs one update with the final size.
    // The input gets the window's size and the display's, which can differ on high-density
    // screens.
    if (events.resized && input) {
        int w = 0, h = 0;
        SDL_GetWindowSize(static_cast<SDL_Window*>(display.NativeWindow()), &w, &h);
        input->SetWindowSize(w, h, display.Width(), display.Height());
    }
    return events;
}

void QueueWindowShown(bool shown) {
    // The other fields stay zero, the window id among them; PollWindowEvents does not look at the
    // id, so it handles this like an event from the system.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = shown ? SDL_WINDOWEVENT_SHOWN : SDL_WINDOWEVENT_HIDDEN;
    SDL_PushEvent(&e);
}

}  // namespace engine
