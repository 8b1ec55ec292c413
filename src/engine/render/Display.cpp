/*
 * Opens a window with its GL ES context, or the same pair on SDL's offscreen driver, and tears it
 * down again. The constructor works in an order SDL needs: hints, video subsystem, context
 * attributes, window, context, swap interval. A failure on the way undoes the steps already taken
 * and ends in a DisplayError. The static `current` is set only once all of this has succeeded and
 * cleared on destruction, which limits the program to one open display at a time. The other
 * methods ask SDL about the window, except where a headless display answers from its settings.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL.h>

#include "engine/render/Gl.h"

namespace engine {

namespace {

constexpr int kEsMajor = 3;
constexpr int kEsMinor = 0;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

[[noreturn]] void Fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError());
}

}  // namespace

Display::Display(const DisplaySettings& settings) : headless(settings.headless) {
    // Tested before SDL is touched, so a refused second display leaves the first one as it was.
    if (current) throw DisplayError("a display is open already");
    if (headless) {
        // SDL reads this hint while it starts the video subsystem, so it has to be set before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Nothing polls a headless display's events, so a termination signal that SDL turned
        // into a quit event would never be seen: let it end the process as it normally does.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(headless ? "no offscreen video driver" : "no display to open a window on");
    // Without a display SDL falls back on drivers that show nothing; a window there is no use.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!headless && (driver == "offscreen" || driver == "dummy")) {
        // A constructor that throws never reaches the destructor, so the failure paths from here
        // on release by hand what has been opened.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no display to open a window on: DISPLAY is not set");
    }

    // SDL picks the window's pixel format from these attributes, so setting them after
    // SDL_CreateWindow would have no effect on it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kEsMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kEsMinor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Settings of 0 and 1 both turn multisampling off; 4, for example, asks for one multisample
    // buffer with 4 samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, settings.multisample > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES,
                        settings.multisample > 1 ? settings.multisample : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen && !headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open a window");
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("no OpenGL ES 3.0 context");
    }
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
    // The swap interval belongs to the current context, hence after MakeCurrent. A headless
    // display has no screen to wait for.
    SDL_GL_SetSwapInterval(settings.vsync && !headless ? 1 : 0);
    headlessWidth = settings.width;
    headlessHeight = settings.height;
    current = this;
}

Display::~Display() {
    // The context goes before its window and the window before the subsystem, the reverse of how
    // they were made.
    current = nullptr;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display::Width() const {
    if (headless) return headlessWidth;
    int w = 0, h = 0;
    // The drawable size counts pixels, while the window size may count larger units on a
    // high-density screen; viewports need pixels.
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Display::Height() const {
    if (headless) return headlessHeight;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

void Display::Swap() {
    SDL_GL_SwapWindow(window);
}

bool Display::Minimised() const {
    if (headless) return false;
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Display::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
}

void Display::SetFullscreen(bool fullscreen) {
    if (!headless) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine
