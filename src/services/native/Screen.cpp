#include "services/native/Screen.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

namespace opaline {
namespace {

constexpr uint32_t kNavy = 0x14213dff;
constexpr uint32_t kNavyLight = 0x1f305aff;
constexpr uint32_t kYellow = 0xffc21aff;
constexpr uint32_t kGreen = 0x2fd37aff;
constexpr uint32_t kMuted = 0xb8c2d9ff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kShade = 0x000000a0;

constexpr float kGrid = 8;
constexpr float kCorner = 16;
constexpr float kButtonHeight = 64;  // touch targets are at least 64 units
constexpr float kButtonWidth = 200;
constexpr float kTitleSize = 32;
constexpr float kBodySize = 22;
constexpr float kBadgeSize = 18;
constexpr float kDialogWidth = 640;
constexpr float kDialogHeight = 360;
constexpr float kBannerWidth = 640;
constexpr float kBannerHeight = 96;
constexpr float kOverlayWidth = 480;
constexpr float kOverlayLine = 32;
constexpr float kAdTitleSize = 48;
constexpr float kChequer = 24;             // one square of the chequer band of a full-screen ad
constexpr float kCharWidthFactor = 0.55f;  // estimate when the host cannot measure

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

int Screen::Show(Card card) {
    std::lock_guard guard(lock);
    int handle = nextHandle++;
    cards.push_back({handle, std::move(card)});
    return handle;
}

void Screen::Update(int handle, const std::function<void(Card&)>& change) {
    std::lock_guard guard(lock);
    for (Entry& e : cards)
        if (e.handle == handle) change(e.card);
}

void Screen::Remove(int handle) {
    std::lock_guard guard(lock);
    std::erase_if(cards, [handle](const Entry& e) { return e.handle == handle; });
}

bool Screen::Showing(int handle) const {
    std::lock_guard guard(lock);
    return std::any_of(cards.begin(), cards.end(),
                       [handle](const Entry& e) { return e.handle == handle; });
}

void Screen::SetDrawing(const OpalineHostDrawing* newDrawing) {
    std::lock_guard guard(lock);
    canDraw = newDrawing && newDrawing->fill_rect && newDrawing->text;
    drawing = canDraw ? *newDrawing : OpalineHostDrawing{};
}

float Screen::TextWidth(float size, const std::string& text) const {
    if (drawing.text_width) return drawing.text_width(drawing.user, size, text.c_str());
    return size * kCharWidthFactor * static_cast<float>(text.size());
}

Screen::Layout Screen::Place(const Card& card) const {
    Layout layout;
    float w = screenWidth, h = screenHeight;
    switch (card.kind) {
        case CardKind::Dialog: {
            // As tall as its text and its buttons need, so that no empty band splits them.
            const float lines = static_cast<float>(Lines(card.body).size());
            const float needed = 26 * kGrid + lines * (kBodySize + kGrid);
            float cw = std::min(kDialogWidth, w - 4 * kGrid),
                  ch = std::min({kDialogHeight, needed, h - 4 * kGrid});
            layout.card = {(w - cw) / 2, (h - ch) / 2, cw, ch};
            break;
        }
        case CardKind::Banner: {
            float cw = std::min(card.width > 0 ? card.width : kBannerWidth, w);
            float ch = card.height > 0 ? card.height : kBannerHeight;
            float x = (w - cw) / 2, y = 0;
            if (!card.autoPosition) {
                x += card.offsetX;
                y = card.anchor == "top" ? h - ch - card.offsetY : card.offsetY;
            }
            layout.card = {x, y, cw, ch};
            break;
        }
        case CardKind::FullScreenAd: layout.card = {0, 0, w, h}; break;
        case CardKind::Overlay: {
            float lines = static_cast<float>(Lines(card.body).size() + card.buttons.size() + 1);
            float ch = std::min(h, lines * kOverlayLine + 2 * kGrid);
            layout.card = {kGrid, h - ch - kGrid, std::min(kOverlayWidth, w - 2 * kGrid), ch};
            break;
        }
    }
    const Rect& c = layout.card;
    for (size_t i = 0; i < card.buttons.size(); ++i) {
        const CardButton& b = card.buttons[i];
        if (card.kind == CardKind::Overlay) {
            float row = static_cast<float>(Lines(card.body).size() + 1 + i);
            layout.buttons.push_back({c.x + kGrid, c.y + c.h - (row + 1) * kOverlayLine - kGrid,
                                      c.w - 2 * kGrid, kOverlayLine - 2});
        } else if (b.id == "close") {
            // The close button sits in the top right corner, reachable at once.
            layout.buttons.push_back({c.x + c.w - kButtonHeight - 2 * kGrid,
                                      c.y + c.h - kButtonHeight - 2 * kGrid, kButtonHeight,
                                      kButtonHeight});
        } else {
            size_t row = card.buttons.size() - (card.buttons.back().id == "close" ? 1 : 0);
            float total =
                static_cast<float>(row) * kButtonWidth + static_cast<float>(row - 1) * 3 * kGrid;
            float x0 = c.x + (c.w - total) / 2 + static_cast<float>(i) * (kButtonWidth + 3 * kGrid);
            layout.buttons.push_back({x0, c.y + 3 * kGrid, kButtonWidth, kButtonHeight});
        }
    }
    return layout;
}

void Screen::Draw(float width, float height) {
    std::lock_guard guard(lock);
    screenWidth = width > 0 ? width : screenWidth;
    screenHeight = height > 0 ? height : screenHeight;
    if (!canDraw) return;
    auto rect = [&](const Rect& r, uint32_t colour, float corner) {
        drawing.fill_rect(drawing.user, r.x, r.y, r.w, r.h, colour, corner);
    };
    auto text = [&](float x, float y, float size, uint32_t colour, const std::string& t) {
        drawing.text(drawing.user, x, y, size, colour, t.c_str());
    };
    for (const Entry& e : cards) {
        const Card& card = e.card;
        Layout layout = Place(card);
        const Rect& c = layout.card;
        if (card.kind == CardKind::Dialog) rect({0, 0, screenWidth, screenHeight}, kShade, 0);
        rect(c, card.kind == CardKind::Overlay ? kShade : kNavy,
             card.kind == CardKind::FullScreenAd ? 0 : kCorner);
        float top = c.y + c.h;
        float x = c.x + 3 * kGrid;
        if (card.isAd) {
            // Marked as an ad, always: a yellow badge at the top left.
            Rect badge{c.x + kGrid, top - kBadgeSize - 2 * kGrid,
                       TextWidth(kBadgeSize, "Ad") + 2 * kGrid, kBadgeSize + kGrid};
            rect(badge, kYellow, kGrid / 2);
            text(badge.x + kGrid, badge.y + kGrid / 2 + 2, kBadgeSize, kNavy, "Ad");
            if (card.kind == CardKind::Banner) x = badge.x + badge.w + 2 * kGrid;
        }
        if (card.kind == CardKind::Overlay) {
            float y = top - kOverlayLine;
            text(c.x + kGrid, y, kBadgeSize, kYellow, card.title);
            for (const std::string& line : Lines(card.body))
                text(c.x + kGrid, y -= kOverlayLine, kBadgeSize, kWhite, line);
        } else if (card.kind == CardKind::Banner) {
            float mid = c.y + c.h / 2;
            text(x, mid + 4, kBodySize, kYellow, card.title);
            text(x, mid - kBodySize - 2, kBadgeSize, kMuted, card.body);
        } else if (card.kind == CardKind::FullScreenAd) {
            // A poster: the chequer band across the middle, the title and its lines centred
            // above it with a yellow rule between them.
            const float band = c.y + c.h * 0.34f;
            int squares = static_cast<int>(c.w / kChequer) + 1;
            for (int i = 0; i < squares; ++i)
                for (int row = 0; row < 2; ++row)
                    rect({c.x + static_cast<float>(i) * kChequer,
                          band + static_cast<float>(row) * kChequer, kChequer, kChequer},
                         (i + row) % 2 ? kYellow : kNavyLight, 0);
            auto centred = [&](float y, float size, uint32_t colour, const std::string& line) {
                text(c.x + (c.w - TextWidth(size, line)) / 2, y, size, colour, line);
            };
            float y = c.y + c.h * 0.66f;
            centred(y, kAdTitleSize, kYellow, card.title);
            y -= 3 * kGrid;
            rect({c.x + c.w / 2 - 6 * kGrid, y, 12 * kGrid, kGrid / 2}, kYellow, 0);
            for (const std::string& line : Lines(card.body)) {
                y -= kBodySize + 2 * kGrid;
                centred(y, kBodySize, kWhite, line);
            }
        } else {
            float y = top - (card.isAd ? 10 : 6) * kGrid;
            text(x, y, kTitleSize, kYellow, card.title);
            y -= kTitleSize;
            for (const std::string& line : Lines(card.body)) {
                y -= kBodySize + kGrid;
                text(x, y, kBodySize, kWhite, line);
            }
        }
        for (size_t i = 0; i < card.buttons.size(); ++i) {
            const CardButton& b = card.buttons[i];
            const Rect& r = layout.buttons[i];
            uint32_t fill =
                card.kind == CardKind::Overlay ? kNavyLight : (b.primary ? kGreen : kNavyLight);
            rect(r, fill, card.kind == CardKind::Overlay ? 4 : kCorner);
            float size = card.kind == CardKind::Overlay ? kBadgeSize : kBodySize;
            float tw = TextWidth(size, b.label);
            text(r.x + (r.w - tw) / 2, r.y + (r.h - size) / 2 + 4, size, b.primary ? kNavy : kWhite,
                 b.label);
        }
    }
}

bool Screen::Tap(float x, float y) {
    std::function<void(const std::string&)> handler;
    std::string button;
    {
        std::lock_guard guard(lock);
        for (size_t c = cards.size(); c-- > 0;) {  // the card on top first
            const Entry& entry = cards[c];
            Layout layout = Place(entry.card);
            bool blocks =
                entry.card.kind == CardKind::Dialog || entry.card.kind == CardKind::FullScreenAd;
            if (!blocks && !layout.card.Contains(x, y)) continue;
            for (size_t i = 0; i < layout.buttons.size(); ++i)
                if (layout.buttons[i].Contains(x, y)) button = entry.card.buttons[i].id;
            if (button.empty() && !layout.card.Contains(x, y)) return true;  // the backdrop
            handler = entry.card.onTap;
            break;
        }
        if (!handler) return false;
    }
    handler(button);
    return true;
}

std::string Screen::Describe() const {
    static constexpr const char* kKinds[] = {"dialog", "banner", "fullscreen", "overlay"};
    std::lock_guard guard(lock);
    nlohmann::json out = nlohmann::json::array();
    auto rect = [](const Rect& r) { return nlohmann::json::array({r.x, r.y, r.w, r.h}); };
    for (const Entry& e : cards) {
        Layout layout = Place(e.card);
        nlohmann::json buttons = nlohmann::json::array();
        for (size_t i = 0; i < e.card.buttons.size(); ++i)
            buttons.push_back({{"id", e.card.buttons[i].id},
                               {"label", e.card.buttons[i].label},
                               {"rect", rect(layout.buttons[i])}});
        out.push_back({{"kind", kKinds[static_cast<int>(e.card.kind)]},
                       {"title", e.card.title},
                       {"body", e.card.body},
                       {"ad", e.card.isAd},
                       {"rect", rect(layout.card)},
                       {"buttons", buttons}});
    }
    return out.dump();
}

}  // namespace opaline
