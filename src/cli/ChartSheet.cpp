#include "cli/ChartSheet.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "biorhythm/BiorhythmCurves.h"
#include "biorhythm/DayCountText.h"
#include "biorhythm/StripPainter.h"
#include "biorhythm/WeekdayStrip.h"
#include "platform/Cp1251.h"
#include "platform/Fonts.h"

namespace tiravel::cli {
namespace {

// The page's chart stands on its skin colour; on paper it stands on white.
const QColor kPaper = Qt::white;
const QColor kChartBorder(160, 160, 160);
constexpr double kPointsPerInch = 72;

QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
QString Qs(const std::u16string& text) { return QString::fromStdU16String(text); }

QColor ColourOfRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void PaintHeading(QPainter& painter, const BioTable& table, Language language) {
  const bool russian = language == Language::Russian;
  const std::string birth = russian ? PageDate(table.birth) : IsoDate(table.birth);
  const std::string day = russian ? PageDate(table.chosen) : IsoDate(table.chosen);
  painter.setPen(Qt::black);
  painter.setFont(LayoutFont(kSansFamily, 19, true));
  painter.drawText(QRect(kChartOrigin.x(), 12, kChartSize.width(), 28), Qt::AlignLeft | Qt::AlignVCenter,
                   Qs(Say(language, "Birth date {}, day {}", "Дата рождения {}, выбранный день {}", {birth, day})));
  painter.setFont(LayoutFont(kSansFamily, 19));
  painter.drawText(QRect(kChartOrigin.x(), 44, kChartSize.width(), 28), Qt::AlignLeft | Qt::AlignVCenter,
                   Qs(table.sentence));
}

void PaintLegend(QPainter& painter, Language language) {
  static constexpr uint32_t kColours[4] = {kRed, kGreen, kBlue, kFuchsia};
  const std::string names[4] = {Say(language, "Physical", "Физический"), Say(language, "Emotional", "Эмоциональный"),
                                Say(language, "Intellectual", "Интеллектуальный"),
                                Say(language, "Intuitive", "Интуитивный")};
  const QFont font = LayoutFont(kSansFamily, 13);
  painter.setFont(font);
  const int top = kChartOrigin.y() + kChartSize.height() + 16;
  const int width = kChartSize.width() / 4;
  for (std::size_t cycle = 0; cycle < 4; ++cycle) {
    const int days = static_cast<int>(2 * kHalfCycles[cycle]);
    const std::string period =
        std::to_string(days) + ' ' + (language == Language::Russian ? ToUtf8(DayWord(days)) : std::string("days"));
    const int left = kChartOrigin.x() + static_cast<int>(cycle) * width;
    QPen pen(ColourOfRgb(kColours[cycle]), 3);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(left + 2, top + 12), QPointF(left + 26, top + 12));
    painter.setPen(Qt::black);
    painter.drawText(QRect(left + 34, top, width - 36, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     Qs(names[cycle] + " (" + period + ")"));
  }
}

}  // namespace

ChartSeries SeriesOfTable(const BioTable& table) {
  ChartSeries series;
  const auto points = ComputeSeries(table.dayCount, table.span, {true, true, true, true});
  for (std::size_t s = 0; s < series.size(); ++s) {
    for (const ChartPoint& p : points[s]) series[s].push_back({p.x, p.y, ColourOfRgb(p.rgb), Qs(p.label)});
  }
  return series;
}

void PaintChartSheet(QPainter& painter, const BioTable& table, Language language) {
  InstallFontSubstitutions();
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), kSheetSize), kPaper);
  PaintHeading(painter, table, language);

  // The chart and its strip as the page lays them out: the strip's paint box covers the chart's
  // client area, one pixel in from its border.
  const QFont chartFont = LayoutFont(kSansFamily, 11);
  painter.translate(kChartOrigin);
  PaintBiorhythmChart(painter, kChartSize, SeriesOfTable(table), chartFont, kChartBorder);
  const QSize client = kChartSize - QSize(2, 2);
  painter.translate(1, 1);
  painter.setClipRect(QRect(QPoint(0, 0), client));
  PaintWeekdayStrip(painter, LayoutWeekdayStrip(client.width(), client.height(), table.chosen, table.span), kPaper,
                    chartFont);
  painter.setClipping(false);
  painter.translate(-kChartOrigin - QPoint(1, 1));

  PaintLegend(painter, language);
  painter.restore();
}

QTransform PdfPlacement() {
  const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point).transposed();
  const double margin = kPointsPerInch / 2;
  const double scale = (page.width() - 2 * margin) / kSheetSize.width();
  QTransform transform;
  transform.translate(margin, margin);
  transform.scale(scale, scale);
  return transform;
}

std::string RenderChartFile(const BioTable& table, ChartFormat format, int scale, Language language) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QString title = Qs(table.sentence);
  switch (format) {
    case ChartFormat::Pdf: {
      QPdfWriter writer(&buffer);
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setPageOrientation(QPageLayout::Landscape);
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      writer.setResolution(static_cast<int>(kPointsPerInch));
      writer.setTitle(title);
      writer.setCreator(QStringLiteral("tiravel-cli"));
      QPainter painter;
      if (!painter.begin(&writer)) return {};
      painter.setTransform(PdfPlacement());
      PaintChartSheet(painter, table, language);
      painter.end();
      break;
    }
    case ChartFormat::Png: {
      QImage image(kSheetSize * scale, QImage::Format_RGB32);
      image.fill(kPaper);
      {
        QPainter painter(&image);
        painter.scale(scale, scale);
        PaintChartSheet(painter, table, language);
      }
      if (!image.save(&buffer, "PNG")) return {};
      break;
    }
    case ChartFormat::Svg: {
      QSvgGenerator generator;
      generator.setOutputDevice(&buffer);
      generator.setSize(kSheetSize);
      generator.setViewBox(QRect(QPoint(0, 0), kSheetSize));
      generator.setTitle(title);
      QPainter painter;
      if (!painter.begin(&generator)) return {};
      PaintChartSheet(painter, table, language);
      painter.end();
      break;
    }
  }
  return bytes.toStdString();
}

}  // namespace tiravel::cli
