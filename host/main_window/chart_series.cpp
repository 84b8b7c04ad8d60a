#include "main_window/chart_series.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "texts/number_texts.h"

namespace MainWindow_ns {

double PulseSeries::Value(std::int64_t bar) const { return static_cast<double>(Length(bar)); }
std::int32_t PulseSeries::Colour(std::int64_t bar) const {
  auto const at = static_cast<std::size_t>(bar);
  return at < colours.size() ? colours[at] : EnteredPulseColour;
}
QString PulseSeries::Label(std::int64_t bar) const { return Texts_ns::WholeNumberText(bar); }
std::int64_t PulseSeries::Length(std::int64_t bar) const { return lengths[static_cast<std::size_t>(bar)]; }

void PulseSeries::ReadBars(std::int64_t first, std::int64_t end, std::uint32_t* lengthsOut,
                           std::int32_t* coloursOut) const {
  auto const from = static_cast<std::size_t>(first);
  auto const size = static_cast<std::size_t>(end - first);
  std::copy_n(lengths.data() + from, size, lengthsOut);
  std::size_t const made = std::clamp(colours.size(), from, from + size) - from;
  if (made > 0) std::copy_n(colours.data() + from, made, coloursOut);
  std::fill_n(coloursOut + made, size - made, EnteredPulseColour);
}

std::span<std::int32_t const> PulseSeries::Colours(std::int64_t first, std::int64_t end) const {
  first = std::clamp<std::int64_t>(first, 0, Count());
  end = std::clamp(end, first, Count());
  MakeColours(end);
  return {colours.data() + first, static_cast<std::size_t>(end - first)};
}

void PulseSeries::Reserve(std::int64_t bars) {
  if (bars <= 0) return;
  ahead.Wait();  // a reserve may move the store
  lengths.reserve(static_cast<std::size_t>(bars));
  // Filling fresh memory is mostly page faults: they go to the other core,
  // ahead of the appends.
  std::span<std::uint32_t> const store(lengths.data(), lengths.capacity());
  ahead.Start([store] { LargeBlock_ns::PopulateBlock(store.data(), store.size_bytes()); });
}

void PulseSeries::MakeColours(std::int64_t end) const {
  auto const wanted = static_cast<std::size_t>(end);
  if (colours.size() >= wanted) return;
  // Room for the whole tape at once, as for the lengths.
  colours.reserve(std::max(lengths.capacity(), wanted));
  colours.resize(wanted, EnteredPulseColour);
}

void PulseSeries::RefuseLength() { throw std::length_error("A pulse is longer than the allowed maximum"); }

void PulseSeries::SetColour(std::int64_t first, std::int64_t end, std::int32_t colour) {
  first = std::max<std::int64_t>(first, 0);
  end = std::min(end, Count());
  if (first >= end) return;
  MakeColours(end);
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
