#pragma once
/// A group of widgets that fades, hides and blocks together: its alpha multiplies everything
/// below it, and with a background colour it is also a plain filled rectangle that takes
/// touches, as a popup's dim backdrop does.
///
/// Fields content sets: background (clear draws nothing and takes no touches), and the
/// widget's alpha and touchable.

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    Panel() { SetAnchor(Anchor::Stretch); }

    Color background = kClear;

protected:
    void Emit(UiBatch& batch) override;
    bool DrawsSomething() const override { return background.w > 0; }
    bool TakesTouches() const override { return raycastTarget || background.w > 0; }
};

}  // namespace engine
