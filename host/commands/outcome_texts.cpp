#include "commands/outcome_texts.h"

#include <QFile>

#include <algorithm>

#include "shared_text.h"
#include "texts/colour_meanings.h"

namespace Commands_ns::Private_ns {

namespace {

// The CSW header fields read here (offsets from the start of the file).
constexpr qint64 MajorVersionOffset = 0x17;
constexpr qint64 TotalPulsesOffset = 0x1D;
constexpr qint64 TotalPulsesEnd = TotalPulsesOffset + 4;
constexpr int BitsPerByte = 8;

bool IsDataBitColour(std::int32_t colour) { return Texts_ns::BitOfColour(colour).has_value(); }

}  // namespace

QString PulsesText(::PulseRange const& range) {
  return QStringLiteral("pulses %1 to %2").arg(range.Start).arg(range.End - 1);
}

std::int64_t DecodedBytes(Charts_ns::BarSeriesInterface const& pulses, ::PulseRange const& range) {
  std::int64_t bitRuns = 0;
  std::int64_t const end = std::min(range.End, pulses.Count());
  for (std::int64_t point = std::max<std::int64_t>(range.Start, 0); point < end; ++point) {
    std::int32_t const colour = pulses.Colour(point);
    bool const startsRun = point == range.Start || pulses.Colour(point - 1) != colour;
    if (startsRun && IsDataBitColour(colour)) ++bitRuns;
  }
  return bitRuns / BitsPerByte;
}

std::optional<std::int64_t> CSWPulseCount(QString const& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray const header = file.read(TotalPulsesEnd);
  if (header.size() < TotalPulsesEnd || header[MajorVersionOffset] < 2) return std::nullopt;
  std::uint32_t count = 0;
  for (qint64 byte = TotalPulsesEnd - 1; byte >= TotalPulsesOffset; --byte)
    count = count << 8 | static_cast<std::uint8_t>(header[byte]);
  return count;
}

QString ConversionOutcome(QStringList const& wavFiles) {
  QStringList written;
  for (QString const& wav : wavFiles) {
    auto const csw = SharedText_ns::WithLastThreeCharactersReplaced(wav.toStdString(), "csw");
    if (!csw) continue;
    QString const path = QString::fromStdString(*csw);
    std::optional<std::int64_t> const pulses = CSWPulseCount(path);
    written << (pulses ? QStringLiteral("%1 (%2 pulses)").arg(path).arg(*pulses) : path);
  }
  return QStringLiteral("Converted %1 WAV file%2: wrote %3")
      .arg(wavFiles.size())
      .arg(wavFiles.size() == 1 ? QString() : QStringLiteral("s"))
      .arg(written.join(QStringLiteral(", ")));
}

}  // namespace Commands_ns::Private_ns
