// The controls of the workspace's pages, made in the pages' fonts and put at their places.
#pragma once

#include <QDate>
#include <QString>
#include <initializer_list>

#include "platform/Layout.h"
#include "widgets/Controls.h"

namespace tiravel {

template <class T>
T* Place(T* control, const layout::Rect& place) {
  SetPlace(control, place);
  return control;
}

QFont PageFont();
AutoSizeLabel* PageLabel(QWidget* page, const QString& caption, layout::Point topLeft);
TextField* PageEdit(QWidget* page, const layout::Rect& place, const QString& name);
DateField* PageDateField(QWidget* page, DateField::Style style, const layout::Rect& place, const QDate& date,
                         const QString& name);
// Tab walks the fields in this order.
void ChainTabOrder(std::initializer_list<QWidget*> fields);

}  // namespace tiravel
