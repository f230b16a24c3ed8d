// Crafted per-name texts and name lists as a hostile file would be: how long the reader and the
// view take to show them, and the memory they need. Prints figures; never fails.
//   QT_QPA_PLATFORM=offscreen bench_crafted_texts
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>

#include "names/NameValueList.h"
#include "names/RtfReader.h"
#include "names/RtfToDocument.h"
#include "platform/AppError.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// `runs` formatting runs in one paragraph: "\b x\b0 y" repeated.
std::string ManyRuns(int runs) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1251 ";
  for (int i = 0; i < runs; ++i) rtf += "\\b x\\b0 y";
  return rtf + "}";
}

std::string ManyRunsWithBlanks(int runs) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1251 ";
  for (int i = 0; i < runs; ++i) rtf += "\\b x \\b0 y ";
  return rtf + "}";
}

// A font name as long as most of the file, used by `runs` runs in groups of their own.
std::string LongFontName(std::size_t nameBytes, int runs) {
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " + std::string(nameBytes, 'F') + ";}}\\f0 ";
  for (int i = 0; i < runs; ++i) rtf += "{\\b x}";
  return rtf + "}";
}

void Show(QTextEdit& view, const char* label, const std::string& rtf) {
  const auto start = Clock::now();
  const tiravel::RtfDocument doc = tiravel::ParseRtf(rtf);
  const double parsed = MillisecondsSince(start);
  tiravel::FillTextDocument(view.document(), doc);
  const double filled = MillisecondsSince(start);
  view.document()->documentLayout()->documentSize();  // the layout the view needs to paint
  QApplication::processEvents();
  std::printf("%-36s %8zu bytes: read %6.1f ms, filled %7.1f ms, shown %7.1f ms, peak memory so far %ld MB\n", label,
              rtf.size(), parsed, filled, MillisecondsSince(start), PeakMegabytes());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTextEdit view;
  view.setReadOnly(true);
  view.resize(721, 321);
  view.show();
  Show(view, "2,000 runs in one paragraph", ManyRuns(2000));
  Show(view, "10,000 runs in one paragraph", ManyRuns(10000));
  Show(view, "256 KiB of runs in one paragraph", ManyRuns((256 << 10) / 9));
  Show(view, "256 KiB of runs with blanks", ManyRunsWithBlanks((256 << 10) / 11));
  Show(view, "256 KiB word without a break", "{\\rtf1 " + std::string(256 << 10, 'w') + "}");
  Show(view, "64 KB font name, 2,000 runs", LongFontName(64000, 2000));
  Show(view, "250 KB font name, 2,000 runs", LongFontName(250'000, 2000));

  // A name list of one 1.5-million-character key, twice.
  const std::string key(1'500'000, 'k');
  const std::string list = key + "=1\r\n" + key + "=2\r\n";
  tiravel::NameValueList names;
  const auto start = Clock::now();
  std::size_t message = 0;
  try {
    names.LoadFromBytes(list);
  } catch (const tiravel::AppError& error) {
    message = std::string(error.what()).size();
  }
  std::printf("%-36s %8zu bytes: load %7.1f ms, message %zu bytes, peak memory so far %ld MB\n",
              "name list, a 1.5M-character key repeated", list.size(), MillisecondsSince(start), message,
              PeakMegabytes());
  return 0;
}
