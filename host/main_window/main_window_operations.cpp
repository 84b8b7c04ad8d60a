// The window operations the commands use.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include "application/messages.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"

namespace MainWindow_ns {

namespace {

QString const NotARange = QStringLiteral("Not a range");
QString const BlankLoadingText(28, QLatin1Char(' '));
constexpr double PulsesAxisMaximum = 100;
constexpr double TAPAxisMaximum = 1000;

}  // namespace

::PulseRange MainWindow::ReadRange() const {
  return {NumberInBox(*Range().firstEdit), NumberInBox(*Range().lastEdit) + 1};
}

std::int64_t MainWindow::FirstPointOfPage() const {
  return (PulsesPage().pulsesChart->Page() - 1) * Charts_ns::BarsPerPage;
}

void MainWindow::ShowPageOfPoint(std::int64_t point) {
  PulsesPage().pulsesChart->SetPage(Charts_ns::PageOfBar(point));
  mainPageControl->setCurrentWidget(pulsesChartPage);
}

void MainWindow::ShowTime(double seconds) { PulsesPage().timeLabel->setText(SecondsViewingText(seconds)); }

void MainWindow::ResetForNewFile() {
  for (QWidget* control : {static_cast<QWidget*>(MeanWaves().analysisChartBack50Button),
                           static_cast<QWidget*>(MeanWaves().analysisChartForward50Button),
                           static_cast<QWidget*>(MeanWaves().analysisChartTrackBar)})
    control->setEnabled(false);
  SetFileControlsEnabled(false);
  bookmark = 1;
  SetTextQuietly(*Range().firstEdit, QString::fromLatin1(PointMask.startText));
  SetTextQuietly(*Range().lastEdit, QString::fromLatin1(PointMask.startText));
  SetTextQuietly(*PulsesPage().timeMaskEdit, QString::fromLatin1(SecondsMask.startText));
  SetTextQuietly(*PulsesPage().pulseMaskEdit, QString::fromLatin1(PointMask.startText));
  SetTextQuietly(*PulsesPage().sampleMaskEdit, QString::fromLatin1(SampleMask.startText));
  ClearRangeFigures();
  PulsesPage().timeLabel->clear();
  pulses.Clear();
  {
    QSignalBlocker const detached(PulsesPage().pulsesChart);
    PulsesPage().pulsesChart->SetPage(1);
    PulsesPage().pulsesChart->SeriesChanged();
  }
  ClearFileSummary();
  PrepareAnalysisDisplay();
  totalSamples = 0;
  mainPageControl->setCurrentWidget(fileSummaryPage);
  repaint();
}

void MainWindow::PrepareAnalysisDisplay() {
  MeanWavePage& page = MeanWaves();
  page.analysisChart->setVisible(false);
  analysis.Clear();
  {
    QSignalBlocker const detached(page.analysisChartTrackBar);
    page.analysisChartTrackBar->setValue(0);
    page.analysisChartTrackBar->setMaximum(0);
  }
  page.analysisChart->SetPage(1);
  page.analysisChart->SeriesChanged();
  page.ClearFigures();
}

void MainWindow::AbandonFile() {
  ClearFileSummary();
  pulses.Clear();
  PulsesPage().pulsesChart->SeriesChanged();
  loadingLabel->setText(BlankLoadingText);
  loadingProgressBar->setVisible(false);
  loadingLabel->repaint();
}

void MainWindow::ClearFileSummary() { Summary().Clear(); }

void MainWindow::AfterFileOpened(TapeFileKind kind) {
  PulsesPage().pulsesChart->SetFixedMaximum(kind == TAPFile ? TAPAxisMaximum : PulsesAxisMaximum);
  loadingLabel->setText(BlankLoadingText);
  loadingProgressBar->setVisible(false);
  loadingLabel->repaint();
  ShowTime(0);
  PulsesPage().pulsesChart->setVisible(true);
  if (pulses.Count() > 0) {
    if (IsRangeValid())
      RunCommand(Commands_ns::RangeValuesSet);
    else
      ClearRangeFigures();
    totalSamples = NumberFromText(Summary().PairOf(FileSummaryPage::SamplesIndex).value->text());
    SetFileControlsEnabled(true);
    if (TZX().tZXCloseFileBitBtn->isEnabled())
      for (QPushButton* button : TZX().RangeButtons()) button->setEnabled(true);
  }
  HostMessages_ns::BringApplicationToFront();
  ReenableWindow();
}

void MainWindow::SetFileControlsEnabled(bool enabled) {
  auto& chart = PulsesPage();
  auto& searcher = Searcher();
  std::vector<QWidget*> controls{searcher.goToBookmarkButton,    searcher.bookmarkButton,
                                 ColourCoder().savePointColoursButton, ColourCoder().loadPointColoursButton,
                                 Range().makeFirstLastPlus1Button, MeanWaves().mean1WavesButton,
                                 MeanWaves().mean2WavesButton,    MeanWaves().mean3WavesButton,
                                 Range().firstEdit,               Range().lastEdit,
                                 chart.back10000Button,           chart.back1000Button,
                                 chart.previousPageButton,        chart.nextPageButton,
                                 chart.forward1000Button,         chart.forward10000Button,
                                 chart.goToTimeButton,            chart.timeMaskEdit,
                                 chart.goToPulseButton,           chart.pulseMaskEdit,
                                 chart.goToSampleButton,          chart.sampleMaskEdit,
                                 searcher.findGapButton,          searcher.findPulseButton,
                                 searcher.searchingGreaterThanMaskEdit, searcher.searchingSmallerThanMaskEdit};
  for (QPushButton* button : ColourCoder().ColouringButtons()) controls.push_back(button);
  for (QWidget* control : controls) control->setEnabled(enabled);
}

bool MainWindow::IsRangeValid() const {
  ::PulseRange const range = ReadRange();
  return range.Start < range.End && range.Start < pulses.Count() && range.End <= pulses.Count();
}

void MainWindow::ClearRangeFigures() {
  Range().totalBytesLabel->clear();
  Range().secondsInRangeLabel->clear();
  Range().samplesInRangeLabel->clear();
  Range().totalPulsesInRangeLabel->setText(NotARange);
  Range().totalWavesInRangeLabel->setText(NotARange);
}

void MainWindow::ReenableWindow() {
  setEnabled(true);
  openCSWOrTAPFileButton->setEnabled(false);
  openCSWOrTAPFileButton->setEnabled(true);
  openCSWOrTAPFileButton->setFocus();
}

}  // namespace MainWindow_ns
