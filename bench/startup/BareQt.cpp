// The yardstick of start-up and idle cost: a Qt window shown, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bench_bare_qt"));
  window.resize(289, 281);
  window.show();
  return QApplication::exec();
}
