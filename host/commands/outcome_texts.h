// What the commands say in the status bar once they have run: plain
// sentences built from what the window knows after the engine returned.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "charts/bar_series.h"
#include "taprocore.h"

namespace Commands_ns::Private_ns {

// "pulses 1200 to 5400" (the range's first and last point).
QString PulsesText(::PulseRange const& range);
// The whole bytes a decoding left in the range, counted from the colours
// of its points: each data bit is one run of its position's colour, and
// neighbouring bits never share one, so eight runs of bit colours make a
// byte. A trailing incomplete byte does not count.
std::int64_t DecodedBytes(Charts_ns::BarSeriesInterface const& pulses, ::PulseRange const& range);
// The pulse count a CSW version 2 file states in its header; none for a
// file that cannot be read or is of version 1 (which states none).
std::optional<std::int64_t> CSWPulseCount(QString const& path);
// Which CSW files a conversion of these WAV files wrote, with their pulses.
QString ConversionOutcome(QStringList const& wavFiles);

}  // namespace Commands_ns::Private_ns
