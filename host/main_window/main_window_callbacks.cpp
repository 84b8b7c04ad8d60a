// What the engine's callbacks do to the window.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <limits>

#include "main_window/main_window.h"
#include "main_window/number_boxes.h"

namespace MainWindow_ns {

namespace {

constexpr int PercentComplete = 100;

}  // namespace

std::int32_t MainWindow::PointColour(std::int64_t point) const { return pulses.Colour(point); }

void MainWindow::ShowPointColourStatus(QString const& status) {
  // Called inside a long file operation with no event loop running.
  ColourCoder().ShowPointColourStatus(status);
  repaint();
}

void MainWindow::HidePointColourStatus() { ColourCoder().HidePointColourStatus(); }

void MainWindow::SetColourToPoints(std::int64_t first, std::int64_t end, std::int32_t colour) {
  BeforeColourChange(first, end);
  pulses.SetColour(first, end, colour);
  PulsesPage().ColoursChanged(first, end);
  MarkColoursChanged();
}

void MainWindow::SetColourSequenceToPoints(std::int64_t first, ColourRunsView const& runs) {
  std::int64_t end = first;
  for (std::int64_t run = 0; run < runs.count; ++run) end += runs.runs[run].quantity;
  BeforeColourChange(first, end);
  std::int64_t position = first;
  for (std::int64_t run = 0; run < runs.count; ++run) {
    pulses.SetColour(position, position + runs.runs[run].quantity, runs.runs[run].colour);
    position += runs.runs[run].quantity;
  }
  PulsesPage().ColoursChanged(first, position);
  // Reading the colours file comes here too; its command settles the mark.
  MarkColoursChanged();
}

void MainWindow::StartDataLoading() {
  loadingLabel->setText(QStringLiteral("LOADING DATA"));
  loadingLabel->repaint();
}

void MainWindow::StepProgressBar() {
  if (stepsShown >= 0) {
    ShowStepProgress();
    return;
  }
  // The conversion calls this from its worker thread: the bar is stepped on
  // the GUI thread, in order (at once when called there).
  QMetaObject::invokeMethod(this, [this] { CSWCreator().ConversionProgress().StepPhaseShiftProgress(); });
}

void MainWindow::ShowStepProgress() {
  stepsShown = std::min(stepsShown + 1, PercentComplete);
  loadingProgressBar->setVisible(true);
  loadingProgressBar->setValue(stepsShown);
  // As while loading: painted, but no input reaches the engine meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::SetNewFileInfo(QStringList const& texts, bool obsoleteInformation) {
  Summary().ShowFileInfo(texts, obsoleteInformation);
  // The pulse count comes before the pulses: room for all of them at once,
  // and the measure of the loading progress.
  expectedPulses = NumberFromText(texts.value(FileSummaryPage::PulsesIndex));
  pulses.Reserve(expectedPulses);
  shownPercent = -1;
  nextPercentAtPulse = 0;
}

void MainWindow::EnterValueOnMeanValuesChart(std::int64_t wavelength, std::int32_t count, std::int32_t colour) {
  analysis.Append(wavelength, count, colour);
}

void MainWindow::EnterValueInChart(std::int64_t pulseLength) {
  pulses.Append(pulseLength);
  if (pulses.Count() >= nextPercentAtPulse) ShowLoadingProgress();
}

void MainWindow::ShowLoadingProgress() {
  if (expectedPulses <= 0) {
    nextPercentAtPulse = std::numeric_limits<std::int64_t>::max();
    return;
  }
  auto const percent =
      static_cast<int>(std::min<std::int64_t>(PercentComplete, pulses.Count() * PercentComplete / expectedPulses));
  // The fewest pulses that make the next whole percent.
  nextPercentAtPulse = percent < PercentComplete
                           ? ((percent + 1) * expectedPulses + PercentComplete - 1) / PercentComplete
                           : std::numeric_limits<std::int64_t>::max();
  if (percent == shownPercent) return;
  shownPercent = percent;
  loadingProgressBar->setVisible(true);
  loadingProgressBar->setValue(percent);  // repaints at once when the bar changes
  // The engine loads on this thread, inside one call: the rest of the
  // window (first shown, the new summary) is painted here, once a percent.
  // Input waits until the load is over, so nothing reaches the engine
  // while it loads.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace MainWindow_ns
