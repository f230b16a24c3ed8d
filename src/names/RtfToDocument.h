// Shows a read RTF document in a rich text view's document.
#pragma once

#include "names/RtfReader.h"

class QTextDocument;

namespace tiravel {

void FillTextDocument(QTextDocument* document, const RtfDocument& rtf);

}  // namespace tiravel
