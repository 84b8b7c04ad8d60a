// The window operations the commands use.
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "application/messages.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

// The loading caption when no load or stepped work runs: 28 spaces, which replaces "LOADING DATA"
// or a step caption.
QString const BlankLoadingText(28, QLatin1Char(' '));
// Chart axis maxima for ShowChart: a TAP file's chart gets 1000, every other kind 100.
constexpr double PulsesAxisMaximum = 100;
constexpr double TAPAxisMaximum = 1000;
constexpr char const* ProgramTitle = "Taprolux";

}  // namespace

::PulseRange MainWindow::ReadRange() const { return Range().Selected(); }

// GoToSuspect searches from here when no suspect pulse has been gone to yet.
std::int64_t MainWindow::FirstPointOfPage() const { return PulsesPage().FirstShownPulse(); }

void MainWindow::ShowPageOfPoint(std::int64_t point) {
  PulsesPage().ShowPulse(point);
  mainPageControl->setCurrentWidget(pulsesChartPage);
}

void MainWindow::ShowTime(double seconds) { PulsesPage().ShowTime(seconds); }

// Ends with ShowTapeFile({}), which settles the colours and gives the bare program title, so a
// reset window never shows the unsaved mark.
void MainWindow::ResetForNewFile() {
  MeanWaves().DisableAnalysisPaging();
  SetFileControlsEnabled(false);
  ColourCoder().ShowFoundBlocks({}, 0);  // the blocks of the last tape
  // An empty finder result (null arrays, zero count): KeepFoundBlocks then clears the chart's
  // block marks, the byte cache and the marked suspect.
  KeepFoundBlocks({nullptr, 0, nullptr});
  colourHistory.Clear();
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
  ShowTapeFile({});
  mainPageControl->setCurrentWidget(fileSummaryPage);
  repaint();
}

void MainWindow::PrepareAnalysisDisplay() {
  analysis.Clear();
  MeanWaves().ClearStatistics();
}

// While stepsShown is 0 or more, StepProgressBar advances this bar instead of the conversion's.
// EndStepProgress must follow, setting -1, or later conversion steps land here.
void MainWindow::BeginStepProgress(QString const& caption) {
  stepsShown = 0;
  loadingLabel->setText(caption);
  loadingProgressBar->setValue(0);
  loadingProgressBar->setVisible(true);
  loadingLabel->repaint();
}

void MainWindow::EndStepProgress() {
  stepsShown = -1;
  loadingLabel->setText(BlankLoadingText);
  loadingProgressBar->setVisible(false);
  loadingLabel->repaint();
}

void MainWindow::AbandonFile() {
  ShowTapeFile({});
  ClearFileSummary();
  pulses.Clear();
  PulsesPage().SeriesChanged();
  loadingLabel->setText(BlankLoadingText);
  loadingProgressBar->setVisible(false);
  loadingLabel->repaint();
}

void MainWindow::ClearFileSummary() { Summary().Clear(); }

// Hides the loading bar, shows time 0 and starts undo history at the opened colours before drawing
// the chart.
void MainWindow::AfterFileOpened(TapeFileKind kind) {
  loadingLabel->setText(BlankLoadingText);
  loadingProgressBar->setVisible(false);
  loadingLabel->repaint();
  ShowTime(0);
  // The colours the tape opened with, read from its file or not, are where
  // undoing stops.
  colourHistory.Clear();
  PulsesPage().ShowChart(kind == TAPFile ? TAPAxisMaximum : PulsesAxisMaximum);
  // With no pulses loaded, the range figures, totalSamples and the tape controls stay as
  // ResetForNewFile left them. totalSamples bounds the sample box in CheckGoToBox.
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
  // End is exclusive. For 10 pulses, [0, 10) is valid, while [5, 5) and [3, 11) are not.
  return range.Start < range.End && range.Start < pulses.Count() && range.End <= pulses.Count();
}

void MainWindow::ClearRangeFigures() { Range().ClearFigures(); }

void MainWindow::SetBusy(bool busy, QWidget* stayActive) {
  // Only windowContent goes inert; the dialogs sit beside it, so they keep working while busy.
  if (busy) busyState.Enter(*windowContent, stayActive);
  else busyState.Leave();
}

void MainWindow::ReportOutcome(QString const& text) {
  statusBar->showMessage(text);
  // Commands run without an event loop: show the line at once.
  statusBar->repaint();
}

void MainWindow::ShowTapeFile(QString const& path) {
  tapePath = path;
  SettleColours();
  ShowTitle();
}

void MainWindow::ShowTitle() {
  // "[*]" is where Qt shows the mark of unsaved colour changes.
  QString const program = QString::fromLatin1(ProgramTitle);
  // For a tape at /tapes/game.tap the title reads "game.tap[*] - Taprolux".
  setWindowTitle(tapePath.isEmpty() ? program + QStringLiteral("[*]")
                                    : QFileInfo(tapePath).fileName() + QStringLiteral("[*] - ") + program);
}

void MainWindow::SettleColours() {
  colourHistory.MarkSettled();
  setWindowModified(false);
}

void MainWindow::MarkColoursChanged() {
  // With no tape open, colour changes never mark the window as modified.
  if (!tapePath.isEmpty()) setWindowModified(true);
}

bool MainWindow::SettleColourChanges() {
  if (!isWindowModified()) return true;
  QMessageBox question(QMessageBox::Question, QString::fromLatin1(ProgramTitle),
                       QStringLiteral("The point colours of %1 have changed since they were last written or read.")
                           .arg(QFileInfo(tapePath).fileName()),
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  question.setObjectName(QStringLiteral("unsavedColoursBox"));
  question.setInformativeText(QStringLiteral("Write them to the point colours file first?"));
  question.setDefaultButton(QMessageBox::Save);
  question.setEscapeButton(QMessageBox::Cancel);
  // Save returns true only if SavePointColours cleared the modified mark, so a failed write gives
  // false. Discard goes on, while Cancel or Escape gives false.
  switch (question.exec()) {
    case QMessageBox::Save: RunCommand(Commands_ns::SavePointColours); return !isWindowModified();
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

// Leaves the busy state and puts the keyboard focus on the "Open file..." button.
void MainWindow::ReenableWindow() {
  SetBusy(false);
  openCSWOrTAPFileButton->setEnabled(false);
  openCSWOrTAPFileButton->setEnabled(true);
  openCSWOrTAPFileButton->setFocus();
}

}  // namespace MainWindow_ns
