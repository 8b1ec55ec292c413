/*
 * Runs Dear ImGui in a context of its own and turns its output into the engine's 2D draw list.
 * BeginFrame feeds in the input and opens a frame, the static calls add widgets to it, and
 * EndFrame converts the resulting triangles into `last`, which BuildDrawList appends to the
 * caller's list. ImGui works in pixels with y running down, while the engine's run up, so
 * positions are flipped against the screen height on the way in and out. The static calls act on
 * the current ImGui context, which BeginFrame sets.
 */
#include "engine/ui/Immediate.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatch.h"

namespace engine {

namespace {

// The one constructed last; a destructor clears it only while it still points at the object being
// destroyed.
Immediate* current = nullptr;

constexpr float kFontSize = 20;  // canvas units

// The keys the immediate screens edit text with, as SDL names them.
constexpr std::pair<ImGuiKey_, std::string_view> kKeys[] = {
    {ImGuiKey_Backspace, "Backspace"}, {ImGuiKey_Enter, "Return"},  {ImGuiKey_LeftArrow, "Left"},
    {ImGuiKey_RightArrow, "Right"},    {ImGuiKey_Delete, "Delete"}, {ImGuiKey_Tab, "Tab"},
};

// ImGui takes zero-terminated strings here, which a string_view need not be.
std::string Str(std::string_view s) {
    return std::string(s);
}

}  // namespace

Immediate::Immediate(Input& in) : input(in) {
    current = this;
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context));
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is written beside the game
    io.LogFilename = nullptr;
    // ImGui's key codes are simply indices into kKeys, so BeginFrame must fill KeysDown in the
    // same order.
    for (size_t i = 0; i < std::size(kKeys); ++i) io.KeyMap[kKeys[i].first] = int(i);
    ImGui::StyleColorsDark();
    // With no earlier context, the new one stays current.
    if (previous) ImGui::SetCurrentContext(previous);
}

Immediate::~Immediate() {
    if (inFrame) {
        ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context));
        ImGui::EndFrame();
    }
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context));
    if (current == this) current = nullptr;
}

Immediate& Immediate::Instance() {
    if (!current) throw RefFault("no immediate-mode screens");
    return *current;
}

bool Immediate::Exists() {
    return current != nullptr;
}

// Rebuilds the atlas for a new scale, so that glyphs are rasterised at the size they are shown: 20
// units at 1.5 pixels per unit make a 30 pixel font. This object's context must be current and no
// frame open, since fonts and style are replaced.
void Immediate::BuildFont(float ppu) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    std::string file = FontFile(kBodyFont, FontWeight::Medium);
    if (file.empty() || !io.Fonts->AddFontFromFileTTF(file.c_str(), kFontSize * ppu))
        io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    fontImage = std::make_shared<Image>();
    fontImage->width = w;
    fontImage->height = h;
    fontImage->rgba.resize(size_t(w) * h * 4);
    // White glyphs with coverage in alpha: premultiplied, every channel is the alpha.
    for (size_t i = 0; i < size_t(w) * h; ++i)
        for (int c = 0; c < 4; ++c) fontImage->rgba[i * 4 + c] = pixels[i * 4 + 3];
    // The image's address serves as the texture id; EndFrame compares against it to recognise
    // draws that use the atlas.
    io.Fonts->SetTexID(fontImage.get());
    io.Fonts->ClearTexData();
    // ScaleAllSizes multiplies the sizes already there, so the style starts afresh; otherwise a
    // second change of scale would compound with the first.
    ImGui::GetStyle() = ImGuiStyle();
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(ppu);
    fontScale = ppu;
}

