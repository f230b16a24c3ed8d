// The greeting's scroll in the about window.
#pragma once

namespace tiravel {

// One pixel up per step; once the label has left the panel at its top edge it re-enters just
// below the panel's bottom edge.
int NextGreetingTop(int top, int labelHeight, int panelHeight);

}  // namespace tiravel
