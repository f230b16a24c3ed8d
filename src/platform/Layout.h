// Places and sizes that the windows and their pictures must agree on: where each window puts
// its picture controls over its background, and which pixel gives its skin colour. The program
// places its controls by these numbers and the build's picture painter paints and checks the
// pictures by the same ones, so the two cannot drift apart. No Qt here: the painter converts.
#pragma once

#include <array>

namespace layout {

struct Size {
  int width;
  int height;
};

struct Point {
  int x;
  int y;
};

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

struct Place {
  const char* file;     // file name in the asset folder, UTF-8
  const char* caption;  // text painted on it, UTF-8 (empty for pictures without text)
  Rect rect;            // position and size within the window's background
};

namespace splash {
inline constexpr Size size{289, 281};
inline constexpr Point createdAt{405, 125};
inline constexpr int barRows = 12;  // covered by the program's progress bar
}  // namespace splash

namespace launcher {
inline constexpr Size size{753, 425};
inline constexpr Size createdSize{230, 203};  // until the skin gives it the picture's size
inline constexpr Point createdAt{332, 104};
inline constexpr Point visibleFrom{380, 50};                     // the picture's figure begins here
inline constexpr Point shownAt{-visibleFrom.x, -visibleFrom.y};  // so the figure is at the screen's corner
inline constexpr Rect button{688, 336, 65, 89};
inline constexpr int menuBelowButton = 20;  // the menu opens this far below the button's top
}  // namespace launcher

namespace menu {
inline constexpr Size size{515, 294};
inline constexpr Point createdAt{539, 76};
inline constexpr Rect closeIcon{432, 16, 33, 33};
inline constexpr Rect minimiseIcon{384, 16, 33, 33};
// From top to bottom.
inline constexpr std::array<Place, 6> items{{
    {"совм.bmp", "Совместимость", {168, 56, 257, 25}},
    {"т_и.bmp", "Тайна имени", {200, 86, 201, 33}},
    {"Биоритмы.bmp", "Биоритмы", {219, 120, 177, 25}},
    {"О_пр.bmp", "О программе", {208, 152, 201, 33}},
    {"Настройки.bmp", "Настройки", {224, 184, 177, 33}},
    {"Выход.bmp", "Выход", {256, 216, 105, 25}},
}};
enum Item { Compatibility, NameMeaning, Biorhythms, About, Settings, Exit };
}  // namespace menu

namespace workspace {
inline constexpr Size size{988, 674};
inline constexpr Point createdAt{299, 334};
inline constexpr Point openedAt{150, 100};       // where the menu opens it
inline constexpr Rect panels{69, 51, 735, 585};  // the three pages, one over the other
inline constexpr Point skinPixel{100, 100};
inline constexpr std::array<Rect, 3> tabs{{{835, 84, 65, 65}, {834, 156, 73, 62}, {834, 224, 81, 73}}};
// Within a page, the same on each: its close and minimise pictures.
inline constexpr Rect pageClose{696, 8, 33, 33};
inline constexpr Rect pageMinimise{656, 8, 33, 33};

// The controls of each page, within the page. A caption is given by its top-left corner: it takes
// the size of its text.
namespace biorhythms {
// Physical, emotional, intellectual, intuitive: each box overlaps the one to its left by a pixel.
inline constexpr std::array<Rect, 4> cycleBoxes{
    {{4, 8, 137, 33}, {140, 8, 177, 33}, {316, 8, 185, 33}, {500, 8, 153, 33}}};
inline constexpr Rect chart{4, 48, 645, 250};
inline constexpr Rect weekdayStrip{1, 1, 643, 248};  // within the chart
inline constexpr Point daysPassed{24, 312};          // «Прошло …» under the chart
inline constexpr Point birthDateCaption{16, 352};
inline constexpr Rect birthDate{16, 376, 121, 32};
inline constexpr Point chosenDayCaption{24, 440};
inline constexpr Rect chosenDay{16, 472, 121, 32};
inline constexpr Rect todayButton{16, 512, 129, 33};
inline constexpr Point spanCaption{116, 424};  // «Отображать» above the span field, «дней» beside it
inline constexpr Point spanUnitCaption{148, 448};
inline constexpr Rect span{144, 472, 57, 34};
inline constexpr Point surnameCaption{256, 376};
inline constexpr Point firstNameCaption{256, 424};
inline constexpr Point patronymicCaption{256, 472};
inline constexpr Rect surname{360, 376, 217, 32};
inline constexpr Rect firstName{360, 424, 217, 32};
inline constexpr Rect patronymic{360, 472, 217, 32};
inline constexpr Point clock{472, 540};
inline constexpr Rect secondBar{653, 45, 20, 535};
inline constexpr Rect minuteBar{677, 45, 20, 535};
inline constexpr Rect hourBar{701, 45, 20, 535};
}  // namespace biorhythms

namespace nameMeaning {
inline constexpr Point surnameCaption{14, 8};
inline constexpr Rect surname{14, 40, 200, 32};
inline constexpr Point firstNameCaption{14, 80};
inline constexpr Rect firstName{14, 112, 200, 32};
// The short meaning: its first line beside the first name, its second below that.
inline constexpr std::array<Point, 2> meaningLines{{{220, 112}, {200, 152}}};
inline constexpr Rect fullTextButton{86, 144, 33, 33};
inline constexpr Point patronymicCaption{14, 184};
inline constexpr Rect patronymic{14, 216, 200, 32};
inline constexpr Point birthDateCaption{230, 8};
inline constexpr Rect birthDate{238, 40, 129, 32};
inline constexpr Point age{384, 40};
inline constexpr Rect fullText{14, 248, 721, 321};  // open; closed, it has no height
}  // namespace nameMeaning

namespace compatibility {
inline constexpr Point yourHeading{224, 16};
// Surname, first name, patronymic and birth date: the captions above the fields.
inline constexpr std::array<Point, 4> yourCaptions{{{56, 48}, {240, 48}, {384, 48}, {512, 48}}};
inline constexpr Rect surname{8, 72, 177, 32};
inline constexpr Rect firstName{192, 72, 153, 32};
inline constexpr Rect patronymic{352, 72, 153, 32};
inline constexpr Rect birthDate{512, 72, 145, 32};
inline constexpr Point partnerHeading{208, 112};
inline constexpr std::array<Point, 4> partnerCaptions{{{56, 152}, {240, 152}, {384, 152}, {512, 152}}};
inline constexpr Rect partnerSurname{8, 184, 177, 32};
inline constexpr Rect partnerFirstName{192, 184, 153, 32};
inline constexpr Rect partnerPatronymic{352, 184, 153, 32};
inline constexpr Rect partnerBirthDate{512, 184, 145, 32};
inline constexpr Rect numerologyButton{16, 224, 33, 33};
inline constexpr Rect fengShuiButton{16, 264, 33, 33};
inline constexpr Rect forecast{56, 264, 625, 265};  // shown; collapsed, it has no height
}  // namespace compatibility
}  // namespace workspace

namespace about {
inline constexpr Size size{743, 893};
inline constexpr Point createdAt{329, 156};
inline constexpr Point openedAt{10, 100};  // where the menu opens it
inline constexpr Point skinPixel{200, 250};
inline constexpr Rect flat{170, 195, 371, 336};  // light area behind the controls
inline constexpr Rect title{184, 209, 239, 29};
inline constexpr Rect credits{184, 240, 200, 100};
inline constexpr Rect panel{408, 240, 121, 281};
inline constexpr Rect closeIcon{488, 208, 33, 33};
inline constexpr Rect minimiseIcon{448, 208, 33, 33};
}  // namespace about

namespace settings {
inline constexpr Size size{820, 459};
inline constexpr Point createdAt{222, 189};  // and where it stays
inline constexpr Point skinPixel{80, 64};
inline constexpr Rect flat{70, 40, 721, 91};
inline constexpr Rect musicOn{80, 64, 185, 25};
inline constexpr Rect musicOff{80, 88, 193, 25};
inline constexpr Rect changeLabel{384, 64, 90, 48};
inline constexpr Rect melody{312, 64, 65, 57};
inline constexpr Rect closeIcon{736, 48, 33, 33};
inline constexpr Rect minimiseIcon{696, 48, 33, 33};
}  // namespace settings

inline constexpr int iconSize = 32;
inline constexpr std::array<int, 6> appIconSizes{16, 32, 48, 64, 128, 256};

}  // namespace layout
