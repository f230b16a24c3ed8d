// What the program asks of the X server directly, past Qt: every X11 call of the program is here.
#pragma once

class QWidget;

namespace tiravel {

// Adds "skip task bar" and "skip pager" to a window's _NET_WM_STATE before it is mapped; Qt keeps
// the states it finds there when it adds its own. Nothing happens on a platform other than X11.
void SkipTaskBar(QWidget* window);

}  // namespace tiravel
