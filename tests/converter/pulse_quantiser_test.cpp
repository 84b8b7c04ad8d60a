// The pulse quantiser alone: edge times between samples become whole-sample
// pulses whose rounding errors never add up.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "pulse_quantiser.h"

namespace ConverterTest_ns {
namespace {

using Converter_ns::PulseQuantiser;
using Pulses = std::vector<std::uint64_t>;

// All edges in one block, or one edge per block.
Pulses Quantised(std::vector<double> const& edges, std::uint64_t totalSamples, bool edgeByEdge) {
  PulseQuantiser quantiser;
  Pulses pulses;
  if (edgeByEdge) {
    for (double const edge : edges) quantiser.Receive(std::span(&edge, 1), pulses);
  } else {
    quantiser.Receive(edges, pulses);
  }
  quantiser.Finish(totalSamples, pulses);
  return pulses;
}

struct QuantiserCase {
  char const* name;
  std::vector<double> edges;
  std::uint64_t totalSamples;
  Pulses pulses;
};

std::vector<QuantiserCase> const quantiserCases{
    {"wholeSamples", {10.0, 30.0, 31.0}, 40, {10, 20, 1, 9}},
    {"fractionsCarried", {10.4, 20.8, 31.2, 41.6, 52.0}, 60, {10, 11, 10, 11, 10, 8}},
    {"halvesRoundUp", {2.5, 5.0, 7.5}, 10, {3, 2, 3, 2}},
    {"edgesInOneSampleStillGivePulsesOfOne", {5.0, 5.2, 5.4, 9.0}, 9, {5, 1, 1, 2}},
    {"anEdgeAtTheStart", {0.0, 0.3, 12.0}, 12, {1, 1, 10}},
    {"theLastEdgeAtTheEnd", {7.0, 15.0}, 15, {7, 8}},
    {"theLastEdgeRoundedPastTheEnd", {7.0, 15.6}, 15, {7, 9}},
    {"noEdges", {}, 25, {25}},
    {"nothingAtAll", {}, 0, {}},
};

class QuantiserTest : public ::testing::TestWithParam<QuantiserCase> {};

TEST_P(QuantiserTest, GivesThePulsesUpToEachNearestSample) {
  auto const& quantiser = GetParam();
  EXPECT_EQ(Quantised(quantiser.edges, quantiser.totalSamples, false), quantiser.pulses);
  EXPECT_EQ(Quantised(quantiser.edges, quantiser.totalSamples, true), quantiser.pulses) << "edge by edge";
}

INSTANTIATE_TEST_SUITE_P(Edges, QuantiserTest, ::testing::ValuesIn(quantiserCases),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(PulseQuantiser, PulsesAddUpToTheExactTimeRoundedOnce) {
  for (double const interval : {10.4, 10.5, 10.6, 11.0 / 3.0, 27.0 + 1e-7}) {
    SCOPED_TRACE(interval);
    std::vector<double> edges;
    for (int i = 1; i <= 5000; ++i) edges.push_back(interval * i);
    Pulses const pulses = Quantised(edges, 0, false);
    ASSERT_EQ(pulses.size(), edges.size());
    EXPECT_EQ(std::accumulate(pulses.begin(), pulses.end(), std::uint64_t{0}),
              static_cast<std::uint64_t>(std::llround(edges.back())));
    for (std::uint64_t const pulse : pulses) {
      EXPECT_GE(pulse, static_cast<std::uint64_t>(std::floor(interval)));
      EXPECT_LE(pulse, static_cast<std::uint64_t>(std::ceil(interval)));
    }
  }
}

}  // namespace
}  // namespace ConverterTest_ns
