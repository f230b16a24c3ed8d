#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "names/RtfReader.h"
#include "names/RtfToDocument.h"

using namespace tiravel;

namespace {

// The character format at the first character of `text`.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& text) {
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text().startsWith(text)) return it.fragment().charFormat();
    }
  }
  ADD_FAILURE() << "no fragment " << text.toStdString();
  return {};
}

}  // namespace

TEST(FillTextDocument, ShowsParagraphsWithTheirAlignment) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("old content"));
  FillTextDocument(&doc, ParseRtf(R"({\rtf1\pard\qc Title\par\pard one\line two\par\qr right\par\qj just})"));
  ASSERT_EQ(doc.blockCount(), 4);
  const QString lineBreak(QChar::LineSeparator);
  EXPECT_EQ(doc.findBlockByNumber(0).text(), QStringLiteral("Title"));
  EXPECT_EQ(doc.findBlockByNumber(1).text(), QStringLiteral("one") + lineBreak + QStringLiteral("two"));
  EXPECT_EQ(doc.findBlockByNumber(2).text(), QStringLiteral("right"));
  EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(doc.findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
}

TEST(FillTextDocument, CarriesCharacterFormats) {
  QTextDocument doc;
  FillTextDocument(&doc,
                   ParseRtf(R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset204 PT Serif;}})"
                            R"({\colortbl;\red200\green10\blue20;})"
                            R"(\f0\fs40 \'c1\'ee\'eb\'fc\'f8\'ee\'e9 {\b bold}{\i italic}{\ul under}{\cf1 colour}})"));
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Большой bolditalicundercolour"));
  const QTextCharFormat big = FormatOf(doc, QStringLiteral("Большой"));
  EXPECT_DOUBLE_EQ(big.fontPointSize(), 20.0);
  EXPECT_EQ(big.fontFamilies().toStringList(), QStringList{QStringLiteral("PT Serif")});
  EXPECT_FALSE(big.font().bold());
  EXPECT_FALSE(big.fontItalic());
  EXPECT_TRUE(FormatOf(doc, QStringLiteral("bold")).font().bold());
  EXPECT_TRUE(FormatOf(doc, QStringLiteral("italic")).fontItalic());
  EXPECT_TRUE(FormatOf(doc, QStringLiteral("under")).fontUnderline());
  EXPECT_EQ(FormatOf(doc, QStringLiteral("colour")).foreground().color(), QColor(200, 10, 20));
  EXPECT_FALSE(big.hasProperty(QTextFormat::ForegroundBrush));  // automatic colour: the view's own
}

TEST(FillTextDocument, EmptyDocumentLeavesOneEmptyBlock) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("old\ncontent"));
  FillTextDocument(&doc, ParseRtf(""));
  EXPECT_EQ(doc.blockCount(), 1);
  EXPECT_TRUE(doc.toPlainText().isEmpty());
}

// However many formatting runs a paragraph has, the document changes (and is laid out again) once:
// a change per run would cost time quadratic in the paragraph's length.
TEST(FillTextDocument, ManyRunsInOneParagraphChangeTheDocumentOnce) {
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < 2000; ++i) rtf += "\\b x\\b0 y";
  rtf += "}";
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("old content"));
  int changes = 0;
  QObject::connect(&doc, &QTextDocument::contentsChange, &doc, [&changes](int, int, int) { ++changes; });
  FillTextDocument(&doc, ParseRtf(rtf));
  EXPECT_LE(changes, 2);  // the clearing, then the new content
  EXPECT_EQ(doc.toPlainText().remove(QLatin1Char('\n')).size(), 4000);
  EXPECT_EQ(doc.availableUndoSteps(), 0);
}

// A stretch without a break that a crafted file makes very long goes on in further blocks (Qt's
// layout of one such stretch costs the square of its length); text with blanks keeps its paragraph.
TEST(FillTextDocument, LongStretchesWithoutABreakGoOnInFurtherBlocks) {
  struct Row {
    const char* name;
    std::string body;
    int minBlocks, maxBlocks;
  };
  std::string runs, runsWithBlanks, word;
  for (int i = 0; i < 300; ++i) runs += "\\b x\\b0 y";
  for (int i = 0; i < 300; ++i) runsWithBlanks += "\\b x \\b0 y ";
  word = std::string(10000, 'w');
  const Row rows[] = {
      {"600 runs without a blank", runs, 600 / 64, 600 / 64 + 1},
      {"600 runs with blanks", runsWithBlanks, 1, 1},
      {"a word of 10,000 letters", word, 3, 3},
  };
  for (const Row& row : rows) {
    QTextDocument doc;
    const RtfDocument rtf = ParseRtf("{\\rtf1 " + row.body + "}");
    FillTextDocument(&doc, rtf);
    EXPECT_GE(doc.blockCount(), row.minBlocks) << row.name;
    EXPECT_LE(doc.blockCount(), row.maxBlocks) << row.name;
    QString expected;
    for (const RtfRun& run : rtf.paragraphs[0].runs) expected += QString::fromStdU16String(run.text);
    EXPECT_EQ(doc.toPlainText().remove(QChar::ParagraphSeparator).remove(QLatin1Char('\n')), expected) << row.name;
  }
}
