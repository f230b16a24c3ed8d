// Shows arbitrary bytes read as RTF in a text document, as the name's full text is shown, and
// lays the document out. The document holds exactly the reader's text: the long stretches that
// are cut into blocks of their own lose and repeat nothing, and only those cuts and the
// paragraphs add breaks.
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "names/RtfReader.h"
#include "names/RtfToDocument.h"

namespace {

// Characters a text document takes as the end of a block when they are inserted.
bool EndsBlock(char16_t c) { return c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1; }

// The text without its breaks: the blocks' ends, and line breaks, which the document keeps as
// line separators.
QString WithoutBreaks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (!EndsBlock(c.unicode()) && c != u'\n' && c != QChar::LineSeparator) out.append(c);
  }
  return out;
}

// The application a document needs for its fonts, on the offscreen platform: made for the first
// input and closed at exit, which also lets go of the font configuration.
void OffscreenApplication() {
  static const bool offscreen = qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  static int argc = 1;
  static char name[] = "fuzz_rtf_document";
  static char* argv[] = {name, nullptr};
  static const QGuiApplication app(argc, argv);
  (void)offscreen;
}

}  // namespace

// Qt's fontconfig font engine drops the fallback patterns it asked fontconfig for without
// destroying them; the leak is the system libraries', not the document's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OffscreenApplication();

  const tiravel::RtfDocument rtf = tiravel::ParseRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  QString text;
  qsizetype runs = 0;
  for (const tiravel::RtfParagraph& paragraph : rtf.paragraphs) {
    for (const tiravel::RtfRun& run : paragraph.runs) {
      text += QString::fromStdU16String(run.text);
      ++runs;
    }
  }
  const qsizetype breaks = std::count_if(text.cbegin(), text.cend(), [](QChar c) { return EndsBlock(c.unicode()); });
  QTextDocument document;
  tiravel::FillTextDocument(&document, rtf);
  document.setTextWidth(400);
  document.size();  // lays it out, as the view does

  const QString shown = document.toRawText();
  if (WithoutBreaks(shown) != WithoutBreaks(text)) std::abort();
  // One block for each paragraph, one more for each block's end in the reader's text, and one for
  // each cut: at most one for every 64 runs and one for every 4096 characters without a break.
  const qsizetype paragraphs = static_cast<qsizetype>(rtf.paragraphs.size());
  const qsizetype mostBlocks = std::max<qsizetype>(paragraphs, 1) + breaks + runs / 64 + text.size() / 4096;
  const qsizetype blocks = document.blockCount();
  if (blocks > mostBlocks) std::abort();
  // The reader gives at most one character for each byte read; the document adds only the breaks
  // between its blocks.
  if (text.size() > static_cast<qsizetype>(size) || shown.size() > text.size() + blocks - 1) std::abort();
  return 0;
}
