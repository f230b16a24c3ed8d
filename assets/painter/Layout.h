// Places and sizes the program relies on: where each window draws its controls over its
// background picture, and which pixel gives its skin colour. The painters and the checks
// read them from here, so a picture and the program cannot drift apart unnoticed.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace layout {

struct Place {
    const char *file;     // file name in the asset folder, UTF-8
    const char *caption;  // text painted on it, UTF-8 (empty for pictures without text)
    QRect rect;           // position and size within the window's background
};

namespace splash {
inline constexpr QSize size{289, 281};
inline constexpr int barRows = 12;  // covered by the program's progress bar
}  // namespace splash

namespace launcher {
inline constexpr QSize size{753, 425};
inline constexpr QPoint visibleFrom{380, 50};  // the window stands at (-380, -50)
inline constexpr QRect button{688, 336, 65, 89};
}  // namespace launcher

namespace menu {
inline constexpr QSize size{515, 294};
inline constexpr QRect closeIcon{432, 16, 33, 33};
inline constexpr QRect minimiseIcon{384, 16, 33, 33};
inline constexpr std::array<Place, 6> items{{
    {"совм.bmp", "Совместимость", {168, 56, 257, 25}},
    {"т_и.bmp", "Тайна имени", {200, 86, 201, 33}},
    {"Биоритмы.bmp", "Биоритмы", {219, 120, 177, 25}},
    {"О_пр.bmp", "О программе", {208, 152, 201, 33}},
    {"Настройки.bmp", "Настройки", {224, 184, 177, 33}},
    {"Выход.bmp", "Выход", {256, 216, 105, 25}},
}};
}  // namespace menu

namespace workspace {
inline constexpr QSize size{988, 674};
inline constexpr QRect panels{69, 51, 735, 585};
inline constexpr QPoint skinPixel{100, 100};
inline constexpr std::array<QRect, 3> tabs{{{835, 84, 65, 65}, {834, 156, 73, 62}, {834, 224, 81, 73}}};
// Page controls that show pictures, in window coordinates (panel origin + their place).
inline constexpr QRect pageClose{69 + 696, 51 + 8, 33, 33};
inline constexpr QRect pageMinimise{69 + 656, 51 + 8, 33, 33};
inline constexpr QSize todayButton{129, 33};
}  // namespace workspace

namespace about {
inline constexpr QSize size{743, 893};
inline constexpr QPoint skinPixel{200, 250};
inline constexpr QRect flat{170, 195, 371, 336};  // light area behind the controls
inline constexpr QRect title{184, 209, 239, 29};
inline constexpr QRect credits{184, 240, 200, 100};
inline constexpr QRect panel{408, 240, 121, 281};
inline constexpr QRect closeIcon{488, 208, 33, 33};
inline constexpr QRect minimiseIcon{448, 208, 33, 33};
}  // namespace about

namespace settings {
inline constexpr QSize size{820, 459};
inline constexpr QPoint skinPixel{80, 64};
inline constexpr QRect flat{70, 40, 721, 91};
inline constexpr QRect musicOn{80, 64, 185, 25};
inline constexpr QRect musicOff{80, 88, 193, 25};
inline constexpr QRect changeLabel{384, 64, 90, 48};
inline constexpr QRect melody{312, 64, 65, 57};
inline constexpr QRect closeIcon{736, 48, 33, 33};
inline constexpr QRect minimiseIcon{696, 48, 33, 33};
}  // namespace settings

inline constexpr int iconSize = 32;
inline constexpr std::array<int, 6> appIconSizes{16, 32, 48, 64, 128, 256};

}  // namespace layout
