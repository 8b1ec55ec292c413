#pragma once
/// The episode menu: the template "MenusNew/EpisodeMenu" and its popups.

#include <array>
#include <vector>

#include "engine/scene/Object.h"

class CarouselEventListenerNew;

namespace engine {
class Canvas;
class Label;
class Widget;
}  // namespace engine

namespace content {

void RegisterEpisodeMenu();

/// An episode's card on a carousel: its world, its name, its progress or its price, and a lock
/// over the world. The card is a button named "Episode1" to "Episode3".
struct EpisodeCard {
    engine::Ref<engine::Object> root, lock;
    engine::Ref<engine::Label> name, spotWord, completed, price, hint;
    engine::Ref<engine::Widget> spots, coins;
};
/// Card 0, 1 or 2 (episodes 1 to 3), built on the carousel; it keeps its size by how far it
/// stands from the front.
EpisodeCard BuildEpisodeCard(engine::Object& carousel, int card);
/// Gives the carousel its three cards and their locks.
void SetCarouselCards(CarouselEventListenerNew& carousel, const std::array<EpisodeCard, 3>& cards);
/// The x of slot 0 (the front), 1 (right) and 2 (left) on the carousel.
float EpisodeSlotX(int slot);
/// The episode menu's popups, built hidden on the menu scene's popup canvas.
std::vector<engine::Ref<engine::Object>> BuildEpisodePopups(engine::Canvas& canvas);

}  // namespace content
