#include "tzxlist.h"

#include <algorithm>
#include <sstream>

#include "run_program.h"

namespace TZXPeer_ns {

namespace {

std::string Trimmed(std::string const& line) {
  auto const first = line.find_first_not_of(" \t");
  auto const last = line.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

std::vector<ListedBlock> SplitIntoBlocks(std::string const& text) {
  std::vector<ListedBlock> blocks;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string const trimmed = Trimmed(line);
    if (trimmed.starts_with("--= Block #")) {
      blocks.emplace_back();
    } else if (!blocks.empty() && !trimmed.empty() && !trimmed.starts_with("Total tape duration")) {
      blocks.back().lines.push_back(trimmed);
      if (trimmed.starts_with("Block type 0x")) blocks.back().type = std::stoi(trimmed.substr(13, 2), nullptr, 16);
    }
  }
  return blocks;
}

std::vector<long long> NumbersIn(std::string const& line) {
  std::vector<long long> numbers;
  for (std::size_t at = line.find_first_of("0123456789"); at != std::string::npos;
       at = line.find_first_of("0123456789", at)) {
    std::size_t length = 0;
    numbers.push_back(std::stoll(line.substr(at), &length));
    at += length;
  }
  return numbers;
}

}  // namespace

std::vector<long long> ListedBlock::Numbers(std::string const& text) const {
  auto const all = NumbersOfEach(text);
  return all.empty() ? std::vector<long long>{} : all.front();
}

std::vector<std::vector<long long>> ListedBlock::NumbersOfEach(std::string const& text) const {
  std::vector<std::vector<long long>> numbers;
  for (auto const& line : lines) {
    if (line.find(text) != std::string::npos) numbers.push_back(NumbersIn(line));
  }
  return numbers;
}

bool ListedBlock::Has(std::string const& line) const {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<int> Listing::Types() const {
  std::vector<int> types;
  for (auto const& block : blocks) types.push_back(block.type);
  return types;
}

Listing ListTZX(std::string const& path) {
  auto const run = TestSupport_ns::RunProgram(TZXLIST_PROGRAM, {path});
  return Listing{run.exitCode, run.standardOutput + run.standardError, SplitIntoBlocks(run.standardOutput)};
}

std::vector<std::vector<unsigned char>> TAPBlocks(std::vector<unsigned char> const& tap) {
  std::vector<std::vector<unsigned char>> blocks;
  for (std::size_t at = 0; at + 2 <= tap.size();) {
    std::size_t const length = tap[at] | static_cast<std::size_t>(tap[at + 1]) << 8;
    auto const first = tap.begin() + static_cast<std::ptrdiff_t>(at + 2);
    blocks.emplace_back(first, tap.begin() + static_cast<std::ptrdiff_t>(std::min(tap.size(), at + 2 + length)));
    at += 2 + length;
  }
  return blocks;
}

}  // namespace TZXPeer_ns
