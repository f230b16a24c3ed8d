#include "shell/GreetingScroll.h"

namespace tiravel {

int NextGreetingTop(int top, int labelHeight, int panelHeight) {
  --top;
  if (top + labelHeight == 0) top = panelHeight;
  return top;
}

}  // namespace tiravel
