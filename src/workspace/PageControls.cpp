#include "workspace/PageControls.h"

#include "platform/Fonts.h"

namespace tiravel {

QFont PageFont() { return LayoutFont(kSansFamily, 19); }

AutoSizeLabel* PageLabel(QWidget* page, const QString& caption, int left, int top) {
  auto* label = new AutoSizeLabel(page, QString());
  label->setFont(PageFont());
  label->move(left, top);
  label->SetCaption(caption);
  return label;
}

TextField* PageEdit(QWidget* page, int left, int top, int width, int height, const QString& name) {
  auto* edit = Place(new TextField(page), left, top, width, height);
  edit->setFont(PageFont());
  edit->setAccessibleName(name);
  return edit;
}

DateField* PageDateField(QWidget* page, DateField::Style style, int left, int top, int width, const QDate& date,
                         const QString& name) {
  auto* field = Place(new DateField(page, style), left, top, width, 32);
  field->setFont(PageFont());
  field->SetDate(date);
  field->setAccessibleName(name);
  return field;
}

void ChainTabOrder(std::initializer_list<QWidget*> fields) {
  QWidget* previous = nullptr;
  for (QWidget* field : fields) {
    if (previous != nullptr) QWidget::setTabOrder(previous, field);
    previous = field;
  }
}

}  // namespace tiravel
