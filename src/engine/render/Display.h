#pragma once
/// The window and its GL ES 3.0 context, or a context without a window for tests and captures.
/// The app owns one for the whole run; everything that draws needs it to exist.

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

struct DisplaySettings {
    std::string title = "Velmontra";
    int width = 1280;  // pixels, for a window that is not fullscreen
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    /// No window: SDL's offscreen driver, drawn by Mesa's software rasteriser.
    bool headless = false;
    bool vsync = true;
    /// Samples per pixel for smooth edges: worth it on a real GPU, too slow on a software one.
    int multisample = 0;
};

/// Raised when no display (or no GL ES 3.0) can be had; the message says why in one line.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Display {
public:
    /// Opens the window and makes its context current. Throws DisplayError.
    explicit Display(const DisplaySettings& settings);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The size of what is drawn, in pixels (larger than the window on high-density screens).
    int Width() const;
    int Height() const;
    /// Shows the picture just drawn.
    void Swap();
    /// Minimised or hidden: the game is in the background and need not draw.
    bool Minimised() const;
    bool Headless() const { return headless; }
    void SetTitle(const std::string& title);
    void SetFullscreen(bool fullscreen);
    /// The window handle, for the input module (which also wraps SDL).
    void* NativeWindow() const { return window; }
    /// The display that is open, or null.
    static Display* Current() { return current; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool headless = false;
    int headlessWidth = 0;
    int headlessHeight = 0;
    static inline Display* current = nullptr;
};

}  // namespace engine
