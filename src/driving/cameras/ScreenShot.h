#pragma once
/// A developer's tool: the K key writes the screen to a numbered picture, testscreen-0.png,
/// testscreen-1.png and so on, in a Desktop folder beside the data folder.
///
/// Content sets nothing. The app sets `grab`, which returns the last picture drawn.

#include <functional>
#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/scene/Behaviour.h"

class ScreenShot : public engine::Behaviour {
public:
    static inline std::function<engine::Image()> grab;

    int count = 0;  // the number of the next picture

    /// Where picture `n` goes.
    static std::string PathOf(int n);

private:
    void OnFrame() override;
    void Write();

    bool pending = false;  // the key was pressed: the next frame has the picture of that one
};
