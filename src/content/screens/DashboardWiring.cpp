/*
 * Adds shared pieces to a dialog that has already been built, and moves such a dialog under
 * another parent. LinkRow and CloseButton attach no handlers: they return the button parts, which
 * the caller passes to Bind.
 */
#include "content/screens/DashboardWiring.h"

#include "engine/scene/World.h"

namespace content::dashboard {

using namespace engine;
using kit::kGrid;

namespace {

constexpr float kCloseSize = 8 * kGrid;
constexpr float kCloseMargin = 2 * kGrid;

}  // namespace

std::vector<kit::ButtonParts> LinkRow(
    kit::DialogParts& dialog, const std::vector<std::pair<std::string, std::string>>& buttons) {
    Widget& row = dialog.Block("Links", kit::kTouchTarget);
    std::vector<kit::ButtonParts> parts;
    // Each button gets an equal part of the width: with three, the second spans one third to two
    // thirds. An empty list skips the loop and leaves an empty row.
    const float share = 1.0f / static_cast<float>(buttons.size());
    for (auto& [name, text] : buttons) {
        kit::ButtonParts button = kit::Button(row.GetObject(), name, text);
        Widget& w = *Widget::Of(*button.root);
        const float from = share * static_cast<float>(parts.size());
        w.anchorMin = Vec2(from, 0);
        w.anchorMax = Vec2(from + share, 1);
        // Half a grid step comes off each side, leaving a whole step between neighbours.
        w.size = Vec2(-kGrid, 0);
        parts.push_back(button);
    }
    return parts;
}

kit::ButtonParts CloseButton(kit::DialogParts& dialog, std::string name) {
    Object& header = *dialog.title->GetObject().Parent();
    kit::ButtonParts close = kit::IconButton(header, std::move(name), "close", kCloseSize);
    Widget& w = *Widget::Of(*close.root);
    w.SetAnchor(Anchor::Right);
    w.SetPosition(Vec2(-kCloseMargin, 0));
    // The title keeps clear of it on both sides, so that it stays centred.
    dialog.title->size.x = -2 * (kCloseSize + 2 * kCloseMargin);
    return close;
}

void Place(kit::DialogParts& dialog, Object& parent, int depth) {
    dialog.root->SetParent(&parent, false);
    Widget::Of(*dialog.root)->depth = depth;
}

}  // namespace content::dashboard
