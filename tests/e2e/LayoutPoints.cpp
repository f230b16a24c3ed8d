// Writes the screen points of the program's windows and controls as shell variables, worked out
// from the layout header, for the end-to-end scripts, the screenshot script and the idle benchmark:
// they click and look where the program puts things, and the numbers have one home.
//   layout_points FILE
// Every window stands where it is after start-up (the launcher not dragged), or where the menu
// opens it; every control is given on the screen, in pixels of the unscaled layout:
//   LAYOUT_<NAME>_AT='x y'                 a window's or a caption's top-left corner
//   LAYOUT_<NAME>_SIZE='width height'      a window's size
//   LAYOUT_<NAME>_BOX='x y width height'   a control's place
//   LAYOUT_<NAME>_CENTRE='x y'             the middle of that place, where a click goes
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>

#include "platform/Layout.h"

namespace {

using layout::Point;
using layout::Rect;
using layout::Size;

Point Add(Point origin, Point offset) { return {origin.x + offset.x, origin.y + offset.y}; }

class ShellFile {
 public:
  explicit ShellFile(std::ostream& out) : out_(out) {}

  void Heading(const char* text) { out_ << "\n# " << text << '\n'; }

  void Window(const std::string& name, Point at, Size size) {
    Line(name + "_AT", {at.x, at.y});
    Line(name + "_SIZE", {size.width, size.height});
  }

  // A control placed within a window or page whose top-left corner is at `origin` on the screen.
  void Control(const std::string& name, Point origin, const Rect& place) {
    const int left = origin.x + place.left;
    const int top = origin.y + place.top;
    Line(name + "_BOX", {left, top, place.width, place.height});
    Line(name + "_CENTRE", {left + place.width / 2, top + place.height / 2});
  }

  void Caption(const std::string& name, Point origin, Point topLeft) {
    const Point at = Add(origin, topLeft);
    Line(name + "_AT", {at.x, at.y});
  }

 private:
  void Line(const std::string& name, std::initializer_list<int> numbers) {
    out_ << "LAYOUT_" << name << "='";
    const char* separator = "";
    for (const int number : numbers) {
      out_ << separator << number;
      separator = " ";
    }
    out_ << "'\n";
  }

