#pragma once
/// Plays a script against the running game, acting only as a player can: through the engine's
/// input. Fails on a line that does not hold or on any engine fault.

#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/Game.h"
#include "playtest/Script.h"

namespace playtest {

class Runner {
public:
    Runner(app::Game& game, uint64_t seed, bool window);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Runs every command; false on the first that fails (see Failure()).
    bool Run(const std::vector<Command>& commands);
    const std::string& Failure() const { return failure; }
    /// One line of JSON describing the game now.
    std::string Status() const;

private:
    bool Execute(const Command& c);
    bool Fail(std::string why);
    /// Runs frames; false (and a failure) on an engine fault or when the game quit.
    bool Frames(int count);
    bool Holds(const Condition& condition) const;
    /// The middle of a tappable control, once it is on screen and uncovered.
    bool FindControl(const std::string& name, engine::Vec2& centre) const;
    bool Tap(engine::Vec2 at);
    bool Monkey(int actions);
    bool MonkeyPlays(int actions);
    /// Known taps and back keys until the main menu or a level in play is up; false after
    /// `seconds` without either.
    bool FindWayOn(float seconds);
    /// The main menu, or a level being driven with the time running.
    bool WayOnReached() const;
    /// Types a birth date into the age gate and confirms it, when the gate is up.
    bool PassAgeGate();
    /// Loads a level through the menu manager once the start-up is done.
    bool StartLevel(int episode, int level, int vehicle);
    /// A result popup is up: the level is complete, crashed or out of time.
    bool ResultUp() const;
    /// The autopilot plays until a result or, when timed, until the seconds have passed.
    bool Drive(float seconds, bool timed);
    /// The autopilot drives into an obstacle; returns on the hit.
    bool Crash();
    /// The services report each deep link they handled, the launch link among them.
    void HeardDeepLink(const std::string& event, const std::string& url);

    app::Game& game;
    bool window;
    std::mt19937_64 monkeyRandom;  // apart from the game's own random source
    std::map<std::string, int> heldFingers;
    int nextFinger = 1;
    std::string failure;
    std::vector<std::string> deepLinks;  // as the services reported them, oldest first
    bool quit = false;
    bool ignoreQuit = false;  // while the monkey plays, the game's own quits are taken back
};

}  // namespace playtest
