#include "names/RtfToDocument.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tiravel {
namespace {

Qt::Alignment AlignmentOf(RtfAlignment a) {
  switch (a) {
    case RtfAlignment::Center: return Qt::AlignHCenter;
    case RtfAlignment::Right: return Qt::AlignRight;
    case RtfAlignment::Justify: return Qt::AlignJustify;
    case RtfAlignment::Left: break;
  }
  return Qt::AlignLeft;
}

QTextCharFormat CharFormatOf(const RtfCharFormat& f) {
  QTextCharFormat format;
  format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(f.italic);
  format.setFontUnderline(f.underline);
  format.setFontPointSize(f.halfPoints / 2.0);
  if (!f.fontName.empty()) format.setFontFamilies({QString::fromStdU16String(f.fontName)});
  if (f.rgb) format.setForeground(QColor((*f.rgb >> 16) & 0xFF, (*f.rgb >> 8) & 0xFF, *f.rgb & 0xFF));
  return format;
}

}  // namespace

void FillTextDocument(QTextDocument* document, const RtfDocument& rtf) {
  document->clear();
  QTextCursor cursor(document);
  bool first = true;
  for (const RtfParagraph& paragraph : rtf.paragraphs) {
    QTextBlockFormat block;
    block.setAlignment(AlignmentOf(paragraph.alignment));
    block.setBottomMargin(4);
    if (first) {
      cursor.setBlockFormat(block);
      first = false;
    } else {
      cursor.insertBlock(block);
    }
    for (const RtfRun& run : paragraph.runs) {
      QString text = QString::fromStdU16String(run.text);
      text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
      cursor.insertText(text, CharFormatOf(run.format));
    }
  }
}

}  // namespace tiravel
