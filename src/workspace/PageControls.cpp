#include "workspace/PageControls.h"

#include "platform/Fonts.h"

namespace tiravel {

QFont PageFont() { return LayoutFont(kSansFamily, 19); }

AutoSizeLabel* PageLabel(QWidget* page, const QString& caption, layout::Point topLeft) {
  auto* label = new AutoSizeLabel(page, QString());
  label->setFont(PageFont());
  label->move(topLeft.x, topLeft.y);
  label->SetCaption(caption);
  return label;
}

TextField* PageEdit(QWidget* page, const layout::Rect& place, const QString& name) {
  auto* edit = Place(new TextField(page), place);
  edit->setFont(PageFont());
  edit->setAccessibleName(name);
  return edit;
}

DateField* PageDateField(QWidget* page, DateField::Style style, const layout::Rect& place, const QDate& date,
                         const QString& name) {
  auto* field = Place(new DateField(page, style), place);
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
