#pragma once
/// What the player does this frame: fingers with phases, keys by SDL name, virtual axes, the
/// accelerometer, the back key, typed text and where the last press and release happened.
///
/// The app feeds it SDL events (Feed) and the playtest injects the same things (InjectTouch,
/// InjectKey, InjectText, SetTilt). Nothing fed counts until the next BeginFrame, which moves
/// every finger and key on by one phase; a press and a release that arrive within one frame are
/// seen over two frames, so that a quick tap is never lost. The app registers it with
/// World::AddSystem before the widget system, which reads it.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/World.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};       // pixels from the bottom left
    Vec2 delta{0};          // since the last frame
    Vec2 startPosition{0};  // where it went down
};

class Input : public System {
public:
    /// The mouse's left button is this finger.
    static constexpr int kMouseFinger = -1;

    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The one in use; a fault when the app made none.
    static Input& Instance();
    static bool Exists();
    /// A finger (or the mouse) went down this frame, anywhere; false without an input system.
    static bool TappedThisFrame();

    /// The window in points and its drawable in pixels, so that event positions become pixels
    /// from the bottom left.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    Vec2 ScreenSize() const { return Vec2(pixelWidth, pixelHeight); }

    /// Opens the device's accelerometer, if it has one, so that its readings arrive as events.
    /// Needs SDL's sensor subsystem; the app calls it once after SDL_Init.
    void OpenAccelerometer();
    /// One SDL event; anything it does not take is ignored.
    void Feed(const SDL_Event& event);

    // Injection, as the playtest acts. Positions are pixels from the bottom left.
    enum class Action { Down, Move, Up, Cancel };
    void InjectTouch(int finger, Action action, Vec2 position);
    void InjectKey(std::string_view name, bool down);
    void InjectText(std::string_view text);
    /// Fixes the accelerometer's x (in g); the arrows no longer move it.
    void SetTilt(float x);
    /// Focus lost: every held key and finger lets go.
    void InjectFocusLost();
    /// While keys are held back (a card over the game takes the player's attention), a key that
    /// goes down reaches nothing until it has been let go, and typed text is dropped. Keys that
    /// were down already stay down and are seen going up.
    void HoldKeys(bool hold) { keysHeldBack = hold; }
    bool KeysHeldBack() const { return keysHeldBack; }

    void BeginFrame() override;

    // Fingers, the mouse's left button among them.
    const std::vector<Touch>& Touches() const { return touches; }
    const Touch* FindTouch(int finger) const;
    /// Where the mouse pointer is, pressed or not, and whether there is one.
    Vec2 MousePosition() const { return mousePosition; }
    bool HasMouse() const { return hasMouse; }
    /// How far the mouse moved this frame in pixels, x to the right and y up; also while the
    /// cursor is locked, when the pointer itself stands still.
    Vec2 MouseMotion() const { return mouseMotion; }
    void InjectMouseMotion(Vec2 pixels) { pendingMotion += pixels; }
    /// A locked cursor is hidden and held in the window, so that the mouse only turns things.
    void LockCursor(bool lock);
    bool CursorLocked() const { return cursorLocked; }

    // Keys by SDL name: "W", "Escape", "Left", "Space", "Return".
    bool Key(std::string_view name) const;
    bool KeyDown(std::string_view name) const;
    bool KeyUp(std::string_view name) const;
    bool AnyKeyDown() const { return !keysDown.empty(); }
    /// The back key: Escape, or the phone's back button.
    bool BackPressed() const;

    /// "Horizontal" (left/right, A/D) or "Vertical" (up/down, W/S): -1, 0 or 1 while held.
    float AxisRaw(std::string_view axis) const;
    /// The same, easing towards the held value as an analogue stick would.
    float Axis(std::string_view axis) const;

    /// Acceleration in g; x is the tilt to the right. Without a sensor the arrows tilt it.
    Vec3 Acceleration() const { return acceleration; }
    bool HasAccelerometer() const { return hasSensor; }

    /// Text typed this frame.
    const std::string& Text() const { return text; }
    /// Asks for typed text (a phone shows its keyboard) while a field is focused.
    void WantText(bool want);
    /// The focus went this frame: what was let go was not meant.
    bool FocusLostThisFrame() const { return focusLost; }

    // Swipes: the latest press and release of any finger.
    Vec2 PressPosition() const { return pressPosition; }
    Vec2 ReleasePosition() const { return releasePosition; }
    bool ReleasedThisFrame() const { return releasedThisFrame; }

private:
    struct Pending {
        enum Kind { TouchEvent, KeyEvent, TextEvent, FocusLost } kind;
        int finger = 0;
        Action action = Action::Down;
        Vec2 position{0};
        std::string name;  // key name or text
        bool down = false;
    };
    /// Applies one event; false when it must wait for the next frame.
    bool Apply(const Pending& event);
    Vec2 ToPixels(float x, float y) const;
    void UpdateAxes();
    void UpdateTilt();

    std::deque<Pending> pending;
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> held, keysDown, keysUp;
    std::set<std::string, std::less<>> swallowed;  // went down while held back, not yet up
    std::map<std::string, float, std::less<>> smoothedAxes;
    std::string text;
    Vec2 mousePosition{0};
    Vec2 pressPosition{0}, releasePosition{0};
    Vec3 acceleration{0, 0, -1};
    int windowWidth = 1280, windowHeight = 720;
    int pixelWidth = 1280, pixelHeight = 720;
    bool hasMouse = false;
    bool hasSensor = false;
    bool tiltFixed = false;
    bool releasedThisFrame = false;
    bool focusLost = false;
    bool keysHeldBack = false;
    bool cursorLocked = false;
    Vec2 pendingMotion{0};
    Vec2 mouseMotion{0};
};

}  // namespace engine
