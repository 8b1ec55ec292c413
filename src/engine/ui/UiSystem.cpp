/*
 * Places the widgets of all canvases, draws them and routes input to them. LayOut walks the object
 * trees and fills `drawOrder` from back to front; drawing reads it forwards and hit tests read it
 * backwards, so the widget drawn last is touched first. BeginFrame lays out before it routes
 * touches, keys, hover and text, and the query methods lay out again for themselves. WidgetAt and
 * ControlAt rely on the latest layout, whose raw pointers must still be valid.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

namespace engine {

namespace {

UiSystem* current = nullptr;

// Alpha at or below which a widget neither shows nor takes touches.
constexpr float kInvisibleAlpha = 0.001f;

Mat3 Translation(Vec2 t) {
    Mat3 m(1);
    m[2] = Vec3(t, 1);
    return m;
}

/// The object's local rotation about z and scale, as a 2D matrix.
Mat3 RotationScale(const Transform& t) {
    Quat q = t.LocalRotation();
    Vec3 s = t.LocalScale();
    Vec3 x = q * kRight, y = q * kUp;
    Mat3 m(1);
    m[0] = Vec3(Vec2(x) * s.x, 0);
    m[1] = Vec3(Vec2(y) * s.y, 0);
    return m;
}

}  // namespace

UiSystem::UiSystem(Input& in) : input(in) {
    current = this;
}

UiSystem::~UiSystem() {
    // A newer system may have taken over as `current`, and destroying an older one must not clear
    // it.
    if (current == this) current = nullptr;
}

UiSystem& UiSystem::Instance() {
    // Throws when there is no system, so code that can run without one asks Exists first.
    if (!current) throw RefFault("no widget system");
    return *current;
}

bool UiSystem::Exists() {
    return current != nullptr;
}

void UiSystem::SetScreenSize(Vec2 pixels) {
    // A size of 0 by 0 becomes 1 by 1, so the scale derived from it does not drop to zero.
    screen = glm::max(pixels, Vec2(1));
}

void UiSystem::LayOut() {
    // Widgets not reached by this pass read as hidden; some of last pass's may be gone.
    ++Widget::layoutPass;
    drawOrder.clear();
    std::vector<Canvas*> canvases;
    for (Canvas* c : World::Get().FindAllOfType<Canvas>()) {
        // A canvas below another one is left out here, because the outer canvas reaches it as an
        // ordinary widget; listing it would place it twice.
        Object* above = c->GetObject().Parent();
        if (!above || !above->GetInParent<Canvas>()) canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : canvases) {
        canvas->screen = screen;
        Mat3 toPixels(1);
        toPixels[0][0] = toPixels[1][1] = canvas->PixelsPerUnit();
        float alpha = std::max(canvas->alpha, 0.0f);
        canvas->layout = {.toPixels = toPixels,
                          .min = Vec2(0),
                          .max = Vec2(canvas->Width(), canvas->Height()),
                          .alpha = alpha,
                          .visible = canvas->Enabled(),
                          .touchable = canvas->touchable,
                          .order = 0,
                          .pass = Widget::layoutPass};
        // The layout is written even for a disabled canvas, but its children are then skipped. A
        // disabled widget further down differs: LayOutTree still places its children.
        if (!canvas->Enabled() || canvas->GetObject().hidden) continue;
        drawOrder.push_back(canvas);
        LayOutChildren(canvas->GetObject(), canvas->layout, Vec2(0));
    }
}

void UiSystem::LayOutChildren(Object& object, const WidgetLayout& placed, Vec2 offset) {
    // Children in order of depth, ties in their own order. Each child's depth is read once,
    // and the common case, children already in order, sorts nothing.
    if (childScratch.size() <= layoutDepth) childScratch.emplace_back();
    // Each level of recursion has its own scratch list, reused between passes. Deeper levels may
    // append to `childScratch` while this reference is in use, so its elements must stay put when
    // it grows.
    std::vector<Child>& children = childScratch[layoutDepth++];
    children.clear();
    bool sorted = true;
    for (Object* child : object.Children()) {
        Widget* cw = child->Get<Widget>();
        const int depth = cw ? cw->depth : 0;
        if (!children.empty() && depth < children.back().depth) sorted = false;
        children.push_back({depth, child, cw});
    }
    if (!sorted)
        std::stable_sort(children.begin(), children.end(),
                         [](const Child& a, const Child& b) { return a.depth < b.depth; });
    for (const Child& child : children) LayOutTree(*child.object, child.widget, placed, offset);
    --layoutDepth;
}

void UiSystem::LayOutTree(Object& object, Widget* w, const WidgetLayout& parent, Vec2 offset) {
    if (!object.ActiveInHierarchy() || object.hidden || object.IsDestroyed()) return;
    const Transform& t = object.GetTransform();
    WidgetLayout placed = parent;
    if (w) {
        Vec2 extent = parent.max - parent.min;
        Vec2 anchorLo = parent.min + extent * w->anchorMin;
        Vec2 anchorHi = parent.min + extent * w->anchorMax;
        // The anchors span a part of the parent and `size` is added to that span. In a parent 1000
        // wide, anchors 0 and 1 with a size of -40 give 960, while both anchors at 0.5 with a size
        // of 200 give 200.
        Vec2 size = anchorHi - anchorLo + w->size;
        Vec2 pivotAt =
            anchorLo + (anchorHi - anchorLo) * w->pivot + Vec2(t.LocalPosition()) + offset;
        // The widget's own space has its pivot at the origin, so scale and rotation act about the
        // pivot before the move to `pivotAt`. A width of 200 with a pivot of 0.5 runs from -100 to
        // 100.
        placed.toPixels = parent.toPixels * Translation(pivotAt) * RotationScale(t);
        placed.min = -w->pivot * size;
        placed.max = (Vec2(1) - w->pivot) * size;
        // Alpha multiplies down the tree, so 0.5 inside 0.5 gives 0.25, and one untouchable
        // ancestor makes everything below it untouchable. `visible` reflects only the widget's own
        // enabled state.
        placed.alpha *= std::max(w->alpha, 0.0f);
        placed.touchable = parent.touchable && w->touchable;
        placed.visible = w->Enabled();
        placed.pass = Widget::layoutPass;
        placed.order = uint32_t(drawOrder.size());
        w->layout = placed;
    } else {
        // A plain object passes its parent's rectangle on, moved by its own transform.
        placed.toPixels =
            parent.toPixels * Translation(Vec2(t.LocalPosition()) + offset) * RotationScale(t);
    }
    Vec2 childOffset(0);
    if (w && w->Enabled()) {
        drawOrder.push_back(w);
        childOffset = w->ChildOffset();
    }
    LayOutChildren(object, placed, childOffset);
}

void UiSystem::BuildDrawList(DrawList2D& list) {
    LayOut();
    UiBatch batch(list, screen.y / kCanvasHeight);
    for (Widget* w : drawOrder)
        if (w->layout.alpha > kInvisibleAlpha)
            World::Get().Call(*w, "draw", [&] { w->Emit(batch); });
}

Widget* UiSystem::WidgetAt(Vec2 pixel) {
    if (Immediate::Exists() && Immediate::Instance().Covers(pixel)) return nullptr;
    for (size_t i = drawOrder.size(); i-- > 0;) {  // the widget on top first
        Widget* w = drawOrder[i];
        if (w->layout.touchable && w->layout.alpha > kInvisibleAlpha && w->TakesTouches() &&
            w->Contains(pixel))
            return w;
    }
    return nullptr;
}

// Climbs from the topmost widget to the nearest active control, so a touch on a button's label
// reaches the button. A control that is not interactable ends the search with null, and the touch
// does not pass to its ancestors or to what lies beneath.
Control* UiSystem::ControlAt(Vec2 pixel) {
    Widget* top = WidgetAt(pixel);
    if (!top) return nullptr;
    for (Object* o = &top->GetObject(); o; o = o->Parent())
        for (const auto& b : o->Behaviours())
            if (auto* c = dynamic_cast<Control*>(b.get()); c && c->IsActiveAndEnabled())
                return c->interactable ? c : nullptr;
    return nullptr;
}

// Text is routed last, so a field focused by a tap in this frame already receives this frame's
// typing.
void UiSystem::BeginFrame() {
    LayOut();
    // A control hidden or gone while held lets its fingers go.
    for (auto it = held.begin(); it != held.end();) {
        Control* c = it->second.Get();
        if (c && c->IsVisible() && c->interactable) {
            ++it;
            continue;
        }
        if (c) c->PointerUp(it->first, Vec2(0), false);
        it = held.erase(it);
    }
    RouteTouches();
    RouteKeys();
    RouteHover();
    RouteText();
}

void UiSystem::RouteTouches() {
    for (const Touch& t : input.Touches()) {
        switch (t.phase) {
            case TouchPhase::Began: {
                Control* c = ControlAt(t.position);
                TextField* field = dynamic_cast<TextField*>(c);
                if (focused && focused.Get() != field) {
                    focused->EndEdit();
                    // The end of the edit may enable what the finger is on: a form's button.
                    c = ControlAt(t.position);
                    field = dynamic_cast<TextField*>(c);
                }
                if (!c) break;
                held[t.finger] = c;
                if (field) Focus(field);
                c->PointerDown(t.finger, t.position);
                break;
            }
            case TouchPhase::Moved:
                if (auto it = held.find(t.finger); it != held.end() && it->second)
                    it->second->PointerMove(t.finger, t.position);
                break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled: {
                auto it = held.find(t.finger);
                if (it == held.end()) break;
                Ref<Control> c = it->second;
                // The entry is removed before PointerUp runs, and the copied reference keeps track
                // of the control.
                held.erase(it);
                if (!c) break;
                // Counts as over the control only if the finger lifts where a hit test still finds
                // the same one; a cancelled touch never does.
                bool over = t.phase == TouchPhase::Ended && ControlAt(t.position) == c.Get();
                c->PointerUp(t.finger, t.position, over);
                break;
            }
        }
    }
}

void UiSystem::RouteKeys() {
    std::erase_if(keyHeld, [&](Ref<Control>& ref) {
        Control* c = ref.Get();
        if (!c || !c->Holds(Control::kKeyFinger)) return true;
        if (input.KeyUp(c->key) || !c->IsVisible() || !c->interactable) {
            // Being hidden, disabled or cut off by a loss of focus ends the press with `over`
            // false, as a cancelled touch does.
            c->PointerUp(Control::kKeyFinger, c->PixelCenter(),
                         input.KeyUp(c->key) && c->IsVisible() && !input.FocusLostThisFrame());
            return true;
        }
        return false;
    });
    // Walks a copy, so the loop stays valid if something PointerDown sets off rebuilds
    // `drawOrder`.
    for (Widget* w : std::vector<Widget*>(drawOrder)) {
        auto* c = dynamic_cast<Control*>(w);
        if (!c || c->key.empty() || !input.KeyDown(c->key)) continue;
        if (!c->IsVisible() || !c->interactable || c->Holds(Control::kKeyFinger)) continue;
        // The key is a finger at the control's middle: a popup's backdrop over it blocks it too.
        if (ControlAt(c->PixelCenter()) != c) continue;
        keyHeld.emplace_back(c);
        c->PointerDown(Control::kKeyFinger, c->PixelCenter());
    }
}

void UiSystem::RouteHover() {
    Control* now = input.HasMouse() ? ControlAt(input.MousePosition()) : nullptr;
    if (hovered.Get() == now) return;
    if (Control* old = hovered.Get()) old->SetHovered(false);
    hovered = now;
    if (now) now->SetHovered(true);
}

void UiSystem::RouteText() {
    TextField* field = focused.Get();
    if (!field) return;
    if (!field->IsVisible()) {
        field->EndEdit();
        return;
    }
    // Text goes in before the keys, so "ab" and Backspace in one frame add just "a", and Return
    // ends the edit with that text included.
    if (!input.Text().empty()) field->Type(input.Text());
    if (input.KeyDown("Backspace")) field->Backspace();
    if (input.KeyDown("Return") || input.KeyDown("Keypad Enter")) field->EndEdit();
}

TextField* UiSystem::Focused() const {
    return focused.Get();
}

void UiSystem::Focus(TextField* field) {
    if (focused.Get() == field) return;
    // The old field's EndEdit calls back with null, which clears `focused` and the wish for text
    // input. Setting both must therefore come after it, or moving from one field to another would
    // leave the new one without input.
    if (TextField* old = focused.Get()) old->EndEdit();
    focused = field;
    input.WantText(field != nullptr);
    if (field) field->SetFocused(true);
}

bool UiSystem::OnScreen(const Widget& w) const {
    Vec4 r = w.PixelRect();
    // Touching an edge is not enough: a widget at x = -50 with a width of 50 ends at 0 and is off
    // screen.
    return r.z > 0 && r.w > 0 && r.x < screen.x && r.y < screen.y && r.x + r.z > 0 && r.y + r.w > 0;
}

std::vector<TappableControl> UiSystem::Tappables() {
    LayOut();
    std::vector<TappableControl> out;
    for (Widget* w : drawOrder) {
        auto* c = dynamic_cast<Control*>(w);
        if (!c || !c->interactable || !OnScreen(*c)) continue;
        Vec2 middle = c->PixelCenter();
        if (middle.x < 0 || middle.y < 0 || middle.x >= screen.x || middle.y >= screen.y) continue;
        // Leaves out controls whose middle is covered by another widget or turned untouchable,
        // since a tap there would not reach them.
        if (ControlAt(middle) != c) continue;
        out.push_back({c->Name(), c->PixelRect(), &c->GetObject()});
    }
    return out;
}

std::vector<std::string> UiSystem::Texts() {
    LayOut();
    std::vector<std::string> out;
    for (Widget* w : drawOrder) {
        auto* label = dynamic_cast<Label*>(w);
        // Covered labels still count, as nothing here tests what is drawn on top of them.
        if (label && label->layout.alpha > kInvisibleAlpha && w->DrawsSomething() &&
            OnScreen(*label))
            out.push_back(label->text);
    }
    return out;
}

bool UiSystem::DrawsAtOrBelow(const Object& object) {
    LayOut();
    for (Widget* w : drawOrder) {
        if (w->layout.alpha <= kInvisibleAlpha || !w->DrawsSomething() || !OnScreen(*w)) continue;
        // Climbs from each drawn widget towards the root, so a match means the object or something
        // below it draws.
        for (const Object* o = &w->GetObject(); o; o = o->Parent())
            if (o == &object) return true;
    }
    return false;
}

}  // namespace engine
