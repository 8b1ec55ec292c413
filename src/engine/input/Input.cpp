/*
 * Gathers SDL events into a queue and turns them, once per frame, into the touches, keys, text,
 * axes and tilt that the game reads. Feed translates an event and the Inject methods queue it;
 * BeginFrame clears what lasted one frame, then lets Apply work through the queue in order. Apply
 * can refuse an event, which leaves it and all behind it for the next frame, so a quick press and
 * release are seen in separate frames. The mouse is treated as one more finger, and positions are
 * in pixels with y pointing up.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Set by the constructor, so the newest Input is the one that Instance returns.
Input* current = nullptr;

// The keyboard axes ease like an analogue stick: units per second towards the held value.
constexpr float kAxisSensitivity = 3.0f;
// The simulated accelerometer: how far the arrows tilt it (in g) and how fast.
constexpr float kSimulatedTiltMax = 0.5f;
constexpr float kSimulatedTiltRate = 2.0f;  // g per second
constexpr float kGravity = 9.80665f;        // SDL reports metres per second squared

struct AxisKeys {
    std::string_view axis;
    std::string_view negative[2];
    std::string_view positive[2];
};
constexpr AxisKeys kAxes[] = {
    {"Horizontal", {"Left", "A"}, {"Right", "D"}},
    {"Vertical", {"Down", "S"}, {"Up", "W"}},
};

// SDL's finger ids are large and per device; fingers are small numbers from 0 here.
std::map<int64_t, int>& FingerIds() {
    static std::map<int64_t, int> ids;
    return ids;
}
// Gives a new finger the lowest free number: with 0 and 1 down, lifting 0 lets the next finger
// take 0 again. Without allocate, an unknown finger yields -1000, which Feed drops.
int FingerFor(int64_t sdlFinger, bool allocate) {
    auto& ids = FingerIds();
    if (auto it = ids.find(sdlFinger); it != ids.end()) return it->second;
    if (!allocate) return -1000;
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [key, value] : ids) taken = taken || value == id;
        // Leaves before the loop's increment, which would step past the free number.
        if (!taken) break;
    }
    ids[sdlFinger] = id;
    return id;
}

}  // namespace

Input::Input() {
    current = this;
}

Input::~Input() {
    if (current == this) current = nullptr;
}

Input& Input::Instance() {
    if (!current) throw RefFault("no input system");
    return *current;
}

bool Input::Exists() {
    return current != nullptr;
}

// Sizes are kept at 1 or more because ToPixels divides by the window's.
void Input::SetWindowSize(int windowW, int windowH, int pixelW, int pixelH) {
    windowWidth = std::max(windowW, 1);
    windowHeight = std::max(windowH, 1);
    pixelWidth = std::max(pixelW, 1);
    pixelHeight = std::max(pixelH, 1);
}

// Scales window units to pixels and flips y. In an 800x600 window with 1600x1200 pixels, (100, 50)
// becomes (200, 1100).
Vec2 Input::ToPixels(float x, float y) const {
    float sx = float(pixelWidth) / float(windowWidth);
    float sy = float(pixelHeight) / float(windowHeight);
    return Vec2(x * sx, float(pixelHeight) - y * sy);
}

void Input::OpenAccelerometer() {
    // Stops at the first accelerometer that opens.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
}

void Input::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; taking those too would count each touch
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            hasMouse = true;
            InjectTouch(kMouseFinger, e.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
                        ToPixels(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            hasMouse = true;
            // Subtracting the converted origin cancels the offset of the flip and leaves a scaled
            // motion: (3, 2) at two pixels per unit gives (6, -4).
            InjectMouseMotion(ToPixels(float(e.motion.xrel), float(e.motion.yrel)) -
                              ToPixels(0, 0));
            InjectTouch(kMouseFinger, Action::Move, ToPixels(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a press may claim a number, so a motion or lift whose press was not seen is
            // ignored.
            int finger = FingerFor(int64_t(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (finger == -1000) break;
            // SDL gives finger positions as fractions of the window, with y from the top.
            Vec2 p(e.tfinger.x * float(pixelWidth), (1.0f - e.tfinger.y) * float(pixelHeight));
            Action action = e.type == SDL_FINGERDOWN     ? Action::Down
                            : e.type == SDL_FINGERMOTION ? Action::Move
                                                         : Action::Up;
            // The number is free again at once, though the lift is still queued. A new press that
            // reuses it waits in Apply until the old touch is gone.
            if (action == Action::Up) FingerIds().erase(int64_t(e.tfinger.fingerId));
            InjectTouch(finger, action, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is not a new press.
            if (e.key.repeat) break;
            InjectKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: InjectText(e.text.text); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InjectFocusLost();
            break;
        case SDL_SENSORUPDATE: {
            SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.sensor.which);
            if (!sensor || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) break;
            hasSensor = true;
            // A tilt fixed by SetTilt wins over the sensor.
            if (!tiltFixed)
                acceleration =
                    Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) / kGravity;
            break;
        }
        default: break;
    }
}

void Input::InjectTouch(int finger, Action action, Vec2 position) {
    pending.push_back({.kind = Pending::TouchEvent,
                       .finger = finger,
                       .action = action,
                       .position = position,
                       .name = {},
                       .down = false});
}

void Input::InjectKey(std::string_view name, bool down) {
    pending.push_back({.kind = Pending::KeyEvent,
                       .finger = 0,
                       .action = Action::Down,
                       .position = {},
                       .name = std::string(name),
                       .down = down});
}

void Input::InjectText(std::string_view typed) {
    pending.push_back({.kind = Pending::TextEvent,
                       .finger = 0,
                       .action = Action::Down,
                       .position = {},
                       .name = std::string(typed),
                       .down = false});
}

void Input::InjectFocusLost() {
    pending.push_back({.kind = Pending::FocusLost,
                       .finger = 0,
                       .action = Action::Down,
                       .position = {},
                       .name = {},
                       .down = false});
}

void Input::WantText(bool want) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Input::SetTilt(float x) {
    tiltFixed = true;
    acceleration.x = x;
}

// Began lasts a single frame, since BeginFrame turns it into Stationary, so a held finger counts
// once.
bool Input::TappedThisFrame() {
    if (!Exists()) return false;
    const auto& touches = Instance().Touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

const Touch* Input::FindTouch(int finger) const {
    for (const Touch& t : touches)
        if (t.finger == finger) return &t;
    return nullptr;
}

// Applies one queued event and returns whether it is used up. False means that it clashes with
// something already shown this frame; BeginFrame then stops and tries it again next frame, keeping
// the order of events.
bool Input::Apply(const Pending& e) {
    switch (e.kind) {
        case Pending::TouchEvent: {
            // Comes before the checks below, so the pointer is followed with no button held as
            // well.
            if (e.finger == kMouseFinger) mousePosition = e.position;
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.finger == e.finger; });
            bool live = it != touches.end() && it->phase != TouchPhase::Ended &&
                        it->phase != TouchPhase::Cancelled;
            if (e.action == Action::Down) {
                // A second press of a finger still down is dropped, while one that ended this
                // frame makes the new press wait.
                if (it != touches.end()) return live;  // a finger ended this frame goes down next
                touches.push_back({.finger = e.finger,
                                   .phase = TouchPhase::Began,
                                   .position = e.position,
                                   .delta = Vec2(0),
                                   .startPosition = e.position});
                pressPosition = e.position;
                return true;
            }
            // Moves and lifts without a live touch are used up with no effect, such as a mouse
            // moving with its button up.
            if (!live) return true;
            if (e.action == Action::Move) {
                // Adds up over the frame: moves of 3 and then 4 pixels give a delta of 7.
                it->delta += e.position - it->position;
                it->position = e.position;
                // A touch that moves in its first frame stays Began, or its press would be missed.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                return true;
            }
            if (it->phase == TouchPhase::Began) return false;  // let the press be seen first
            it->delta += e.position - it->position;
            it->position = e.position;
            it->phase = e.action == Action::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
            releasePosition = e.position;
            releasedThisFrame = true;
            return true;
        }
        case Pending::KeyEvent:
            if (e.down) {
                // A repeated press changes nothing, and a swallowed key stays swallowed until it
                // is released.
                if (held.contains(e.name) || swallowed.contains(e.name)) return true;
                // Released earlier in this frame: the new press waits, so that the release is seen
                // on its own.
                if (keysUp.contains(e.name)) return false;
                if (keysHeldBack) {
                    // Remembered so that the key stays unseen for this whole press, even if
                    // keysHeldBack is cleared before it is let go.
                    swallowed.insert(e.name);
                    return true;
                }
                held.insert(e.name);
                keysDown.insert(e.name);
            } else {
                // The game never saw this key go down, so it is not told of the release.
                if (swallowed.erase(e.name)) return true;
                if (!held.contains(e.name)) return true;
                // Pressed in this same frame: the release waits, so Key is true for at least one
                // frame.
                if (keysDown.contains(e.name)) return false;
                held.erase(held.find(e.name));
                keysUp.insert(e.name);
            }
            return true;
        case Pending::TextEvent:
            if (!keysHeldBack) text += e.name;
            return true;
        case Pending::FocusLost:
            focusLost = true;
            swallowed.clear();
            // Whatever is held is reported as released now, because the real releases may never
            // reach an unfocused window. Touches are cancelled rather than ended and disappear at
            // the next BeginFrame.
            for (const std::string& key : held) keysUp.insert(key);
            held.clear();
            for (Touch& t : touches) t.phase = TouchPhase::Cancelled;
            return true;
    }
    return true;
}

// Run once per frame, before the game reads any input. Last frame's changes must be cleared before
// the queue is applied, because Apply compares each event with what this frame has already shown.
void Input::BeginFrame() {
    // Ended and cancelled touches have had their one frame; removing them also frees their finger
    // for a waiting press.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vec2(0);
    }
    keysDown.clear();
    keysUp.clear();
    text.clear();
    releasedThisFrame = false;
    focusLost = false;
    mouseMotion = pendingMotion;
    pendingMotion = Vec2(0);
    while (!pending.empty() && Apply(pending.front())) pending.pop_front();
    // Axes and tilt follow the queue so that they respond to keys pressed this frame.
    UpdateAxes();
    UpdateTilt();
}

void Input::LockCursor(bool lock) {
    cursorLocked = lock;
    // The wish is recorded even without video, where there is no cursor to lock.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
}

bool Input::Key(std::string_view name) const {
    return held.contains(name);
}

bool Input::KeyDown(std::string_view name) const {
    return keysDown.contains(name);
}

bool Input::KeyUp(std::string_view name) const {
    return keysUp.contains(name);
}

bool Input::BackPressed() const {
    return KeyDown("Escape") || KeyDown("AC Back");
}

// Opposite keys cancel to 0, two keys for the same direction still count as 1, and an unknown axis
// gives 0.
float Input::AxisRaw(std::string_view axis) const {
    for (const AxisKeys& a : kAxes) {
        if (a.axis != axis) continue;
        float value = 0;
        if (Key(a.negative[0]) || Key(a.negative[1])) value -= 1;
        if (Key(a.positive[0]) || Key(a.positive[1])) value += 1;
        return value;
    }
    return 0;
}

float Input::Axis(std::string_view axis) const {
    auto it = smoothedAxes.find(axis);
    return it == smoothedAxes.end() ? 0.0f : it->second;
}

void Input::UpdateAxes() {
    for (const AxisKeys& a : kAxes) {
        float target = AxisRaw(a.axis);
        float& value = smoothedAxes[std::string(a.axis)];
        // With the value at -0.6 and the opposite key pressed, easing starts from 0 instead of
        // first working back from -0.6.
        if (target != 0 && value * target < 0) value = 0;  // reversing snaps through the middle
        // At 3 units per second, going from rest to full takes a third of a second; with no key
        // held the value eases back to 0 at the same rate.
        value = MoveTowards(value, target, kAxisSensitivity * kFrameSeconds);
    }
}

void Input::UpdateTilt() {
    // The arrow keys stand in only while no sensor has reported and no tilt is fixed. Holding
    // Right eases x to 0.5 g in a quarter of a second, and letting go eases it back.
    if (hasSensor || tiltFixed) return;
    float target = 0;
    if (Key("Left")) target -= kSimulatedTiltMax;
    if (Key("Right")) target += kSimulatedTiltMax;
    acceleration.x = MoveTowards(acceleration.x, target, kSimulatedTiltRate * kFrameSeconds);
}

}  // namespace engine
