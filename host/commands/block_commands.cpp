#include "commands/block_commands.h"

#include <sstream>
#include <vector>

#include "application/ui_exception.h"
#include "commands/outcome_texts.h"
#include "found_blocks_text.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

using HostApplication_ns::RaiseIfEngineFailed;

namespace {

// One line per block, as taprolux-cli lists them.
QString BlockList(BlockFinderResult const& found) {
  std::ostringstream lines;
  FoundBlocksText_ns::WriteTableHeading(lines);
  for (std::int64_t index = 0; index < found.count; ++index)
    FoundBlocksText_ns::WriteTableLine(lines, index + 1, found.blocks[index]);
  return QString::fromStdString(lines.str());
}

QString FoundOutcome(BlockFinderResult const& found, ::PulseRange const& range) {
  int data = 0, good = 0, bad = 0;
  for (std::int64_t index = 0; index < found.count; ++index) {
    FoundBlock const& block = found.blocks[index];
    if (block.kind == DataBlockKind || block.kind == PureDataBlockKind) ++data;
    if (block.checksum == ChecksumGood) ++good;
    if (block.checksum == ChecksumBad) ++bad;
  }
  return QStringLiteral("Found %1 block%2 in %3: %4 with data, %5 checksum%6 good, %7 bad")
      .arg(found.count)
      .arg(found.count == 1 ? QString() : QStringLiteral("s"))
      .arg(PulsesText(range))
      .arg(data)
      .arg(good)
      .arg(good == 1 ? QString() : QStringLiteral("s"))
      .arg(bad);
}

}  // namespace

::PulseRange FindBlocksCommand::SearchedRange() const {
  if (extent == SelectedRange) return window.ReadRange();
  return {0, window.Pulses().Count()};
}

void FindBlocksCommand::DoExecute() {
  ::PulseRange const range = SearchedRange();
  window.BeginStepProgress(QStringLiteral("FINDING BLOCKS"));
  BlockFinderResult const found = entry(&range);
  window.EndStepProgress();
  // A failed search leaves the engine no blocks: the Blocks page shows none.
  window.KeepFoundBlocks(found);
  RaiseIfEngineFailed(found.errorMessage);
  window.ColourCoder().ShowFoundBlocks(BlockList(found), found.count);
  window.ReportOutcome(FoundOutcome(found, range));
}

void ColourFoundBlocksCommand::DoExecute() {
  RaiseIfEngineFailed(entry());
  window.ReportOutcome(QStringLiteral("Coloured the blocks found as their decoders colour them"));
}

void TZXFoundBlocksCommand::DoExecute() {
  RaiseIfEngineFailed(entry());
  window.ReportOutcome(QStringLiteral("Appended the blocks found to %1").arg(window.TZX().FilePath()));
}

void TZXChosenFoundBlocksCommand::DoExecute() {
  std::vector<std::int64_t> const chosen = window.Blocks().SelectedBlocks();
  RaiseIfEngineFailed(entry(chosen.data(), static_cast<std::int64_t>(chosen.size())));
  window.ReportOutcome(QStringLiteral("Appended %1 selected block%2 to %3")
                           .arg(chosen.size())
                           .arg(chosen.size() == 1 ? QString() : QStringLiteral("s"))
                           .arg(window.TZX().FilePath()));
}

}  // namespace Commands_ns::Private_ns
