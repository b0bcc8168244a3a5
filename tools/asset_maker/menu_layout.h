#pragma once

#include <QRect>
#include <QString>

#include <array>

// Where the menu window puts its controls, in client coordinates; the background is drawn
// around them. The six words are image buttons cut from the background; their places come from
// the menu window's definition.
namespace MenuLayout {

constexpr QSize WindowSize(690, 450);

struct WordButton
{
    const char *word;
    const char *fileName;
};

constexpr std::array<WordButton, 6> Words{{
    {"FAQ", "word_faq.jpg"},
    {"CLIENT", "word_client.jpg"},
    {"SERVER", "word_server.jpg"},
    {"OTHER 1", "word_other1.jpg"},
    {"OTHER 2", "word_other2.jpg"},
    {"ABOUT", "word_about.jpg"},
}};

// A word as drawn on the background, at the place of its image button.
struct WordPlate
{
    QString word;
    QString fileName;
    QRect place;
};

constexpr QRect ExitLabel(320, 272, 49, 17);
constexpr QRect ForumLinks(96, 168, 158, 112); // seven rows of 16 pixels
constexpr QRect TopicColumn(448, 152, 135, 157);
constexpr QRect Banner(112, 320, 468, 60);
constexpr QRect Credits(264, 424, 170, 14);

} // namespace MenuLayout
