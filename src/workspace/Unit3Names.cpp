// Form3, name page: short meaning, age, and the full text about the name.
#include <QTextCharFormat>
#include <optional>

#include "names/NameValueList.h"
#include "names/RtfReader.h"
#include "names/RtfToDocument.h"
#include "names/ShortMeaning.h"
#include "platform/AppError.h"
#include "platform/AssetLoad.h"
#include "platform/AssetPath.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/FileReader.h"
#include "platform/Handler.h"
#include "workspace/Unit3.h"

namespace tiravel {
namespace {

constexpr int kFullTextHeight = 321;
// A text about one name is a few kilobytes. The view shows a text up to this size within about a
// second, whatever a crafted file makes of it; anything larger is no text the view should take.
constexpr std::size_t kMaxTextSize = 256u << 10;

// The per-name file's bytes, or nothing when it cannot be opened for reading.
std::optional<std::string> ReadPerNameFile(const std::u16string& firstName) {
  const std::optional<std::string> path = PerNameTextPath(firstName);
  if (!path) return std::nullopt;
  try {
    return ReadFileBytes(*path, kMaxTextSize);
  } catch (const FileReadError& error) {
    // Missing, or no file to read (a folder, a FIFO, a device): the program's own message.
    if (error.Fault() == FileFault::NotFound || error.Fault() == FileFault::NotRegular) return std::nullopt;
    throw AppError("Failed to Load Stream");
  }
}

}  // namespace

void TForm3::Edit1Change() {
  RichEdit1->SetHeight(0);
  RichEdit1->clear();
  if (Edit1->text().startsWith(QLatin1Char(' '))) Edit1->SetText(Edit1->text().mid(1));
  const MeaningLines lines = SplitShortMeaning(ValueListEditor1().LookUpValue(Edit1->text().toStdU16String()));
  Label14->SetCaption(QString::fromStdU16String(lines.line1));
  Label15->SetCaption(QString::fromStdU16String(lines.line2));
  Edit8->SetText(Edit1->text());
  Edit5->SetText(Edit1->text());
}

void TForm3::Edit2Change() {
  Edit7->SetText(Edit2->text());
  Edit4->SetText(Edit2->text());
}

void TForm3::Edit3Change() {
  Edit9->SetText(Edit3->text());
  Edit6->SetText(Edit3->text());
}

void TForm3::DateTimePicker3Change() {
  DateTimePicker1->SetDate(DateTimePicker3->date());
  DateTimePicker4->SetDate(DateTimePicker3->date());
  Action1Execute();
  Label19->SetCaption(QString::fromStdU16String(AgeCaption(DayCount)));
}

void TForm3::Edit2KeyPress(char16_t& key) {
  if (key == 13) Edit1->setFocus();
}

void TForm3::Edit1KeyPress(char16_t& key) {
  if (key == 13) Edit3->setFocus();
}

void TForm3::Edit3KeyPress(char16_t& key) {
  if (key == 13) DateTimePicker3->setFocus();
}

void TForm3::DateTimePicker3KeyPress(char16_t& key) {
  if (key == 13) Edit2->setFocus();
}

void TForm3::Image9Click() {
  if (RichEdit1->Height() != 0) return;
  const QString name = Edit1->text();
  if (name.isEmpty()) {
    AppDialogs().MessageBox(ApplicationTitle(), QStringLiteral("Вы забыли ввести имя"));
    return;
  }
  const std::optional<std::string> bytes = ReadPerNameFile(name.toStdU16String());
  if (!bytes) {
    AppDialogs().MessageBox(ApplicationTitle(), QStringLiteral("нет данных о имени \"") + name + QLatin1Char('"'));
    return;
  }
  if (LooksLikeRtf(*bytes)) {
    FillTextDocument(RichEdit1->document(), ParseRtf(*bytes));
  } else if (IsLoadableAsPlainText(*bytes)) {
    // Plain text takes the view's own font: setPlainText would reuse the format at the cursor,
    // which an RTF text shown before may have left (its heading's).
    RichEdit1->setCurrentCharFormat(QTextCharFormat());
    RichEdit1->setPlainText(QString::fromStdU16String(DecodeCp1251(*bytes)));
  } else {
    throw AppError("Failed to Load Stream");
  }
  for (int i = 1; i <= 4 * kFullTextHeight; ++i) RichEdit1->SetHeight(i / 4);
  RichEdit1->ShowFromStart();
}

void TForm3::Image9MouseDown() { LoadPicture(Image9, u"\\bin\\word.ico"); }

void TForm3::Image9MouseUp() { LoadPicture(Image9, u"\\bin\\word.ico"); }

}  // namespace tiravel
