#include "names/RtfToDocument.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tiravel {
namespace {

Qt::Alignment AlignmentOf(RtfAlignment a) {
  switch (a) {
    case RtfAlignment::Center:
      return Qt::AlignHCenter;
    case RtfAlignment::Right:
      return Qt::AlignRight;
    case RtfAlignment::Justify:
      return Qt::AlignJustify;
    case RtfAlignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

QTextCharFormat CharFormatOf(const RtfCharFormat& f, std::u16string_view fontName) {
  QTextCharFormat format;
  format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(f.italic);
  format.setFontUnderline(f.underline);
  format.setFontPointSize(f.halfPoints / 2.0);
  if (!fontName.empty()) {
    format.setFontFamilies({QString::fromUtf16(fontName.data(), static_cast<qsizetype>(fontName.size()))});
  }
  if (f.rgb) format.setForeground(QColor((*f.rgb >> 16) & 0xFF, (*f.rgb >> 8) & 0xFF, *f.rgb & 0xFF));
  return format;
}

// Qt lays out a stretch of text without a break opportunity in time that grows with the square of
// its length and of its formatting runs, and a crafted file can make a paragraph one such word.
// A stretch that runs past these limits without a blank goes on in a block of its own: real texts
// never come near them.
constexpr int kMaxRunsWithoutBreak = 64;
constexpr qsizetype kMaxCharsWithoutBreak = 4096;

bool IsBreak(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(QChar::LineSeparator); }

// Inserts one paragraph's runs, going on in a further block with the same format where a stretch
// without a break grows too long.
class ParagraphWriter {
 public:
  ParagraphWriter(QTextCursor& cursor, const QTextBlockFormat& block) : cursor_(cursor), block_(block) {}

  void Insert(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty()) return;
    ++runs_;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (IsBreak(text[i])) {
        chars_ = 0;
        runs_ = 1;
        continue;
      }
      if (++chars_ > kMaxCharsWithoutBreak || runs_ > kMaxRunsWithoutBreak) {
        if (i > from) cursor_.insertText(text.mid(from, i - from), format);
        cursor_.insertBlock(block_);
        from = i;
        chars_ = 1;
        runs_ = 1;
      }
    }
    cursor_.insertText(text.mid(from), format);
  }

 private:
  QTextCursor& cursor_;
  QTextBlockFormat block_;
  int runs_ = 0;         // runs of the stretch since the last break
  qsizetype chars_ = 0;  // characters since the last break
};

}  // namespace

// One edit block: the document is laid out once at its end, not again after every run. The
// filling is no step the user could undo, so no undo history is kept for it.
void FillTextDocument(QTextDocument* document, const RtfDocument& rtf) {
  document->clear();
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  cursor.beginEditBlock();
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
    ParagraphWriter writer(cursor, block);
    for (const RtfRun& run : paragraph.runs) {
      QString text = QString::fromStdU16String(run.text);
      text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
      writer.Insert(text, CharFormatOf(run.format, rtf.FontName(run.format)));
    }
  }
  cursor.endEditBlock();
  document->setUndoRedoEnabled(undo);
}

}  // namespace tiravel
