#pragma once
// A world with input and the widget system running on one canvas, for the toolkit's tests.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

class UiWorld : public ::testing::Test {
protected:
    UiWorld() : ui(input) {
        World::Get().AddSystem(&input);
        World::Get().AddSystem(&ui);
        canvas = &World::Get().CreateObject("Canvas").Add<Canvas>();
    }
    ~UiWorld() override {
        World::Get().RemoveSystem(&ui);
        World::Get().RemoveSystem(&input);
        EXPECT_EQ(World::Get().Faults(), 0);
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }
    void Screen(int width, int height) {
        input.SetWindowSize(width, height, width, height);
        ui.SetScreenSize(Vec2(width, height));
    }
    /// A widget of type T under `parent` (the canvas by default), centred at `at`.
    template <class T>
    T& Make(const char* name, Vec2 at, Vec2 size, Object* parent = nullptr) {
        Object& o = World::Get().CreateObject(name, parent ? parent : &canvas->GetObject());
        T& w = o.Add<T>();
        w.anchorMin = w.anchorMax = Vec2(0);
        w.pivot = Vec2(0.5f);
        w.size = size;
        w.SetPosition(at);
        return w;
    }
    /// A press and a release at a pixel, with the frames that see them.
    void Tap(Vec2 pixel, int finger = 0) {
        input.InjectTouch(finger, Input::Action::Down, pixel);
        input.InjectTouch(finger, Input::Action::Up, pixel);
        Frames(2);
    }

    Input input;
    UiSystem ui;
    Canvas* canvas = nullptr;
};

/// Counts a control's events.
struct Counts {
    int press = 0, release = 0, click = 0;
    void Watch(Control& c) {
        c.onPress.Add([this](Object&) { ++press; });
        c.onRelease.Add([this](Object&) { ++release; });
        c.onClick.Add([this](Object&) { ++click; });
    }
};

}  // namespace engine::testing
