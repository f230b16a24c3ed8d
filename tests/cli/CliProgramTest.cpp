// The real executable: statuses, messages and languages, JSON parsed, the chart files rendered
// and sampled where the chart has its curves, and no display needed.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "biorhythm/ChartPainter.h"
#include "biorhythm/WeekdayStrip.h"
#include "cli/BioTable.h"
#include "cli/ChartSheet.h"
#include "support/TempDir.h"

using namespace tiravel;
using namespace tiravel::cli;
namespace fs = std::filesystem;

extern char** environ;

namespace {

using tiravel::testing::TempDir;

struct Result {
  int status = -1;
  std::string out, err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a program with exactly the given environment; its output goes through files.
Result Spawn(const std::vector<std::string>& command, const std::vector<std::string>& env) {
  TempDir dir;
  const std::string out = (dir.path / "out").string(), err = (dir.path / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv, envp;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  Result result;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}

// The environment of a terminal without a display: PATH and the locale only.
std::vector<std::string> Env(std::vector<std::string> extra = {}) {
  extra.push_back("PATH=/usr/bin:/bin");
  return extra;
}

Result Cli(std::vector<std::string> args, const std::vector<std::string>& env = Env({"LANG=C.UTF-8"})) {
  args.insert(args.begin(), TIRAVEL_CLI);
  return Spawn(args, env);
}

const std::string kAssets = TIRAVEL_BUILD_ASSETS;

QJsonObject JsonOf(const std::string& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
  EXPECT_TRUE(document.isObject()) << text;
  return document.object();
}

int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The colour nearest to `expected` within `radius` pixels of p.
QColor NearestAround(const QImage& image, QPointF p, QColor expected, int radius) {
  QColor best = Qt::transparent;
  int bestDistance = 1 << 30;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint at(int(std::floor(p.x())) + dx, int(std::floor(p.y())) + dy);
      if (!image.rect().contains(at)) continue;
      const QColor c = image.pixelColor(at);
      if (Distance(c, expected) < bestDistance) {
        best = c;
        bestDistance = Distance(c, expected);
      }
    }
  }
  return best;
}

const QColor kCycleColours[4] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255), QColor(255, 0, 255)};

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

// Checks the rendered sheet: the middle of every segment of every curve is drawn in the curve's
// colour where the chart puts it, and that colour is not found mirrored across the zero line.
// Skipped are the places something else is drawn over the curve: the weekday strip's rows and
// bar, and the curves crossing it. `toImage` takes sheet pixels to the image's pixels.
void ExpectCurvesWhereTheChartHasThem(const QImage& image, const BioTable& table,
                                      const std::function<QPointF(QPointF)>& toImage, int radius) {
  const ChartSeries series = SeriesOfTable(table);
  const ChartGeometry geometry(kChartSize, series);
  const auto chart = [&](double x, double y) { return geometry.Map(x, y); };
  // Pixel centres: the chart paints half a pixel in.
  const auto at = [&](QPointF p) { return toImage(QPointF(kChartOrigin) + p + QPointF(0.5, 0.5)); };
  const StripLayout strip =
      LayoutWeekdayStrip(kChartSize.width() - 2, kChartSize.height() - 2, table.chosen, table.span);
  const auto covered = [&](QPointF p, std::size_t own) {
    const double stripTop = 1 + strip.texts[0].top - 3, stripBottom = 1 + strip.texts[1].top + 18;
    if (p.y() > stripTop && p.y() < stripBottom) return true;
    if (std::fabs(p.x() - (1 + strip.barLeft + 1)) < 4) return true;
    for (std::size_t s = 0; s < series.size(); ++s) {
      if (s == own) continue;
      for (std::size_t i = 1; i < series[s].size(); ++i) {
        const QPointF a = chart(series[s][i - 1].x, series[s][i - 1].y), b = chart(series[s][i].x, series[s][i].y);
        if (DistanceToSegment(p, a, b) < 5) return true;
      }
    }
    return false;
  };
  int checked = 0, segments = 0;
  for (std::size_t cycle = 0; cycle < 4; ++cycle) {
    const QColor colour = kCycleColours[cycle];
    const auto& points = series[cycle + 1];
    ASSERT_EQ(points.size(), std::size_t(2 * table.span + 1));
    for (std::size_t i = 1; i < points.size(); ++i) {
      ++segments;
      const QPointF middle = (chart(points[i - 1].x, points[i - 1].y) + chart(points[i].x, points[i].y)) / 2;
      if (covered(middle, cycle + 1)) continue;
      ++checked;
      EXPECT_LT(Distance(NearestAround(image, at(middle), colour, radius), colour), 60)
          << "cycle " << cycle << " between days " << points[i - 1].x << " and " << points[i].x;
      const QPointF mirrored(middle.x(), 2 * chart(0, 0).y() - middle.y());
      if (std::fabs(middle.y() - mirrored.y()) > 40 && !covered(mirrored, cycle + 1)) {
        EXPECT_GT(Distance(NearestAround(image, at(mirrored), colour, 1), colour), 150)
            << "cycle " << cycle << " mirrored between days " << points[i - 1].x << " and " << points[i].x;
      }
    }
  }
  EXPECT_GE(checked, segments / 2) << "too few places where a curve stands alone";
  // Far above the curves, inside the frame: the paper.
  const QPointF blank = at(chart(table.dayCount - table.span + 0.5, 1.08));
  EXPECT_EQ(image.pixelColor(blank.toPoint()), QColor(Qt::white));
}

}  // namespace

