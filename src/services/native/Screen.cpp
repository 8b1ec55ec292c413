/*
 * Keeps a list of cards and turns each into rectangles, which are drawn, hit by taps or described
 * as JSON. Place works the layout out afresh from the card and the last screen size whenever Draw,
 * Tap or Describe asks, so the three agree. The card list, the host's callbacks, the screen size
 * and the cache of wrapped texts share one lock, and the private helpers expect it to be held
 * already. Host callbacks and the change passed to Update run under that lock, while a card's tap
 * handler runs after it is released.
 */
#include "services/native/Screen.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

namespace opaline {
namespace {

// The game's colours, so that what the services show sits with the game's own screens.
constexpr uint32_t kNavy = 0x14213dff;
constexpr uint32_t kNavyLight = 0x1f305aff;
constexpr uint32_t kYellow = 0xffc21aff;
constexpr uint32_t kYellowLip = 0xc9960fff;
constexpr uint32_t kGreen = 0x2fd37aff;
constexpr uint32_t kGreenLip = 0x1f9d59ff;
constexpr uint32_t kMuted = 0xb8c2d9ff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kShade = 0x000000a0;
constexpr uint32_t kDropShadow = 0x0000004c;
constexpr uint32_t kAsphalt = 0x3a3f4bff;
constexpr uint32_t kTyre = 0x1b1b22ff;

// Everything on the 8-unit grid.
constexpr float kGrid = 8;
constexpr float kCorner = 3 * kGrid;
constexpr float kButtonHeight = 64;  // touch targets are at least 64 units
constexpr float kButtonWidth = 36 * kGrid;
constexpr float kButtonGap = 3 * kGrid;
constexpr float kLip = 6;  // the darker edge under a button's face
constexpr float kPadding = 4 * kGrid;
constexpr float kHeaderHeight = 12 * kGrid;
constexpr float kBandHeight = 3 * kGrid;
constexpr float kChequer = kBandHeight / 2;
constexpr float kShadowDrop = kGrid;
constexpr float kTitleSize = 40;
constexpr float kButtonTextSize = 28;
constexpr float kBodySize = 24;
constexpr float kLineHeight = kBodySize + kGrid;
constexpr float kBadgeSize = 18;
constexpr float kDialogWidth = 80 * kGrid;
constexpr float kAdWindowWidth = 100 * kGrid;
constexpr float kBannerWidth = 640;
constexpr float kBannerHeight = 96;
constexpr float kOverlayWidth = 480;
constexpr float kOverlayLine = 32;
constexpr float kAdTitleSize = 48;
constexpr float kRoadHeight = 14 * kGrid;
constexpr float kCapHeight = 0.36f;        // half a line's cap height, as a share of its size
constexpr float kCharWidthFactor = 0.55f;  // estimate when the host cannot measure
constexpr size_t kKeptWraps = 16;

// A trailing line break adds no line and an empty text gives none, while an empty line in the
// middle is kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The window of a dialog or a full-screen ad: header, band, body lines, a row of buttons.
float WindowHeight(size_t lines) {
    // Must add up what Draw stacks from top to foot, or the text would meet the buttons. Three
    // lines give 96 + 24 + 64 + 96 + 24 + 64 + 6 = 374 units.
    return kHeaderHeight + kBandHeight + 2 * kPadding + static_cast<float>(lines) * kLineHeight +
           kButtonGap + kButtonHeight + kLip;
}

}  // namespace

int Screen::Show(Card card) {
    std::lock_guard guard(lock);
    // Handles count up from 1 and are not handed out again after Remove, so an old handle does not
    // reach a newer card.
    int handle = nextHandle++;
    cards.push_back({handle, std::move(card)});
    return handle;
}

// Does nothing for an unknown handle. The change runs with the lock held, so it must not call back
// into this screen: the mutex is not recursive and the call would deadlock.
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
    // Rectangles and text are the least that drawing needs. With either missing the whole set is
    // emptied, so widths fall back to the estimate while Tap and Describe go on laying cards out.
    canDraw = newDrawing && newDrawing->fill_rect && newDrawing->text;
    drawing = canDraw ? *newDrawing : OpalineHostDrawing{};
    wrapped.clear();  // measured with the old fonts
}

