// A date typed digit by digit into a date field, the way a user types a whole date ("31122026"):
// each section takes its digits in turn, whatever the field showed before, and nothing is clamped
// or read back until the date is complete. Separators end a section early; a first digit that no
// day (4-9) or month (2-9) begins with fills its section at once.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tiravel {

class DateTyping {
 public:
  enum class Part { Day, Month, Year };

  // `displayFormat` as QDateTimeEdit takes it ("dd.MM.yyyy", "M/d/yyyy"): a day, a month and a
  // year, in any order, between literal separators. Other formats are not Usable().
  explicit DateTyping(const QString& displayFormat);
  bool Usable() const { return usable_; }

  // Begins typing at the section holding `part`, over the date the field shows.
  void Start(const QDate& shown, Part part);
  bool Active() const { return current_ >= 0; }
  void Reset() { current_ = -1; }

  void Digit(int digit);
  void EndSection();  // a separator typed
  // Takes back the last digit or separator typed; false when nothing typed is left (typing ends).
  bool Backspace();
  // The part typing began in.
  Part FirstPart() const { return sections_[static_cast<std::size_t>(first_ < 0 ? 0 : first_)].part; }

  // What the field shows while typing: the sections before the first typed one as they were, the
  // typed ones with "_" for the digits still to come.
  QString Text() const;
  // Every section from the first typed one to the last has all its digits.
  bool Complete() const { return Active() && current_ >= static_cast<int>(sections_.size()); }
  // The typed date when it is a valid date in [minimum, maximum]; with `fill`, sections not typed
  // yet keep what the field showed (a section typed in part counts as typed).
  std::optional<QDate> Date(bool fill, const QDate& minimum, const QDate& maximum) const;

 private:
  struct Section {
    Part part;
    int letters;  // "d" 1, "dd" 2, "yyyy" 4
    QString literalAfter;
    QString typed;
  };
  int Width(const Section& s) const { return s.part == Part::Year ? 4 : 2; }
  int ShownValue(Part part) const;
  QString Shown(const Section& s) const;

  bool usable_ = false;
  QString prefix_;
  std::vector<Section> sections_;
  QDate shown_;
  int first_ = -1;    // the section typing began in
  int current_ = -1;  // the section the next digit goes to; -1 when not typing
  struct Step {
    std::vector<QString> typed;
    int current;
  };
  std::vector<Step> undo_;  // the state before each key typed, for Backspace
  void SaveStep();
};

}  // namespace tiravel
