#include "platform/AppTitle.h"

#include "platform/Cp1251.h"

namespace tiravel {

std::u16string ApplicationTitleFromFileName(std::u16string_view fileName) {
  std::u16string title(fileName.substr(0, fileName.find(u'.')));
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = FoldCase(title[i]);
  return title;
}

}  // namespace tiravel
