#include "shared_text.h"

#include <cmath>
#include <cstdio>

namespace SharedText_ns {

namespace {

// The seconds text counts in steps of 10^-8 s.
constexpr long long StepsPerSecond = 100'000'000;
constexpr long long StepsPerMinute = 60 * StepsPerSecond;
constexpr int ReplacedCharacters = 3;

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string Decimal(long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", value);
  return text;
}

MinutesAndSeconds SplitForViewing(double seconds) {
  long long const steps = std::llround(seconds * static_cast<double>(StepsPerSecond));
  return {steps / StepsPerMinute, static_cast<double>(steps % StepsPerMinute) / static_cast<double>(StepsPerSecond)};
}

std::string SecondsViewingText(double seconds) {
  MinutesAndSeconds const split = SplitForViewing(seconds);
  char text[64];
  std::snprintf(text, sizeof text, "%02lld : %s%.8f", split.minutes, split.seconds < 10.0 ? "0" : "", split.seconds);
  return text;
}

std::optional<std::string> WithLastThreeCharactersReplaced(std::string_view path, std::string_view replacement) {
  std::size_t cut = path.size();
  for (int removed = 0; removed < ReplacedCharacters; ++removed) {
    if (cut == 0) return std::nullopt;
    --cut;
    while (cut > 0 && IsUtf8Continuation(path[cut])) --cut;
  }
  return std::string(path.substr(0, cut)).append(replacement);
}

}  // namespace SharedText_ns
