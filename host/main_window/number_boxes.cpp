#include "main_window/number_boxes.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <cmath>

#include "shared_text.h"
#include "texts/number_texts.h"

namespace MainWindow_ns {

namespace {

constexpr int PointDigits = 8;

QRegularExpression DigitsOf(NumberBoxFormat const& format) {
  QString pattern = QStringLiteral("\\d{0,%1}").arg(format.digits);
  if (format.decimals > 0) pattern += QStringLiteral("(\\.\\d{0,%1})?").arg(format.decimals);
  return QRegularExpression(pattern);
}

}  // namespace

NumberBox::NumberBox(NumberBoxFormat const& format, QWidget* parent) : QLineEdit(parent), format(format) {
  setValidator(new QRegularExpressionValidator(DigitsOf(format), this));
  setMaxLength(format.digits + (format.decimals > 0 ? 1 + format.decimals : 0));
  setText(QString::fromLatin1(format.startText));
  setAlignment(Qt::AlignRight);
  QFontMetrics const metrics(font());
  setFixedWidth(metrics.horizontalAdvance(QString::fromLatin1(format.startText)) + 24);
  // setText clears the modified flag that typing sets: a change that is
  // not modified came from the program, and is settled already.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!isModified()) emit committed();
  });
  // Enter comes first, then the end of editing; whichever sees the typed
  // text takes it.
  connect(this, &QLineEdit::returnPressed, this, [this] {
    if (enterRunsAction) {
      if (isModified()) TakeTyped();
      emit actionRequested();
    } else if (isModified()) {
      TakeTyped();
      emit committed();
    }
  });
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (!isModified()) return;
    TakeTyped();
    emit committed();
  });
}

void NumberBox::TakeTyped() { SetTextQuietly(*this, PaddedToFormat(text(), format)); }

NumberBox* MakeNumberBox(NumberBoxFormat const& format, QWidget* parent) { return new NumberBox(format, parent); }

QString PaddedToFormat(QString const& typed, NumberBoxFormat const& format) {
  qsizetype const point = typed.indexOf(QLatin1Char('.'));
  QString const whole = point < 0 ? typed : typed.left(point);
  QString padded = whole.rightJustified(format.digits, QLatin1Char('0'));
  if (format.decimals > 0)
    padded += QLatin1Char('.') +
              (point < 0 ? QString() : typed.mid(point + 1)).leftJustified(format.decimals, QLatin1Char('0'));
  return padded;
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
