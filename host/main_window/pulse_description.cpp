#include "main_window/pulse_description.h"

#include <QStringList>

#include "texts/colour_meanings.h"
#include "texts/number_texts.h"

namespace MainWindow_ns {

namespace {

constexpr double MicrosecondsPerSecond = 1e6;
constexpr int MicrosecondDigits = 6;
constexpr int SecondDigits = 9;  // microseconds on an hour-long tape

QString LengthLine(PulseFacts const& facts) {
  QString const samples = QStringLiteral("Length: %1 samples").arg(Texts_ns::WholeNumberText(facts.samples));
  if (facts.samplingRate <= 0) return samples;
  double const microseconds = static_cast<double>(facts.samples) * MicrosecondsPerSecond / facts.samplingRate;
  return samples + QStringLiteral(" (%1 µs)").arg(Texts_ns::SignificantDigitsText(microseconds, MicrosecondDigits));
}

QString BitLine(DecodedBit const& bit) {
  return QStringLiteral("Block %1, byte %2: 0x%3, bit %4 = %5")
      .arg(bit.blockNumber)
      .arg(bit.byteOffset)
      .arg(QString::number(bit.byteValue, 16).rightJustified(2, QLatin1Char('0')).toUpper())
      .arg(bit.bitPosition)
      .arg(bit.bitValue);
}

}  // namespace

QString DescribePulse(PulseFacts const& facts) {
  QStringList lines{
      QStringLiteral("Pulse %1").arg(Texts_ns::WholeNumberText(facts.pulse)),
      LengthLine(facts),
      QStringLiteral("Time from the start: %1 s")
          .arg(Texts_ns::SignificantDigitsText(facts.secondsBefore, SecondDigits)),
      QStringLiteral("Colour: %1").arg(Texts_ns::MeaningOfColour(facts.colour)),
  };
  if (facts.bit) lines << BitLine(*facts.bit);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace MainWindow_ns