float Screen::TextWidth(float size, const std::string& text) const {
    if (drawing.text_width) return drawing.text_width(drawing.user, size, text.c_str());
    // The size counts bytes, not letters: "Close" at 28 units is taken as 28 * 0.55 * 5 = 77 wide,
    // and a letter of two bytes counts twice.
    return size * kCharWidthFactor * static_cast<float>(text.size());
}

float Screen::TitleWidth(float size, const std::string& text) const {
    if (drawing.title_width) return drawing.title_width(drawing.user, size, text.c_str());
    return TextWidth(size, text);
}

std::vector<std::string> Screen::Wrap(const std::string& text, float size, float width) const {
    // A line breaks at its spaces where it is too wide, so that a long translation stays inside.
    // The card is laid out several times a frame, and measuring is the host's font work: the
    // lines are kept.
    auto key = std::make_tuple(text, size, width);
    if (auto kept = wrapped.find(key); kept != wrapped.end()) return kept->second;
    // The cache is emptied whole once it holds 16 texts. Size and width are part of the key, so a
    // new screen width can bring new entries, and clearing before the insertion keeps the
    // reference below valid.
    if (wrapped.size() >= kKeptWraps) wrapped.clear();
    std::vector<std::string>& out = wrapped[key];
    for (const std::string& line : Lines(text)) {
        std::string current;
        std::stringstream words(line);
        for (std::string word; words >> word;) {
            std::string longer = current;
            if (!longer.empty()) longer += ' ';
            longer += word;
            // A line is cut only when it already holds a word, so a single word wider than the
            // width stays whole on a line of its own instead of leaving an empty line before it.
            if (!current.empty() && TextWidth(size, longer) > width) {
                out.push_back(current);
                current = word;
            } else {
                current = std::move(longer);
            }
        }
        // Pushed even when empty, which keeps a blank line of the body as a gap between
        // paragraphs.
        out.push_back(current);
    }
    return out;
}

float Screen::WindowWidth(const Card& card) const {
    const float wanted = card.kind == CardKind::FullScreenAd ? kAdWindowWidth : kDialogWidth;
    // Leaves at least 16 units on either side: on a 600-unit screen a dialog shrinks from 640 to
    // 568.
    return std::min(wanted, screenWidth - 4 * kGrid);
}

std::vector<std::string> Screen::BodyLines(const Card& card) const {
    return Wrap(card.body, kBodySize, WindowWidth(card) - 2 * kPadding);
}

