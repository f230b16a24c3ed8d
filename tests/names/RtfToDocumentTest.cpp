#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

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
  FillTextDocument(&doc, ParseRtf(R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset204 PT Serif;}})"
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
