/*
 * Splits a date display format into day, month and four-digit year sections, then gathers typed
 * digits into them one section at a time. The constructor marks the format usable only when it
 * holds each part once, numerically, with only literals between. Start picks the section to begin
 * in; Digit and EndSection fill sections and advance current_, each first saving a Step that
 * Backspace restores. Text and Date read the state back, with sections before first_ keeping the
 * shown date's values.
 */
#include "widgets/DateTyping.h"

namespace tiravel {

DateTyping::DateTyping(const QString& format) {
  qsizetype i = 0;
  QString literal;
  bool seen[3] = {false, false, false};
  while (i < format.size()) {
    const QChar c = format[i];
    if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
      qsizetype run = 0;
      while (i + run < format.size() && format[i + run] == c) ++run;
      const Part part = c == QLatin1Char('d') ? Part::Day : c == QLatin1Char('M') ? Part::Month : Part::Year;
      // A day or month run of three or more letters is a name, and a year of any length but four
      // is refused: "MMM" or "yy" leaves the format unusable.
      const bool named = (part != Part::Year && run > 2) || (part == Part::Year && run != 4);
      if (named || seen[static_cast<int>(part)]) return;  // month names, weekdays, two-digit years
      seen[static_cast<int>(part)] = true;
      // Literal text before the first section is the prefix; literal text after it belongs to the
      // section before it.
      if (sections_.empty()) {
        prefix_ = literal;
      } else {
        sections_.back().literalAfter = literal;
      }
      literal.clear();
      sections_.push_back({part, static_cast<int>(run), {}, {}});
      i += run;
    } else if (c.isLetter()) {
      return;
    } else {
      literal += c;
      ++i;
    }
  }
  if (sections_.size() != 3) return;
  sections_.back().literalAfter = literal;
  usable_ = true;
}

void DateTyping::Start(const QDate& shown, Part part) {
  shown_ = shown;
  for (Section& s : sections_) s.typed.clear();
  first_ = 0;
  // Each part appears once, so this finds its section's index; first_ stays 0 if none matches.
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (sections_[i].part == part) first_ = static_cast<int>(i);
  }
  current_ = first_;
  undo_.clear();
}

void DateTyping::SaveStep() {
  Step step{{}, current_};
  for (const Section& s : sections_) step.typed.push_back(s.typed);
  undo_.push_back(std::move(step));
}

bool DateTyping::Backspace() {
  if (!Active() || undo_.empty()) {
    Reset();
    return false;
  }
  const Step& step = undo_.back();
  for (std::size_t i = 0; i < sections_.size(); ++i) sections_[i].typed = step.typed[i];
  current_ = step.current;
  undo_.pop_back();
  // Popping the last step means nothing typed is left, so typing ends and false is returned.
  if (undo_.empty()) Reset();
  return Active();
}

void DateTyping::Digit(int digit) {
  if (Complete() || current_ < 0) return;
  SaveStep();
  Section& s = sections_[static_cast<std::size_t>(current_)];
  s.typed += QChar(u'0' + digit);
  // A 5 typed into a day becomes "05", reaches width 2 and moves on; a 1 typed into a month waits
  // for its second digit.
  const bool opensNoDay = s.part == Part::Day && s.typed.size() == 1 && digit > 3;
  const bool opensNoMonth = s.part == Part::Month && s.typed.size() == 1 && digit > 1;
  if (opensNoDay || opensNoMonth) s.typed.prepend(QLatin1Char('0'));
  if (s.typed.size() >= Width(s)) ++current_;
}

void DateTyping::EndSection() {
  if (Complete() || current_ < 0) return;
  Section& s = sections_[static_cast<std::size_t>(current_)];
  if (s.typed.isEmpty()) return;  // a separator right after the previous section: nothing to end
  SaveStep();
  // The year is not padded, so a short year stays short and Date refuses it.
  if (s.part != Part::Year) s.typed = s.typed.rightJustified(Width(s), QLatin1Char('0'));
  ++current_;
}

int DateTyping::ShownValue(Part part) const {
  return part == Part::Day ? shown_.day() : part == Part::Month ? shown_.month() : shown_.year();
}

QString DateTyping::Shown(const Section& s) const {
  // Day and month pad only to the format's letter count: with "d", day 5 shows as "5".
  return QString::number(ShownValue(s.part)).rightJustified(s.part == Part::Year ? 4 : s.letters, QLatin1Char('0'));
}

QString DateTyping::Text() const {
  QString text = prefix_;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    if (static_cast<int>(i) < first_) {
      text += Shown(s);
    } else {
      text += s.typed.leftJustified(Width(s), QLatin1Char('_'));
    }
    text += s.literalAfter;
  }
  return text;
}

std::optional<QDate> DateTyping::Date(bool fill, const QDate& minimum, const QDate& maximum) const {
  if (!Active()) return std::nullopt;
  int values[3] = {0, 0, 0};
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    // A section typed in part counts as typed: a month holding only "1" reads as January.
    const bool typed = static_cast<int>(i) >= first_ && !s.typed.isEmpty();
    if (typed) {
      // A year must have all its digits: "20" is no year of this field.
      if (s.part == Part::Year && s.typed.size() < 4) return std::nullopt;
      values[static_cast<int>(s.part)] = s.typed.toInt();
    } else if (static_cast<int>(i) < first_ || fill) {
      values[static_cast<int>(s.part)] = ShownValue(s.part);
    } else {
      return std::nullopt;
    }
  }
  // Values are indexed by Part; a day that does not exist, such as 31.02, gives an invalid date
  // and no result.
  const QDate date(values[2], values[1], values[0]);
  if (!date.isValid() || date < minimum || date > maximum) return std::nullopt;
  return date;
}

}  // namespace tiravel
