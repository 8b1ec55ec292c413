#pragma once
/// The older popups of a level, each a template made on entering its state and destroyed by its
/// tag: level complete (home, retry, next), crash (home, restart, skip), out of fuel (three
/// refuels for coins, home, restart, skip), skip level (cancel, skip), leave level (cancel, ok)
/// and part completed (ok). Each listener sits on its popup and acts by the tapped button's name.
/// No level above the twelfth is started or unlocked: Next after the last level goes to the
/// main menu.

#include "engine/scene/Behaviour.h"

class LevelCompleteListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

class LevelCrashListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

class LevelOutofFuel : public engine::Behaviour {
public:
    /// Buys a refuel of `price` percent of the level's time for that many coins.
    void Buy(int price);
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

class LevelSkipListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

class LevelExitListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

class LevelPartCompleted : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};