// Draw, Tap and Describe index layout.buttons by the card's own button numbers, so exactly one
// rectangle is added for each button, in the card's order. The window stays empty for banners and
// overlays.
Screen::Layout Screen::Place(const Card& card) const {
    Layout layout;
    float w = screenWidth, h = screenHeight;
    switch (card.kind) {
        case CardKind::Dialog:
        case CardKind::FullScreenAd: {
            // As tall as its text and its buttons need, so that no empty band splits them.
            float cw = WindowWidth(card);
            float ch = std::min(WindowHeight(BodyLines(card).size()), h - 4 * kGrid);
            layout.window = {(w - cw) / 2, (h - ch) / 2, cw, ch};
            // A dialog's card is just its window, so taps beside it count as the backdrop; an ad's
            // card is the whole screen, so a tap beside its window still reaches its handler.
            layout.card = card.kind == CardKind::Dialog ? layout.window : Rect{0, 0, w, h};
            break;
        }
        case CardKind::Banner: {
            // A width or height of zero picks the default, and the width is cut to the screen. On
            // 1280 units a default banner is 640 wide and starts at x = 320.
            float cw = std::min(card.width > 0 ? card.width : kBannerWidth, w);
            float ch = card.height > 0 ? card.height : kBannerHeight;
            float x = (w - cw) / 2, y = 0;
            if (!card.autoPosition) {
                x += card.offsetX;
                // Any anchor but "top" counts from the bottom. With 720 units of height, "top" and
                // an offsetY of 10 put a 96-unit banner at y = 720 - 96 - 10 = 614.
                y = card.anchor == "top" ? h - ch - card.offsetY : card.offsetY;
            }
            layout.card = {x, y, cw, ch};
            break;
        }
        case CardKind::Overlay: {
            float lines = static_cast<float>(Lines(card.body).size() + card.buttons.size() + 1);
            float ch = std::min(h, lines * kOverlayLine + 2 * kGrid);
            layout.card = {kGrid, h - ch - kGrid, std::min(kOverlayWidth, w - 2 * kGrid), ch};
            break;
        }
    }
    const Rect& c = layout.card;
    const Rect& win = layout.window;
    // The buttons of the row at the foot; the close button has a corner of its own.
    size_t inRow = card.buttons.size();
    if (inRow > 0 && card.buttons.back().id == "close") --inRow;
    // At least 1, so that a card without row buttons does not divide by zero below.
    const float row = static_cast<float>(std::max<size_t>(inRow, 1));
    // Buttons narrow together to share the row: in a 640-unit dialog one button keeps its 288
    // units, while two get (640 - 64 - 24) / 2 = 276 each.
    const float buttonWidth =
        std::min(kButtonWidth, (win.w - 2 * kPadding - (row - 1) * kButtonGap) / row);
    for (size_t i = 0; i < card.buttons.size(); ++i) {
        const CardButton& b = card.buttons[i];
        if (card.kind == CardKind::Overlay) {
            float line = static_cast<float>(Lines(card.body).size() + 1 + i);
            layout.buttons.push_back({c.x + kGrid, c.y + c.h - (line + 1) * kOverlayLine - kGrid,
                                      c.w - 2 * kGrid, kOverlayLine - 2});
        } else if (b.id == "close") {
            // The close button sits in the top right corner, reachable at once, under the band.
            layout.buttons.push_back({c.x + c.w - kButtonHeight - 2 * kGrid,
                                      c.y + c.h - kButtonHeight - 2 * kGrid - kBandHeight,
                                      kButtonHeight, kButtonHeight});
        } else {
            // The row sits at the foot of the window, centred, its faces above their lips.
            float total = row * buttonWidth + (row - 1) * kButtonGap;
            float x0 =
                win.x + (win.w - total) / 2 + static_cast<float>(i) * (buttonWidth + kButtonGap);
            layout.buttons.push_back({x0, win.y + kPadding + kLip, buttonWidth, kButtonHeight});
        }
    }
    return layout;
}