void Immediate::BeginFrame() {
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context));
    // A frame that never reached EndFrame is closed undrawn, because NewFrame may not follow an
    // open one.
    if (inFrame) ImGui::EndFrame();
    float ppu = screen.y / kCanvasHeight;
    // Comes before NewFrame, after which the atlas must not change. fontScale starts at 0, so the
    // first frame builds the font.
    if (ppu != fontScale) BuildFont(ppu);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(screen.x, screen.y);
    io.DeltaTime = kFrameSeconds;
    // The first finger (or the pointer) is the immediate screens' mouse; their y runs down.
    const Touch* finger = input.Touches().empty() ? nullptr : &input.Touches().front();
    Vec2 at = finger ? finger->position : input.MousePosition();
    io.MousePos = ImVec2(at.x, screen.y - at.y);
    // A finger in its last phase counts as up while its position is still passed on, so ImGui sees
    // the release where the finger lifted.
    io.MouseDown[0] =
        finger && finger->phase != TouchPhase::Ended && finger->phase != TouchPhase::Cancelled;
    for (size_t i = 0; i < std::size(kKeys); ++i) io.KeysDown[i] = input.Key(kKeys[i].second);
    if (!input.Text().empty()) io.AddInputCharactersUTF8(input.Text().c_str());
    ImGui::NewFrame();
    inFrame = true;
}

void Immediate::EndFrame() {
    if (!inFrame) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context));
    ImGui::Render();
    inFrame = false;
    last.Clear();
    UiBatch batch(last, fontScale);
    const ImDrawData* data = ImGui::GetDrawData();
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        vertices.clear();
        for (const ImDrawVert& v : list->VtxBuffer) {
            ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
            vertices.push_back({Vec2(v.pos.x, screen.y - v.pos.y), Vec2(v.uv.x, v.uv.y),
                                PackColor(Color(c.x, c.y, c.z, c.w))});
        }
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            ImVec4 r = cmd.ClipRect;
            // ClipRect is left, top, right, bottom with y down; the batch gets the lower left
            // corner and a size. On a screen 720 high, (10, 20, 110, 70) becomes (10, 650, 100,
            // 50).
            batch.SetClip(Vec4(r.x, screen.y - r.w, r.z - r.x, r.w - r.y));
            indices.clear();
            // A command's indices count from its VtxOffset; adding that makes them index the whole
            // of `vertices`.
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                indices.push_back(list->IdxBuffer[int(cmd.IdxOffset + i)] + cmd.VtxOffset);
            std::shared_ptr<const Image> image =
                cmd.TextureId == fontImage.get() ? fontImage : nullptr;
            batch.Triangles(image, vertices.data(), vertices.size(), indices.data(),
                            indices.size());
        }
    }
}

void Immediate::BuildDrawList(DrawList2D& list) const {
    // Each command's indices move by the vertices already in the list.
    uint32_t base = uint32_t(list.vertices.size());
    uint32_t firstIndex = uint32_t(list.indices.size());
    list.vertices.insert(list.vertices.end(), last.vertices.begin(), last.vertices.end());
    for (uint32_t i : last.indices) list.indices.push_back(base + i);
    for (DrawCommand2D command : last.commands) {
        command.firstIndex += firstIndex;
        list.commands.push_back(command);
    }
}

// Answers from what ImGui worked out in its latest NewFrame, and puts back the context that was
// current.
bool Immediate::WantsPointer() const {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context));
    bool wants = ImGui::GetIO().WantCaptureMouse;
    ImGui::SetCurrentContext(previous);
    return wants;
}

// Walks the window list instead of asking WantCaptureMouse, so it can answer for any pixel and not
// just the one under ImGui's mouse.
bool Immediate::Covers(Vec2 pixel) const {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    auto* own = static_cast<ImGuiContext*>(context);
    ImVec2 at(pixel.x, screen.y - pixel.y);
    bool covered = false;
    for (ImGuiWindow* window : own->Windows)
        if (window->WasActive && !window->Hidden && window->Rect().Contains(at)) covered = true;
    ImGui::SetCurrentContext(previous);
    return covered;
}

// Position and size count only the first time a title is seen; after that the window stays where
// the player has put it. The title is also the window's identity, so text that changes in it would
// open another window.
bool Immediate::Begin(std::string_view title, Vec2 position, Vec2 size) {
    float ppu = Instance().fontScale;
    ImGui::SetNextWindowPos(ImVec2(position.x * ppu, position.y * ppu), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(size.x * ppu, size.y * ppu), ImGuiCond_FirstUseEver);
    return ImGui::Begin(Str(title).c_str());
}

