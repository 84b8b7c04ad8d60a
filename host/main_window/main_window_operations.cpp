// The window operations the commands use.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

#include "application/messages.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

QString const BlankLoadingText(28, QLatin1Char(' '));
constexpr double PulsesAxisMaximum = 100;
constexpr double TAPAxisMaximum = 1000;

}  // namespace

::PulseRange MainWindow::ReadRange() const { return Range().Selected(); }

std::int64_t MainWindow::FirstPointOfPage() const { return (PulsesPage().CurrentPage() - 1) * Charts_ns::BarsPerPage; }

void MainWindow::ShowPageOfPoint(std::int64_t point) {
  PulsesPage().ShowPage(Charts_ns::PageOfBar(point));
  mainPageControl->setCurrentWidget(pulsesChartPage);
}

void MainWindow::ShowTime(double seconds) { PulsesPage().ShowTime(seconds); }

void MainWindow::ResetForNewFile() {
  MeanWaves().DisableAnalysisPaging();
  SetFileControlsEnabled(false);
  bookmark = 1;
  Range().ResetPoint(RangePanel::First);
  Range().ResetPoint(RangePanel::Last);
  for (auto const box : {PulsesChartPage::SecondsBox, PulsesChartPage::PulseBox, PulsesChartPage::SampleBox})
    PulsesPage().ResetBox(box);
  ClearRangeFigures();
  PulsesPage().ClearTime();
  pulses.Clear();
  PulsesPage().ResetChart();
  ClearFileSummary();
  PrepareAnalysisDisplay();
  totalSamples = 0;
  mainPageControl->setCurrentWidget(fileSummaryPage);
  repaint();
}

void MainWindow::PrepareAnalysisDisplay() {
  analysis.Clear();
  MeanWaves().ClearStatistics();
}

void MainWindow::AbandonFile() {
  ClearFileSummary();
  pulses.Clear();
  PulsesPage().SeriesChanged();
  loadingLabel->setText(BlankLoadingText);
  loadingProgressBar->setVisible(false);
  loadingLabel->repaint();
}

void MainWindow::ClearFileSummary() { Summary().Clear(); }

void MainWindow::AfterFileOpened(TapeFileKind kind) {
  loadingLabel->setText(BlankLoadingText);
  loadingProgressBar->setVisible(false);
  loadingLabel->repaint();
  ShowTime(0);
  PulsesPage().ShowChart(kind == TAPFile ? TAPAxisMaximum : PulsesAxisMaximum);
  if (pulses.Count() > 0) {
    if (IsRangeValid()) RunCommand(Commands_ns::RangeValuesSet);
    else ClearRangeFigures();
    totalSamples = NumberFromText(Summary().Text(FileSummaryPage::SamplesIndex));
    SetFileControlsEnabled(true);
  }
  HostMessages_ns::BringApplicationToFront();
  ReenableWindow();
}

void MainWindow::SetFileControlsEnabled(bool enabled) {
  for (Page* part : parts) part->SetTapeControlsEnabled(enabled);
}

bool MainWindow::IsRangeValid() const {
  ::PulseRange const range = ReadRange();
  return range.Start < range.End && range.Start < pulses.Count() && range.End <= pulses.Count();
}

void MainWindow::ClearRangeFigures() { Range().ClearFigures(); }

void MainWindow::SetBusy(bool busy, QWidget* stillActive) {
  for (QPointer<QWidget> const& part : std::exchange(disabledAroundActive, {}))
    if (part) part->setEnabled(true);
  // The parts around the active one are disabled before the window is
  // enabled, so that they never take input in between.
  if (busy && stillActive != nullptr) disabledAroundActive = DisableAllBut(*this, *stillActive);
  setEnabled(!busy || stillActive != nullptr);
}

void MainWindow::ReenableWindow() {
  SetBusy(false);
  openCSWOrTAPFileButton->setEnabled(false);
  openCSWOrTAPFileButton->setEnabled(true);
  openCSWOrTAPFileButton->setFocus();
}

}  // namespace MainWindow_ns
