/*
 * Decides each frame whether the camera draws at all, then turns the widget's pixel rectangle into
 * a viewport in shares of the screen.
 */
#include "driving/navigation/MapViewport.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

void MapViewport::OnLateFrame() {
    auto* camera = GetObject().Get<engine::Camera>();
    if (!camera) return;
    if (!view)
        if (engine::Object* found = engine::Find(kViewName)) view = engine::Widget::Of(*found);
    const bool shown = view && view->IsVisible() && engine::UiSystem::Exists();
    camera->SetEnabled(shown);
    if (!shown) return;
    const engine::Vec2 screen = engine::UiSystem::Instance().ScreenSize();
    // A screen with no size would mean dividing by zero, so the last viewport stays.
    if (screen.x <= 0 || screen.y <= 0) return;
    const engine::Vec4 rect = view->PixelRect();
    camera->viewport = {rect.x / screen.x, rect.y / screen.y, rect.z / screen.x, rect.w / screen.y};
}