void Immediate::End() {
    ImGui::End();
}

void Immediate::Text(std::string_view text) {
    // The range form needs no terminator and prints a % as it stands.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool Immediate::Button(std::string_view label) {
    return ImGui::Button(Str(label).c_str());
}

bool Immediate::Button(std::string_view label, Vec2 size, bool enabled) {
    const float ppu = Instance().fontScale;
    ImGui::BeginDisabled(!enabled);
    // ImGui measures a negative width from the right edge, so -FLT_MIN fills the row, where 0
    // would fit the button to its label.
    bool pressed = ImGui::Button(Str(label).c_str(),
                                 ImVec2(size.x > 0 ? size.x * ppu : -FLT_MIN, size.y * ppu));
    ImGui::EndDisabled();
    return pressed && enabled;
}

// Takes the gaps between rows off first, then shares out the rest. With 320 pixels left, 4 rows, a
// spacing of 8 and 2 pixels per unit: (320 - 24) / 4 / 2 = 37 units. Gives 0 when the gaps alone
// use up the space.
float Immediate::RowHeight(int rows) {
    const float ppu = Instance().fontScale;
    if (rows < 1 || ppu <= 0) return 0;
    const float gaps = ImGui::GetStyle().ItemSpacing.y * static_cast<float>(rows - 1);
    return std::max(0.0f, (ImGui::GetContentRegionAvail().y - gaps) / static_cast<float>(rows)) /
           ppu;
}

void Immediate::BeginScrollView(std::string_view id, Vec2 position, Vec2 size, Vec2& scroll) {
    // fontScale is 0 until the first BeginFrame, and the scroll offsets are divided by this.
    const float ppu = std::max(Instance().fontScale, 1e-3f);
    constexpr ImGuiWindowFlags kFrameless =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    // Set without a condition, so unlike Begin's windows the view follows the caller's position
    // and size on each call.
    ImGui::SetNextWindowPos(ImVec2(position.x * ppu, position.y * ppu));
    ImGui::SetNextWindowSize(ImVec2(size.x * ppu, size.y * ppu));
    ImGui::Begin(Str(id).c_str(), nullptr, kFrameless);
    // What was written back last frame is kept beside the view: a value that differs from it is
    // the caller's and moves the view; otherwise the view's own scrolling (the wheel) stands.
    ImGuiStorage* kept = ImGui::GetStateStorage();
    const ImGuiID keptX = ImGui::GetID("##scroll-x"), keptY = ImGui::GetID("##scroll-y");
    // Say 40 was kept and the wheel has moved the view to 60: a caller still passing 40 gets 60
    // back, while one passing 0 sends the view to the start. An entry not yet stored reads as 0,
    // so a nonzero first value opens the view there.
    if (scroll.x != kept->GetFloat(keptX, 0))
        ImGui::SetScrollX(scroll.x * ppu);
    else
        scroll.x = ImGui::GetScrollX() / ppu;
    if (scroll.y != kept->GetFloat(keptY, 0))
        ImGui::SetScrollY(scroll.y * ppu);
    else
        scroll.y = ImGui::GetScrollY() / ppu;
    kept->SetFloat(keptX, scroll.x);
    kept->SetFloat(keptY, scroll.y);
}

void Immediate::EndScrollView() {
    ImGui::End();
}

void Immediate::Space(float height) {
    ImGui::Dummy(ImVec2(0, height * Instance().fontScale));
}

bool Immediate::Slider(std::string_view label, float& value, float min, float max) {
    return ImGui::SliderFloat(Str(label).c_str(), &value, min, max);
}

bool Immediate::Checkbox(std::string_view label, bool& value) {
    return ImGui::Checkbox(Str(label).c_str(), &value);
}

}  // namespace engine
