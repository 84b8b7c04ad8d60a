#include "main_window/chart_series.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "texts/number_texts.h"

namespace MainWindow_ns {

double PulseSeries::Value(std::int64_t bar) const { return static_cast<double>(Length(bar)); }
std::int32_t PulseSeries::Colour(std::int64_t bar) const {
  SettleColours();
  return colours[static_cast<std::size_t>(bar)];
}
QString PulseSeries::Label(std::int64_t bar) const { return Texts_ns::WholeNumberText(bar); }
std::int64_t PulseSeries::Length(std::int64_t bar) const { return lengths[static_cast<std::size_t>(bar)]; }

void PulseSeries::ReadBars(std::int64_t first, std::int64_t end, std::uint32_t* lengthsOut,
                           std::int32_t* coloursOut) const {
  auto const from = static_cast<std::size_t>(first);
  auto const size = static_cast<std::size_t>(end - first);
  std::copy_n(lengths.data() + from, size, lengthsOut);
  SettleColours();
  std::copy_n(colours.data() + from, size, coloursOut);
}

std::span<std::int32_t const> PulseSeries::Colours(std::int64_t first, std::int64_t end) const {
  first = std::clamp<std::int64_t>(first, 0, Count());
  end = std::clamp(end, first, Count());
  SettleColours();
  return {colours.data() + first, static_cast<std::size_t>(end - first)};
}

void PulseSeries::Reserve(std::int64_t bars) {
  if (bars <= 0) return;
  SettleColours();  // a reserve may move the stores
  auto const count = static_cast<std::size_t>(bars);
  lengths.reserve(count);
  // Filling fresh memory is mostly page faults: the colours, all the entered
  // one until the tape is coloured, and the faults of the lengths' memory,
  // go to the other core, ahead of the appends.
  std::span<std::uint32_t> const lengthStore(lengths.data(), lengths.capacity());
  ahead.Start([this, count, lengthStore] {
    colours.reserve(count);
    if (colours.size() < count) colours.resize(count, EnteredPulseColour);
    LargeBlock_ns::PopulateBlock(lengthStore.data(), lengthStore.size_bytes());
  });
}

void PulseSeries::SettleColours() const {
  ahead.Wait();
  if (colours.size() < lengths.size()) colours.resize(lengths.size(), EnteredPulseColour);
}

void PulseSeries::RefuseLength() { throw std::length_error("A pulse is longer than the allowed maximum"); }

void PulseSeries::SetColour(std::int64_t first, std::int64_t end, std::int32_t colour) {
  first = std::max<std::int64_t>(first, 0);
  end = std::min(end, Count());
  if (first >= end) return;
  SettleColours();
  std::fill(colours.begin() + first, colours.begin() + end, colour);
}

void PulseSeries::Clear() {
  ahead.Wait();
  // Released, not only emptied: the next tape may be much smaller.
  decltype(lengths)().swap(lengths);
  decltype(colours)().swap(colours);
}

std::int64_t AnalysisSeries::Count() const { return static_cast<std::int64_t>(bars.size()); }
double AnalysisSeries::Value(std::int64_t bar) const { return bars[static_cast<std::size_t>(bar)].count; }
std::int32_t AnalysisSeries::Colour(std::int64_t bar) const { return bars[static_cast<std::size_t>(bar)].colour; }
QString AnalysisSeries::Label(std::int64_t bar) const {
  return Texts_ns::WholeNumberText(bars[static_cast<std::size_t>(bar)].wavelength);
}

void AnalysisSeries::Append(std::int64_t wavelength, std::int32_t count, std::int32_t colour) {
  bars.push_back({wavelength, count, colour});
}

void AnalysisSeries::Clear() { bars.clear(); }

}  // namespace MainWindow_ns