  std::ostream& out_;
};

void WriteLayout(ShellFile& file) {
  namespace menu = layout::menu;
  namespace workspace = layout::workspace;
  const Point launcherAt = layout::launcher::shownAt;
  const Rect& button = layout::launcher::button;
  const Point menuAt{launcherAt.x + button.left, launcherAt.y + button.top + layout::launcher::menuBelowButton};

  file.Heading("The splash, and the launcher with its button.");
  file.Window("SPLASH", layout::splash::createdAt, layout::splash::size);
  file.Window("LAUNCHER", launcherAt, layout::launcher::size);
  file.Control("LAUNCHER_BUTTON", launcherAt, button);

  file.Heading("The menu, where the launcher's button opens it, and its items.");
  file.Window("MENU", menuAt, menu::size);
  file.Control("MENU_CLOSE", menuAt, menu::closeIcon);
  file.Control("MENU_MINIMISE", menuAt, menu::minimiseIcon);
  const struct {
    const char* name;
    menu::Item item;
  } items[] = {{"MENU_COMPATIBILITY", menu::Compatibility}, {"MENU_NAME_MEANING", menu::NameMeaning},
               {"MENU_BIORHYTHMS", menu::Biorhythms},       {"MENU_ABOUT", menu::About},
               {"MENU_SETTINGS", menu::Settings},           {"MENU_EXIT", menu::Exit}};
  for (const auto& i : items) file.Control(i.name, menuAt, menu::items[static_cast<std::size_t>(i.item)].rect);

  file.Heading("The workspace where the menu opens it: its tabs, and the page every tab shows in its place.");
  const Point workspaceAt = workspace::openedAt;
  file.Window("WORKSPACE", workspaceAt, workspace::size);
  file.Control("WORKSPACE_TAB_BIORHYTHMS", workspaceAt, workspace::tabs[0]);
  file.Control("WORKSPACE_TAB_NAME_MEANING", workspaceAt, workspace::tabs[1]);
  file.Control("WORKSPACE_TAB_COMPATIBILITY", workspaceAt, workspace::tabs[2]);
  file.Control("WORKSPACE_PAGE", workspaceAt, workspace::panels);
  const Point pageAt{workspaceAt.x + workspace::panels.left, workspaceAt.y + workspace::panels.top};
  file.Control("PAGE_CLOSE", pageAt, workspace::pageClose);
  file.Control("PAGE_MINIMISE", pageAt, workspace::pageMinimise);

  {
    namespace page = workspace::biorhythms;
    file.Heading("The biorhythm page.");
    const char* cycles[] = {"PHYSICAL", "EMOTIONAL", "INTELLECTUAL", "INTUITIVE"};
    for (std::size_t cycle = 0; cycle < page::cycleBoxes.size(); ++cycle) {
      file.Control(std::string("BIORHYTHMS_") + cycles[cycle] + "_CYCLE", pageAt, page::cycleBoxes[cycle]);
    }
    file.Control("BIORHYTHMS_CHART", pageAt, page::chart);
    file.Control("BIORHYTHMS_WEEKDAY_STRIP", Add(pageAt, {page::chart.left, page::chart.top}), page::weekdayStrip);
    file.Caption("BIORHYTHMS_DAYS_PASSED", pageAt, page::daysPassed);
    file.Caption("BIORHYTHMS_BIRTH_DATE_CAPTION", pageAt, page::birthDateCaption);
    file.Control("BIORHYTHMS_BIRTH_DATE", pageAt, page::birthDate);
    file.Caption("BIORHYTHMS_CHOSEN_DAY_CAPTION", pageAt, page::chosenDayCaption);
    file.Control("BIORHYTHMS_CHOSEN_DAY", pageAt, page::chosenDay);
    file.Control("BIORHYTHMS_TODAY_BUTTON", pageAt, page::todayButton);
    file.Caption("BIORHYTHMS_SPAN_CAPTION", pageAt, page::spanCaption);
    file.Caption("BIORHYTHMS_SPAN_UNIT_CAPTION", pageAt, page::spanUnitCaption);
    file.Control("BIORHYTHMS_SPAN", pageAt, page::span);
    file.Caption("BIORHYTHMS_SURNAME_CAPTION", pageAt, page::surnameCaption);
    file.Caption("BIORHYTHMS_FIRST_NAME_CAPTION", pageAt, page::firstNameCaption);
    file.Caption("BIORHYTHMS_PATRONYMIC_CAPTION", pageAt, page::patronymicCaption);
    file.Control("BIORHYTHMS_SURNAME", pageAt, page::surname);
    file.Control("BIORHYTHMS_FIRST_NAME", pageAt, page::firstName);
    file.Control("BIORHYTHMS_PATRONYMIC", pageAt, page::patronymic);
    file.Caption("BIORHYTHMS_CLOCK", pageAt, page::clock);
    file.Control("BIORHYTHMS_SECOND_BAR", pageAt, page::secondBar);
    file.Control("BIORHYTHMS_MINUTE_BAR", pageAt, page::minuteBar);
    file.Control("BIORHYTHMS_HOUR_BAR", pageAt, page::hourBar);
  }
  {
    namespace page = workspace::nameMeaning;
    file.Heading("The name page; the full text's box is the open one.");
    file.Caption("NAME_MEANING_SURNAME_CAPTION", pageAt, page::surnameCaption);
    file.Control("NAME_MEANING_SURNAME", pageAt, page::surname);
    file.Caption("NAME_MEANING_FIRST_NAME_CAPTION", pageAt, page::firstNameCaption);
    file.Control("NAME_MEANING_FIRST_NAME", pageAt, page::firstName);
    file.Caption("NAME_MEANING_MEANING_FIRST_LINE", pageAt, page::meaningLines[0]);
    file.Caption("NAME_MEANING_MEANING_SECOND_LINE", pageAt, page::meaningLines[1]);
    file.Control("NAME_MEANING_FULL_TEXT_BUTTON", pageAt, page::fullTextButton);
    file.Caption("NAME_MEANING_PATRONYMIC_CAPTION", pageAt, page::patronymicCaption);
    file.Control("NAME_MEANING_PATRONYMIC", pageAt, page::patronymic);
    file.Caption("NAME_MEANING_BIRTH_DATE_CAPTION", pageAt, page::birthDateCaption);
    file.Control("NAME_MEANING_BIRTH_DATE", pageAt, page::birthDate);
    file.Caption("NAME_MEANING_AGE", pageAt, page::age);
    file.Control("NAME_MEANING_FULL_TEXT", pageAt, page::fullText);
  }
  {
    namespace page = workspace::compatibility;
    file.Heading("The compatibility page; the forecast's box is the shown one.");
    const char* parts[] = {"SURNAME", "FIRST_NAME", "PATRONYMIC", "BIRTH_DATE"};
    file.Caption("COMPATIBILITY_YOUR_HEADING", pageAt, page::yourHeading);
    for (std::size_t part = 0; part < page::yourCaptions.size(); ++part) {
      file.Caption(std::string("COMPATIBILITY_") + parts[part] + "_CAPTION", pageAt, page::yourCaptions[part]);
    }
    file.Control("COMPATIBILITY_SURNAME", pageAt, page::surname);
    file.Control("COMPATIBILITY_FIRST_NAME", pageAt, page::firstName);
    file.Control("COMPATIBILITY_PATRONYMIC", pageAt, page::patronymic);
    file.Control("COMPATIBILITY_BIRTH_DATE", pageAt, page::birthDate);
    file.Caption("COMPATIBILITY_PARTNER_HEADING", pageAt, page::partnerHeading);
    for (std::size_t part = 0; part < page::partnerCaptions.size(); ++part) {
      file.Caption(std::string("COMPATIBILITY_PARTNER_") + parts[part] + "_CAPTION", pageAt,
                   page::partnerCaptions[part]);
    }
    file.Control("COMPATIBILITY_PARTNER_SURNAME", pageAt, page::partnerSurname);
    file.Control("COMPATIBILITY_PARTNER_FIRST_NAME", pageAt, page::partnerFirstName);
    file.Control("COMPATIBILITY_PARTNER_PATRONYMIC", pageAt, page::partnerPatronymic);
    file.Control("COMPATIBILITY_PARTNER_BIRTH_DATE", pageAt, page::partnerBirthDate);
    file.Control("COMPATIBILITY_NUMEROLOGY_BUTTON", pageAt, page::numerologyButton);
    file.Control("COMPATIBILITY_FENG_SHUI_BUTTON", pageAt, page::fengShuiButton);
    file.Control("COMPATIBILITY_FORECAST", pageAt, page::forecast);
  }

  {
    namespace about = layout::about;
    file.Heading("The about window, where the menu opens it.");
    file.Window("ABOUT", about::openedAt, about::size);
    file.Control("ABOUT_CLOSE", about::openedAt, about::closeIcon);
    file.Control("ABOUT_MINIMISE", about::openedAt, about::minimiseIcon);
    file.Control("ABOUT_TITLE", about::openedAt, about::title);
    file.Control("ABOUT_CREDITS", about::openedAt, about::credits);
    file.Control("ABOUT_GREETING", about::openedAt, about::panel);
  }
  {
    namespace settings = layout::settings;
    file.Heading("The settings window.");
    file.Window("SETTINGS", settings::createdAt, settings::size);
    file.Control("SETTINGS_CLOSE", settings::createdAt, settings::closeIcon);
    file.Control("SETTINGS_MINIMISE", settings::createdAt, settings::minimiseIcon);
    file.Control("SETTINGS_MUSIC_ON", settings::createdAt, settings::musicOn);
    file.Control("SETTINGS_MUSIC_OFF", settings::createdAt, settings::musicOff);
    file.Control("SETTINGS_MELODY", settings::createdAt, settings::melody);
    file.Control("SETTINGS_CHANGE_LABEL", settings::createdAt, settings::changeLabel);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: layout_points FILE\n";
    return 2;
  }
  // Written whole beside the file, then put in its place: a script never reads half a file.
  const std::string path = argv[1];
  const std::string partial = path + ".partial";
  std::ofstream out(partial, std::ios::trunc);
  out << "# The screen points of the program's windows and controls, written by the build (layout_points)\n"
         "# from src/platform/Layout.h. Do not edit: change the layout header.\n"
         "# shellcheck disable=SC2034  # for the scripts that source this file\n";
  ShellFile file(out);
  WriteLayout(file);
  out.close();
  if (!out || std::rename(partial.c_str(), path.c_str()) != 0) {
    std::cerr << "layout_points: cannot write " << path << '\n';
    std::remove(partial.c_str());
    return 1;
  }
  return 0;
}
