#include "main_window/number_boxes.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

#include "shared_text.h"
#include "texts/number_texts.h"

namespace MainWindow_ns {

namespace {

constexpr int PointDigits = 8;

}  // namespace

QLineEdit* MakeNumberBox(NumberBoxMask const& mask, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setInputMask(QString::fromLatin1(mask.inputMask));
  box->setText(QString::fromLatin1(mask.startText));
  box->setAlignment(Qt::AlignRight);
  QFontMetrics const metrics(box->font());
  box->setFixedWidth(metrics.horizontalAdvance(QString::fromLatin1(mask.startText)) + 24);
  return box;
}

std::int64_t NumberFromText(QString const& displayed) {
  std::int64_t value = 0;
  for (QChar const character : displayed) {
    if (character == QLatin1Char('.')) break;
    value = value * 10 + (character.isDigit() ? character.digitValue() : 0);
  }
  return value;
}

double SecondsFromText(QString const& displayed) {
  QString digits;
  for (QChar const character : displayed)
    digits += character.isDigit() || character == QLatin1Char('.') ? character : QLatin1Char('0');
  return digits.toDouble();
}

std::int64_t NumberInBox(QLineEdit const& box) { return NumberFromText(box.displayText()); }
double SecondsInBox(QLineEdit const& box) { return SecondsFromText(box.displayText()); }

QString PaddedPoint(std::int64_t point) { return Texts_ns::ZeroPaddedText(point, PointDigits); }

QString SecondsViewingText(double seconds) {
  return QString::fromStdString(SharedText_ns::SecondsViewingText(seconds));
}

void SetTextQuietly(QLineEdit& box, QString const& text) {
  QSignalBlocker const detached(box);
  box.setText(text);
}

}  // namespace MainWindow_ns
