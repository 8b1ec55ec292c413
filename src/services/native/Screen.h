#pragma once
/// What the library puts in front of the game: the consent dialog, the banner, full-screen ads
/// and the debug overlay, laid out on the host's screen, drawn through the host's callbacks and
/// hit by its taps. Thread-safe; a card's tap handler runs on the thread that passed the tap,
/// outside the screen's lock.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "services/native/OpalineHost.h"

namespace opaline {

enum class CardKind { Dialog, Banner, FullScreenAd, Overlay };

struct CardButton {
    std::string id{};
    std::string label{};
    bool primary = false;
};

struct Card {
    CardKind kind = CardKind::Dialog;
    std::string title{};
    std::string body{};  // lines separated by '\n'
    bool isAd = false;
    std::vector<CardButton> buttons{};
    // Banner placement: auto keeps the bottom centre; else the anchor ("top" or "bottom") with
    // offsets from it.
    float width = 0;
    float height = 0;
    bool autoPosition = true;
    std::string anchor{};
    float offsetX = 0;
    float offsetY = 0;
    /// Called with the id of the tapped button, or "" for a tap elsewhere on the card.
    std::function<void(const std::string& button)> onTap{};
};

class Screen {
public:
    /// Puts the card on screen and returns its handle.
    int Show(Card card);
    void Update(int handle, const std::function<void(Card&)>& change);
    void Remove(int handle);
    bool Showing(int handle) const;

    void SetDrawing(const OpalineHostDrawing* drawing);
    void Draw(float width, float height);
    bool Tap(float x, float y);
    std::string Describe() const;

private:
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
        bool Contains(float px, float py) const {
            return px >= x && px <= x + w && py >= y && py <= y + h;
        }
    };
    struct Layout {
        Rect card;
        Rect window;  // a dialog's or a full-screen ad's window
        std::vector<Rect> buttons;
    };
    struct Entry {
        int handle;
        Card card;
    };
    Layout Place(const Card& card) const;
    float TextWidth(float size, const std::string& text) const;
    float TitleWidth(float size, const std::string& text) const;
    /// The text's lines, broken at spaces where one would be wider than `width`.
    std::vector<std::string> Wrap(const std::string& text, float size, float width) const;
    float WindowWidth(const Card& card) const;
    std::vector<std::string> BodyLines(const Card& card) const;

    mutable std::mutex lock;
    // Texts already broken into lines, by text, size and width.
    mutable std::map<std::tuple<std::string, float, float>, std::vector<std::string>> wrapped;
    std::vector<Entry> cards;  // drawn in order, so later cards are on top
    OpalineHostDrawing drawing{};
    bool canDraw = false;
    float screenWidth = 1280;
    float screenHeight = 720;
    int nextHandle = 1;
};

}  // namespace opaline
