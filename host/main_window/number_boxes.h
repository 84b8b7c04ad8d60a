// The window's number boxes: how they are made, read (as their displayed
// digits, blanks shown as 0) and reset without running their change
// handlers. A box takes digits only, up to its format's count, so typing
// over a selection replaces it; the value is reported when it is committed.
#pragma once

#include <QLineEdit>
#include <QString>

#include <cstdint>

class QWidget;

namespace MainWindow_ns {

struct NumberBoxFormat {
  int digits;    // before the decimal point
  int decimals;  // after it; 0: a whole number
  char const* startText;
};

// The formats of the window, by what the box holds.
inline constexpr NumberBoxFormat PointFormat{8, 0, "00000000"};
inline constexpr NumberBoxFormat SampleFormat{10, 0, "0000000000"};
inline constexpr NumberBoxFormat SecondsFormat{4, 5, "0000.00000"};
inline constexpr NumberBoxFormat BoundFormat{3, 0, "000"};
inline constexpr NumberBoxFormat FrequencyFormat{4, 0, "0000"};

// A box reports its value once it is settled: when the user commits what
// was typed (Enter, or leaving the box), and at once when the program sets
// its text. Typing alone reports nothing, so a half-typed number is never
// checked.
class NumberBox : public QLineEdit {
  Q_OBJECT

 public:
  NumberBox(NumberBoxFormat const& format, QWidget* parent);
  // Enter runs the box's action (its "Go to") instead of only committing;
  // the action checks the value itself.
  void SetEnterRunsAction() { enterRunsAction = true; }

 signals:
  void committed();
  void actionRequested();

 private:
  // The typed text in the box's own form ("149" becomes "00000149").
  void TakeTyped();

  NumberBoxFormat format;
  bool enterRunsAction = false;
};

NumberBox* MakeNumberBox(NumberBoxFormat const& format, QWidget* parent);

// Digits padded to the format: the whole part on the left, the decimals on
// the right ("1.5" as "0001.50000").
QString PaddedToFormat(QString const& typed, NumberBoxFormat const& format);

// The displayed digits as a decimal number (non-digits other than the
// decimal point count as 0).
std::int64_t NumberFromText(QString const& displayed);
double SecondsFromText(QString const& displayed);
std::int64_t NumberInBox(QLineEdit const& box);
double SecondsInBox(QLineEdit const& box);

// A point for a range box: decimal, zero-padded on the left to 8 digits.
QString PaddedPoint(std::int64_t point);
// Minutes and seconds as the file summary shows them: "01 : 05.25000000".
QString SecondsViewingText(double seconds);

// Sets the text with the box's change handlers detached.
void SetTextQuietly(QLineEdit& box, QString const& text);

}  // namespace MainWindow_ns
