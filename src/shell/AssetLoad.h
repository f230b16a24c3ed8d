// Loading pictures from the asset folder into picture controls. A failure throws AppError with the
// text the error box shows; the control keeps what it showed before.
#pragma once

#include <string_view>

namespace tiravel {

class TImage;

// `literal` is "\bin\<file>"; ".ico" files are icons, everything else bitmaps.
void LoadPicture(TImage* image, std::u16string_view literal);

}  // namespace tiravel
