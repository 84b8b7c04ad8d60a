// The window's masked number boxes: how they are made, read (as their
// displayed digits, blanks shown as 0) and reset without running their
// change handlers.
#pragma once

#include <QString>

#include <cstdint>

class QLineEdit;
class QWidget;

namespace MainWindow_ns {

struct NumberBoxMask {
  char const* inputMask;  // Qt input mask; the blank character is '0'
  char const* startText;
};

// The masks of the window, by what the box holds.
inline constexpr NumberBoxMask PointMask{"99999999;0", "00000000"};
inline constexpr NumberBoxMask SampleMask{"9999999999;0", "0000000000"};
inline constexpr NumberBoxMask SecondsMask{"9999.99999;0", "0000.00000"};
inline constexpr NumberBoxMask BoundMask{"999;0", "000"};
inline constexpr NumberBoxMask FrequencyMask{"9999;0", "0000"};

QLineEdit* MakeNumberBox(NumberBoxMask const& mask, QWidget* parent);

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