TEST(Program, HelpAndVersionInTheLocalesLanguage) {
  const struct {
    std::vector<std::string> env;
    const char* begins;
  } cases[] = {
      {Env({"LANG=C.UTF-8"}), "Usage: tiravel-cli"},
      {Env(), "Usage: tiravel-cli"},
      {Env({"LANG=ru_RU.UTF-8"}), "Использование: tiravel-cli"},
      {Env({"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"}), "Использование: tiravel-cli"},
      {Env({"LC_ALL=C", "LANG=ru_RU.UTF-8"}), "Usage: tiravel-cli"},
  };
  for (const auto& c : cases) {
    const Result r = Cli({"--help"}, c.env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind(c.begins, 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
  }
  const Result version = Cli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tiravel-cli 1.01\n");
}

TEST(Program, BadInputGivesTheDocumentedMessageAndStatus) {
  TempDir empty;
  const std::string ru = "LANG=ru_RU.UTF-8";
  const struct {
    std::vector<std::string> args;
    std::string locale;
    int status;
    std::string err;
  } cases[] = {
      {{"bio", "31.02.2007"},
       "LANG=C",
       2,
       "tiravel-cli: invalid date '31.02.2007': give DD.MM.YYYY or YYYY-MM-DD (tiravel-cli --help)\n"},
      {{"bio", "31.02.2007"},
       ru,
       2,
       "tiravel-cli: неверная дата «31.02.2007»: нужна дата вида ДД.ММ.ГГГГ или ГГГГ-ММ-ДД (tiravel-cli --help)\n"},
      {{"bio", "29.11.2007", "--colour"},
       "LANG=C",
       2,
       "tiravel-cli: unknown option '--colour' for 'bio' (tiravel-cli --help)\n"},
      {{"--assets", "/nonexistent/tiravel", "name", "Анна"},
       "LANG=C",
       1,
       "tiravel-cli: the asset folder '/nonexistent/tiravel' does not exist\n"},
      {{"--assets", "/nonexistent/tiravel", "bio", "29.11.2007"},
       ru,
       1,
       "tiravel-cli: папки с данными «/nonexistent/tiravel» нет\n"},
      {{"name", "Анна", "--assets", empty.path.string()},
       "LANG=C",
       1,
       "tiravel-cli: cannot open the file '" + empty.path.string() + "/имя.txt'\n"},
      {{"compat", "--you-born", "1.1.1986", "--partner-born", "1.1.1989", "--feng-shui", "--assets",
        empty.path.string()},
       ru,
       1,
       "tiravel-cli: не удаётся открыть файл «" + empty.path.string() + "/прогноз.txt»\n"},
  };
  for (const auto& c : cases) {
    const Result r = Cli(c.args, Env({c.locale}));
    EXPECT_EQ(r.status, c.status) << c.args[1];
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(Program, JsonIsOneObjectWithNumbersAsNumbers) {
  Result r = Cli({"bio", "29.11.2007", "--day", "17.12.2026", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  QJsonObject bio = JsonOf(r.out);
  EXPECT_EQ(bio.value(QStringLiteral("birth")).toString(), QStringLiteral("2007-11-29"));
  EXPECT_EQ(bio.value(QStringLiteral("day")).toString(), QStringLiteral("2026-12-17"));
  EXPECT_TRUE(bio.value(QStringLiteral("dayCount")).isDouble());
  EXPECT_EQ(bio.value(QStringLiteral("dayCount")).toInt(), 6958);
  EXPECT_EQ(bio.value(QStringLiteral("span")).toInt(), 12);
  EXPECT_EQ(bio.value(QStringLiteral("text")).toString(), QStringLiteral("Прошло 6958 дней с момента рождения"));
  const QJsonObject percent = bio.value(QStringLiteral("percent")).toObject();
  const std::pair<const char*, int> expected[] = {
      {"physical", -14}, {"emotional", 0}, {"intellectual", -81}, {"intuitive", 61}};
  for (const auto& [key, value] : expected) {
    EXPECT_TRUE(percent.value(QLatin1String(key)).isDouble()) << key;
    EXPECT_EQ(percent.value(QLatin1String(key)).toInt(), value) << key;
  }
  const QJsonArray days = bio.value(QStringLiteral("days")).toArray();
  ASSERT_EQ(days.size(), 25);
  const BioTable table = MakeBioTable({2007, 11, 29}, {2026, 12, 17}, 12);
  for (int i = 0; i < days.size(); ++i) {
    const QJsonObject day = days[i].toObject();
    const BioDay& row = table.days[static_cast<std::size_t>(i)];
    EXPECT_EQ(day.value(QStringLiteral("date")).toString().toStdString(), IsoDate(row.date));
    EXPECT_EQ(day.value(QStringLiteral("dayCount")).toInt(), row.dayCount);
    EXPECT_EQ(day.value(QStringLiteral("physical")).toInt(), row.percent[0]);
    EXPECT_EQ(day.value(QStringLiteral("intuitive")).toInt(), row.percent[3]);
    EXPECT_EQ(day.value(QStringLiteral("critical")).toArray().size(),
              std::count(row.critical.begin(), row.critical.end(), true));
  }
  EXPECT_EQ(days[12].toObject().value(QStringLiteral("weekday")).toString(), QStringLiteral("чт"));
  EXPECT_EQ(days[12].toObject().value(QStringLiteral("critical")).toArray(), QJsonArray{QStringLiteral("emotional")});

  r = Cli({"--json", "name", "  анна"}, Env({"LANG=ru_RU.UTF-8"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject name = JsonOf(r.out);
  EXPECT_EQ(name.value(QStringLiteral("name")).toString(), QStringLiteral("анна"));
  EXPECT_EQ(name.value(QStringLiteral("meaning")).toString(), QStringLiteral("благодать, милость (др.-евр.)"));
  EXPECT_FALSE(name.contains(QStringLiteral("fullText")));

  r = Cli({"compat", "--json", "--you", "Иванов Иван Иванович", "--you-born", "12.04.1986", "--partner",
           "Петрова Мария Ивановна", "--partner-born", "1989-08-03"});
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject compat = JsonOf(r.out);
  const QJsonObject numerology = compat.value(QStringLiteral("numerology")).toObject();
  EXPECT_EQ(numerology.value(QStringLiteral("you")).toInt(-1), 3);
  EXPECT_EQ(numerology.value(QStringLiteral("partner")).toInt(-1), 5);
  EXPECT_EQ(numerology.value(QStringLiteral("key")).toString(), QStringLiteral("3_5"));
  EXPECT_FALSE(numerology.value(QStringLiteral("text")).toString().isEmpty());
  const QJsonObject fengShui = compat.value(QStringLiteral("fengShui")).toObject();
  EXPECT_EQ(fengShui.value(QStringLiteral("key")).toString(), QStringLiteral("40_05"));
  EXPECT_EQ(compat.value(QStringLiteral("partner")).toObject().value(QStringLiteral("born")).toString(),
            QStringLiteral("1989-08-03"));
}

// The full text of a shipped name as plain text: no RTF control words, the paragraphs kept.
TEST(Program, FullTextOfAShippedName) {
  const Result r = Cli({"name", "Анна", "--full"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find('\\'), std::string::npos);
  EXPECT_EQ(r.out.find('{'), std::string::npos);
  EXPECT_EQ(r.out.rfind("Анна\n", 0), 0u) << r.out.substr(0, 200);
  EXPECT_GE(std::count(r.out.begin(), r.out.end(), '\n'), 3);
}

// Text commands start no Qt platform at all; a chart file takes the offscreen one, whatever the
// environment names.
TEST(Program, NoDisplayNeeded) {
  const std::vector<std::string> noDisplay =
      Env({"LANG=C.UTF-8", "QT_QPA_PLATFORM=nosuchplatform", "QT_PLUGIN_PATH=/nonexistent"});
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"bio", "2007-11-29"},
        {"name", "Анна", "--full"},
        {"compat", "--you-born", "1.1.1986", "--partner-born", "1.1.1989", "--feng-shui"}}) {
    const Result r = Cli(args, noDisplay);
    EXPECT_EQ(r.status, 0) << args[0] << r.err;
    EXPECT_EQ(r.err, "") << args[0];
    EXPECT_FALSE(r.out.empty()) << args[0];
  }
  TempDir dir;
  const Result r = Cli({"bio", "29.11.2007", "--png", (dir.path / "chart.png").string()},
                       Env({"LANG=C.UTF-8", "QT_QPA_PLATFORM=xcb"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_regular_file(dir.path / "chart.png"));
}

TEST(Program, PdfIsOnePageWithTheCurvesWhereTheChartHasThem) {
  if (Spawn({"pdftoppm", "-v"}, Env()).status != 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  TempDir dir;
  const fs::path pdf = dir.path / "chart.pdf";
  const Result r = Cli({"bio", "29.11.2007", "--day", "17.12.2026", "--span", "9", "--pdf", pdf.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bytes = ReadAll(pdf);
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos) << "vectors, not a picture";

  const Result info = Spawn({"pdfinfo", pdf.string()}, Env());
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("842 x 595 pts (A4)"), std::string::npos) << info.out;

  const Result render =
      Spawn({"pdftoppm", "-r", "144", "-png", "-singlefile", pdf.string(), (dir.path / "page").string()}, Env());
  ASSERT_EQ(render.status, 0) << render.err;
  const QImage page(QString::fromStdString((dir.path / "page.png").string()));
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(page.width(), 1684, 1);
  EXPECT_NEAR(page.height(), 1191, 1);
  const QTransform placement = PdfPlacement();
  ExpectCurvesWhereTheChartHasThem(
      page, MakeBioTable({2007, 11, 29}, {2026, 12, 17}, 9), [&](QPointF p) { return placement.map(p) * 2; }, 3);
}

TEST(Program, PngAtScaleTwoAndSvgAsVectors) {
  TempDir dir;
  const BioTable table = MakeBioTable({2007, 11, 29}, {2026, 12, 17}, 12);
  for (int scale : {1, 2}) {
    const fs::path png = dir.path / ("chart" + std::to_string(scale) + ".png");
    std::vector<std::string> args = {"bio", "29.11.2007", "--day", "17.12.2026", "--png", png.string()};
    if (scale != 1) args.insert(args.end(), {"--scale", std::to_string(scale)});
    const Result r = Cli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_EQ(image.size(), kSheetSize * scale);
    ExpectCurvesWhereTheChartHasThem(
        image, table, [&](QPointF p) { return p * scale; }, scale + 1);
  }

  const fs::path svg = dir.path / "chart.svg";
  const Result r = Cli({"bio", "29.11.2007", "--day", "17.12.2026", "--svg", svg.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  QFile file(QString::fromStdString(svg.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  int images = 0;
  std::map<QString, int> lines;  // line elements by the stroke of their group
  std::vector<QString> groupStrokes;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) groupStrokes.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("image")) ++images;
    if (xml.name() == QLatin1String("g"))
      groupStrokes.push_back(xml.attributes().value(QLatin1String("stroke")).toString());
    if ((xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("path")) && !groupStrokes.empty()) {
      ++lines[groupStrokes.back()];
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(images, 0);
  // Each curve's 24 segments, and the legend's sample line.
  for (const char* colour : {"#ff0000", "#008000", "#0000ff"}) EXPECT_EQ(lines[QLatin1String(colour)], 25) << colour;
  EXPECT_GE(lines[QStringLiteral("#ff00ff")], 25);
}

TEST(Program, AFailedWriteLeavesNothingBehind) {
  TempDir dir;
  fs::create_directory(dir.path / "taken.pdf");
  for (const fs::path& target : {dir.path / "missing" / "chart.pdf", dir.path / "taken.pdf"}) {
    const Result r = Cli({"bio", "29.11.2007", "--pdf", target.string()}, Env({"LANG=ru_RU.UTF-8"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("tiravel-cli: не удаётся записать файл «" + target.string() + "»: ", 0), 0u) << r.err;
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"taken.pdf"});
}
