#include "texts/number_texts.h"

#include <array>
#include <charconv>

namespace Texts_ns {

QString WholeNumberText(std::int64_t value) { return QString::number(value); }

QString ZeroPaddedText(std::int64_t value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString ShortestDecimal(double value) {
  std::array<char, 64> buffer{};
  auto const result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString SignificantDigitsText(double value, int digits) { return QString::number(value, 'g', digits); }

}  // namespace Texts_ns
