// A run of equally coloured consecutive points, and the ordered runs through
// which a decoded range or a colours file reaches the host in one call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "colour_basics/pulse_colours.h"
#include "host_interface/host_interface.h"
#include "taprocore.h"

namespace PulseColour_ns {

// Holds exactly the public record, so the container's runs are handed to
// the host as they are, without a copy.
class ColourAndLengthOfRun {
 public:
  ColourAndLengthOfRun(int colour, long long quantity) noexcept : record{colour, quantity} {}
  ColourAndLengthOfRun(BitColour colour, long long quantity) noexcept
      : record{static_cast<std::int32_t>(colour), quantity} {}

  int QueryColour() const noexcept { return record.colour; }
  long long QueryQuantity() const noexcept { return record.quantity; }
  ::ColourAndLengthOfRun const& Record() const noexcept { return record; }
  // Lets standard algorithms append runs through BackInserter().
  operator ::ColourAndLengthOfRun() const noexcept { return record; }

  friend bool operator==(ColourAndLengthOfRun const& a, ColourAndLengthOfRun const& b) noexcept {
    return a.record.colour == b.record.colour && a.record.quantity == b.record.quantity;
  }

 private:
  ::ColourAndLengthOfRun record;
};

// Consecutive runs: run k + 1 starts at the point after run k. The start
// point is given when the runs are sent.
class ColourRunContainer {
 public:
  using BackInsertIterator = std::back_insert_iterator<std::vector<::ColourAndLengthOfRun>>;

  void Reserve(unsigned long long runs);
  unsigned long long Capacity() const noexcept { return runs.capacity(); }
  std::size_t Size() const noexcept { return runs.size(); }
  void Clear() noexcept { runs.clear(); }
  // Appending through it takes ColourAndLengthOfRun values (see the
  // conversion below).
  BackInsertIterator BackInserter() noexcept { return std::back_inserter(runs); }
  void PushBack(ColourAndLengthOfRun const& run) { runs.push_back(run.Record()); }

  ColourAndLengthOfRun operator[](std::size_t index) const noexcept {
    return {runs[index].colour, runs[index].quantity};
  }
  // The sum of the runs' quantities: how many points the runs cover.
  long long QuantityOfPoints() const noexcept;

  // One UISetColourSequenceToPoints call; the host lays the runs on the
  // points from firstPoint on.
  void SendToGUI(HostInterface_ns::HostInterface& host) const { SendToGUIStartingAtAPoint(host, 0); }
  void SendToGUIStartingAtAPoint(HostInterface_ns::HostInterface& host, long long firstPoint) const;

 private:
  std::vector<::ColourAndLengthOfRun> runs;
};

}  // namespace PulseColour_ns