void Screen::Draw(float width, float height) {
    std::lock_guard guard(lock);
    // A size of zero or less keeps the last one. It is stored before the check on drawing, so that
    // Tap and Describe follow the frame's size even when nothing is drawn.
    screenWidth = width > 0 ? width : screenWidth;
    screenHeight = height > 0 ? height : screenHeight;
    if (!canDraw) return;
    auto rect = [&](const Rect& r, uint32_t colour, float corner) {
        drawing.fill_rect(drawing.user, r.x, r.y, r.w, r.h, colour, corner);
    };
    auto text = [&](float x, float y, float size, uint32_t colour, const std::string& t) {
        drawing.text(drawing.user, x, y, size, colour, t.c_str());
    };
    auto title = [&](float x, float y, float size, uint32_t colour, const std::string& t) {
        (drawing.title ? drawing.title : drawing.text)(drawing.user, x, y, size, colour, t.c_str());
    };
    // A line centred across a rectangle, its baseline placed so that it looks centred.
    auto centredTitle = [&](const Rect& r, float size, uint32_t colour, const std::string& t) {
        title(r.x + (r.w - TitleWidth(size, t)) / 2, r.y + r.h / 2 - kCapHeight * size, size,
              colour, t);
    };
    auto chequer = [&](const Rect& r) {
        rect(r, kYellow, 0);
        // Only whole squares are drawn: 640 / 12 gives 53 columns, and the rest stays yellow. The
        // upper row starts at column 0 and the lower at 1, which staggers them.
        const int squares = static_cast<int>(r.w / kChequer);
        for (int row = 0; row < 2; ++row)
            for (int i = row; i < squares; i += 2)
                rect({r.x + static_cast<float>(i) * kChequer,
                      r.y + static_cast<float>(1 - row) * kChequer, kChequer, kChequer},
                     kNavy, 0);
    };
    auto badge = [&](float x, float top) {
        // Marked as an ad, always: a yellow badge.
        Rect b{x, top - kBadgeSize - 2 * kGrid, TextWidth(kBadgeSize, "Ad") + 2 * kGrid,
               kBadgeSize + kGrid};
        rect(b, kYellow, kGrid / 2);
        text(b.x + kGrid, b.y + kGrid / 2 + 2, kBadgeSize, kNavy, "Ad");
        return b;
    };
    // The poster's foot: a stretch of road with a taxi driving along it.
    auto road = [&](float x, float y, float w) {
        rect({x, y, w, kRoadHeight}, kAsphalt, 0);
        rect({x, y + kRoadHeight - kGrid / 2, w, kGrid / 2}, kWhite, 0);
        rect({x, y, w, kGrid / 2}, kWhite, 0);
        for (float d = x + kGrid; d < x + w; d += 11 * kGrid)
            rect({d, y + kRoadHeight / 2 - 3, 6 * kGrid, 6}, kYellow, 0);
        const float tx = x + w * 0.62f, base = y + 3 * kGrid;
        // Each shape covers the ones before it, so the order matters: shadow, cabin, windows and
        // roof sign first, then the body over the cabin's foot, and the wheels last over the body.
        rect({tx - kGrid, base - kGrid / 2, 29 * kGrid, kGrid}, kDropShadow, kGrid / 2);
        rect({tx + 5 * kGrid, base + 7 * kGrid, 16 * kGrid, 6 * kGrid}, kYellow, 2 * kGrid);
        rect({tx + 6.5f * kGrid, base + 8 * kGrid, 6 * kGrid, 4 * kGrid}, kNavy, kGrid / 2);
        rect({tx + 13.5f * kGrid, base + 8 * kGrid, 6 * kGrid, 4 * kGrid}, kNavy, kGrid / 2);
        rect({tx + 10.5f * kGrid, base + 13 * kGrid, 5 * kGrid, 1.5f * kGrid}, kWhite, 4);
        rect({tx, base + 2 * kGrid, 27 * kGrid, 6 * kGrid}, kYellow, 1.5f * kGrid);
        for (float sq = 0; sq < 12; ++sq)
            rect({tx + 2 * kGrid + sq * 2 * kGrid, base + 4.5f * kGrid, kGrid, kGrid}, kNavy, 0);
        rect({tx + 25.5f * kGrid, base + 5.5f * kGrid, 1.5f * kGrid, kGrid}, kWhite, 2);
        for (float wx : {tx + 3 * kGrid, tx + 19 * kGrid}) {
            rect({wx, base, 5 * kGrid, 5 * kGrid}, kTyre, 2.5f * kGrid);
            rect({wx + 1.5f * kGrid, base + 1.5f * kGrid, 2 * kGrid, 2 * kGrid}, kMuted, kGrid);
        }
    };
    for (const Entry& e : cards) {
        const Card& card = e.card;
        Layout layout = Place(card);
        const Rect& c = layout.card;
        if (card.kind == CardKind::Dialog || card.kind == CardKind::FullScreenAd) {
            // The game's own popup: a rounded navy window with a yellow header, the chequer band
            // under it, the lines centred and the buttons on their lips at the foot.
            const Rect& win = layout.window;
            rect(card.kind == CardKind::Dialog ? Rect{0, 0, screenWidth, screenHeight} : c,
                 card.kind == CardKind::Dialog ? kShade : kNavyLight, 0);
            if (card.kind == CardKind::FullScreenAd) {
                chequer({c.x, c.y + c.h - kBandHeight, c.w, kBandHeight});
                chequer({c.x, c.y, c.w, kBandHeight});
                road(c.x, c.y + kBandHeight, c.w);
            }
            rect({win.x, win.y - kShadowDrop, win.w, win.h}, kDropShadow, kCorner);
            rect(win, kNavy, kCorner);
            const float top = win.y + win.h;
            Rect header{win.x, top - kHeaderHeight, win.w, kHeaderHeight};
            rect(header, kYellow, kCorner);
            rect({header.x, header.y, header.w, kCorner}, kYellow, 0);  // square at the band
            centredTitle(header, card.kind == CardKind::Dialog ? kTitleSize : kAdTitleSize, kNavy,
                         card.title);
            chequer({win.x, header.y - kBandHeight, win.w, kBandHeight});
            float y = header.y - kBandHeight - kPadding;
            for (const std::string& line : BodyLines(card)) {
                // y goes down a full line first, then the baseline sits 8 units above the line's
                // foot, which leaves room for descenders.
                y -= kLineHeight;
                text(win.x + (win.w - TextWidth(kBodySize, line)) / 2, y + kGrid, kBodySize,
                     card.kind == CardKind::Dialog ? kMuted : kWhite, line);
            }
            if (card.isAd) badge(c.x + 2 * kGrid, c.y + c.h - kBandHeight);
        } else if (card.kind == CardKind::Overlay) {
            rect(c, kShade, kCorner / 2);
            float y = c.y + c.h - kOverlayLine;
            text(c.x + kGrid, y, kBadgeSize, kYellow, card.title);
            for (const std::string& line : Lines(card.body))
                text(c.x + kGrid, y -= kOverlayLine, kBadgeSize, kWhite, line);
        } else {
            rect(c, kNavy, kCorner / 2);
            if (c.y <= 0) rect({c.x, c.y, c.w, kCorner / 2}, kNavy, 0);  // flat on the edge
            const Rect b = badge(c.x + kGrid, c.y + c.h);
            const float x = b.x + b.w + 2 * kGrid;
            const float mid = c.y + c.h / 2;
            title(x, mid + 4, kBodySize, kYellow, card.title);
            text(x, mid - kBodySize - 2, kBadgeSize, kMuted, card.body);
        }
        for (size_t i = 0; i < card.buttons.size(); ++i) {
            const CardButton& b = card.buttons[i];
            const Rect& r = layout.buttons[i];
            if (card.kind == CardKind::Overlay) {
                rect(r, kNavyLight, 4);
                text(r.x + (r.w - TextWidth(kBadgeSize, b.label)) / 2,
                     r.y + r.h / 2 - kCapHeight * kBadgeSize, kBadgeSize, kWhite, b.label);
                continue;
            }
            const bool round = b.id == "close";
            const float corner = round ? r.h / 2 : kCorner / 2;
            const uint32_t face = b.primary ? kGreen : kYellow;
            // The same shape drawn 6 units lower and then covered by the face, so that only its
            // bottom edge shows.
            rect({r.x, r.y - kLip, r.w, r.h}, b.primary ? kGreenLip : kYellowLip, corner);
            rect(r, face, corner);
            centredTitle(r, kButtonTextSize, kNavy, b.label);
        }
    }
}

bool Screen::Tap(float x, float y) {
    // Copied out under the lock and called after it, so that a handler may remove its own card or
    // show another one without a deadlock.
    std::function<void(const std::string&)> handler;
    std::string button;
    {
        std::lock_guard guard(lock);
        for (size_t c = cards.size(); c-- > 0;) {  // the card on top first
            const Entry& entry = cards[c];
            Layout layout = Place(entry.card);
            bool blocks =
                entry.card.kind == CardKind::Dialog || entry.card.kind == CardKind::FullScreenAd;
            // A banner or an overlay lets a tap beside it fall through to the cards below; a
            // dialog or an ad ends the search wherever the tap lands.
            if (!blocks && !layout.card.Contains(x, y)) continue;
            for (size_t i = 0; i < layout.buttons.size(); ++i)
                if (layout.buttons[i].Contains(x, y)) button = entry.card.buttons[i].id;
            // The tap is reported as taken without calling the handler, and lower cards do not see
            // it. A 640 by 374 dialog on a 1280 by 720 screen spans x from 320 to 960, so a tap at
            // x = 100 ends here.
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
    // Indexed by the number of the CardKind, so the names must keep the order of that enum.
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
