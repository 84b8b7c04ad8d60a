// The window's side of the Blocks page: the blocks it keeps, showing one in
// the chart, the suspect pulses, saving a block's bytes, and the text for
// the pulse under the pointer.
#include <QSaveFile>
#include <QShortcut>
#include <QTabWidget>

#include "application/taprolux_application.h"
#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"
#include "main_window/pulse_description.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

using HostApplication_ns::RunGuarded;

namespace {

constexpr int SamplingRateIndex = 1;  // of the file summary's texts

}  // namespace

void MainWindow::ConnectBlocksPage() {
  connect(blocksPage, &BlocksPage::blockSelected, this,
          [this](std::int64_t index) { RunGuarded([this, index] { ShowBlock(index); }); });
  connect(blocksPage, &BlocksPage::suspectRequested, this,
          [this](bool forward) { RunGuarded([this, forward] { GoToSuspect(forward); }); });
  connect(blocksPage, &BlocksPage::saveBytesRequested, this, [this] { RunGuarded([this] { SaveBlockBytes(); }); });
  connect(blocksPage, &BlocksPage::blockActivated, this,
          [this] { RunGuarded([this] { mainPageControl->setCurrentWidget(pulsesChartPage); }); });
  // F3 and Shift+F3 go through the suspect pulses from any page, the chart's included.
  for (auto const& [key, forward] :
       {std::pair{QKeySequence(Qt::Key_F3), true}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F3), false}}) {
    auto* shortcut = Named(new QShortcut(key, this), forward ? "nextSuspectShortcut" : "previousSuspectShortcut");
    connect(shortcut, &QShortcut::activated, this, [this, forward = forward] {
      RunGuarded([this, forward] {
        if (!IsBusy() && foundBlocks.Count() > 0) GoToSuspect(forward);
      });
    });
  }
  PulsesPage().SetHoverTextProvider([this](std::int64_t pulse) { return DescribePulse(pulse); });
}

void MainWindow::KeepFoundBlocks(BlockFinderResult const& found) {
  foundBlocks.Keep(found);
  byteLocator.Forget();
  markedSuspect.reset();
  Blocks().ShowBlocks();
  PulsesPage().SetMarkedPulse(std::nullopt);
  std::vector<Charts_ns::BarSpan> marks;
  for (std::int64_t index = 0; index < foundBlocks.Count(); ++index) {
    ::PulseRange const span = foundBlocks[index].Pulses();
    marks.push_back({span.Start, span.End});
  }
  PulsesPage().SetBlockMarks(std::move(marks));
}

void MainWindow::ShowBlock(std::int64_t index) {
  ::PulseRange const span = foundBlocks[index].Pulses();
  Range().SetPoint(RangePanel::First, span.Start);
  // Each point set is checked, and the range's figures worked out, as if typed.
  Range().SetPoint(RangePanel::Last, span.End - 1);
  ShowBlockInChart(span.Start, span.End);
}

void MainWindow::ShowBlockInChart(std::int64_t first, std::int64_t end) {
  // Zoomed to the block, without leaving the Blocks page, so that going
  // through the rows stays there (a double-click goes to the chart).
  PulsesPage().ShowSpan(first, end);
}

void MainWindow::MarkPulse(std::int64_t pulse) {
  PulsesPage().SetMarkedPulse(pulse);
  ShowPageOfPoint(pulse);
}

void MainWindow::GoToSuspect(bool forward) {
  // From the suspect pulse last gone to, else from the chart's page.
  std::int64_t const from = markedSuspect.value_or(forward ? FirstPointOfPage() - 1 : FirstPointOfPage());
  std::optional<std::int64_t> const suspect =
      forward ? foundBlocks.NextSuspect(from) : foundBlocks.PreviousSuspect(from);
  if (!suspect) {
    ReportOutcome(forward ? QStringLiteral("No suspect pulse after pulse %1").arg(from + 1)
                          : QStringLiteral("No suspect pulse before pulse %1").arg(from));
    return;
  }
  markedSuspect = suspect;
  MarkPulse(*suspect);
  std::optional<std::int64_t> const block = foundBlocks.BlockWithDataAt(*suspect);
  ReportOutcome(block ? QStringLiteral("Suspect pulse %1 in block %2").arg(*suspect).arg(foundBlocks[*block].number)
                      : QStringLiteral("Suspect pulse %1").arg(*suspect));
}

void MainWindow::SaveBlockBytes() {
  std::optional<std::int64_t> const index = Blocks().CurrentBlock();
  if (!index) return;
  FoundBlockRecord const& block = foundBlocks[*index];
  QString const path = ChooseBytesFile();
  if (path.isEmpty()) return;
  // Written beside and put in place whole: a failure leaves no half file.
  QSaveFile file(path);
  bool const written = file.open(QIODevice::WriteOnly) &&
                       file.write(reinterpret_cast<char const*>(block.bytes.data()),
                                  static_cast<qint64>(block.bytes.size())) == static_cast<qint64>(block.bytes.size()) &&
                       file.commit();
  if (!written)
    throw HostApplication_ns::UIException(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
  ReportOutcome(
      QStringLiteral("Wrote the %1 bytes of block %2 to %3").arg(block.bytes.size()).arg(block.number).arg(path));
}

QString MainWindow::DescribePulse(std::int64_t pulse) const {
  if (pulse < 0 || pulse >= pulses.Count() || engine == nullptr) return {};
  PulseFacts facts;
  facts.pulse = pulse;
  facts.samples = pulses.Length(pulse);
  facts.samplingRate = static_cast<double>(NumberFromText(Summary().Text(SamplingRateIndex)));
  facts.secondsBefore = engine->TimeQuerierDurationBeforePoint(pulse);
  facts.colour = pulses.Colour(pulse);
  facts.bit = byteLocator.BitAt(foundBlocks, pulses, pulse);
  return MainWindow_ns::DescribePulse(facts);
}

}  // namespace MainWindow_ns
