// The window's own handlers: the "Open file..." button, the checks of the
// point boxes, clicks on bars, going to a pulse and the bookmark. Every
// other control belongs to its page, which asks for its commands.
#include <QPushButton>
#include <QTabWidget>

#include "application/taprolux_application.h"
#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"

namespace MainWindow_ns {

using namespace Commands_ns;
using HostApplication_ns::RunGuarded;

void MainWindow::ConnectHandlers() {
  connect(openCSWOrTAPFileButton, &QPushButton::clicked, this, [this] { RunGuardedCommand(CSWOrTAPFileOpen); });
  connect(rangePanel, &RangePanel::pointEdited, this,
          [this](RangePanel::End end) { RunGuarded([this, end] { CheckRangePoint(end); }); });
  connect(pulsesChartPage, &PulsesChartPage::boxEdited, this,
          [this](PulsesChartPage::GoToBox box) { RunGuarded([this, box] { CheckGoToBox(box); }); });
  connect(pulsesChartPage, &PulsesChartPage::pageChanged, this, [this] { RunGuardedCommand(PulsesChartTimeUpdate); });
  connect(pulsesChartPage, &PulsesChartPage::barClicked, this, [this](std::int64_t bar, Qt::MouseButton button) {
    if (button == Qt::LeftButton) Range().SetPoint(RangePanel::First, bar);
    if (button == Qt::RightButton) Range().SetPoint(RangePanel::Last, bar);
  });
  // A drag sets both ends as typing them would, and the range is drawn.
  connect(pulsesChartPage, &PulsesChartPage::rangeDragged, this, [this](std::int64_t first, std::int64_t last) {
    Range().SetPoint(RangePanel::First, first);
    Range().SetPoint(RangePanel::Last, last);
  });
  connect(rangePanel, &RangePanel::pointEdited, this, &MainWindow::ShowRangeInChart);
  connect(pulsesChartPage, &PulsesChartPage::goToRequested, this,
          [this](PulsesChartPage::GoToBox box) { RunGuarded([this, box] { GoTo(box); }); });
  connect(searcherPage, &SearcherPage::bookmarkRequested, this, [this] { bookmark = PulsesPage().CurrentPage(); });
  connect(searcherPage, &SearcherPage::goToBookmarkRequested, this, [this] { RunGuarded([this] { GoToBookmark(); }); });
  ConnectBlocksPage();
  ConnectColourHistory();
}

void MainWindow::GoTo(PulsesChartPage::GoToBox box) {
  // The value may not have been committed yet (a button's mnemonic): a
  // value outside the tape stops here with the box's message.
  CheckGoToBox(box);
  switch (box) {
    case PulsesChartPage::PulseBox: GoToPulse(); break;
    case PulsesChartPage::SecondsBox: RunCommand(GoToTime); break;
    case PulsesChartPage::SampleBox: RunCommand(GoToSample); break;
  }
}

void MainWindow::GoToPulse() {
  SetBusy(true);
  std::int64_t const pulse = PulsesPage().EnteredNumber(PulsesChartPage::PulseBox);
  PulsesPage().ShowPulse(pulse);
  SetBusy(false);
  ReportOutcome(QStringLiteral("Showing pulse %1 on page %2").arg(pulse).arg(PulsesPage().CurrentPage()));
}

void MainWindow::GoToBookmark() {
  PulsesPage().ShowPage(bookmark);
  mainPageControl->setCurrentWidget(pulsesChartPage);
}

void MainWindow::CheckRangePoint(RangePanel::End end) {
  if (Range().Point(end) < pulses.Count()) {
    if (IsRangeValid()) RunCommand(RangeValuesSet);
    else ClearRangeFigures();
    return;
  }
  Range().ResetPoint(end);
  throw HostApplication_ns::UIException(end == RangePanel::First
                                            ? QStringLiteral("First pulse edit box value out of range")
                                            : QStringLiteral("Last pulse edit box value out of range"));
}

void MainWindow::ShowRangeInChart() {
  ::PulseRange const range = Range().Selected();
  if (range.Start < range.End && range.End <= pulses.Count())
    PulsesPage().ShowRange(Charts_ns::BarSpan{range.Start, range.End});
  else PulsesPage().ShowRange(std::nullopt);
}

void MainWindow::CheckGoToBox(PulsesChartPage::GoToBox box) {
  // The seconds box is checked by the engine, in its command.
  if (box == PulsesChartPage::SecondsBox) {
    RunCommand(TimeMaskEditChange);
    return;
  }
  bool const pulseBox = box == PulsesChartPage::PulseBox;
  if (PulsesPage().EnteredNumber(box) < (pulseBox ? pulses.Count() : totalSamples)) return;
  PulsesPage().ResetBox(box);
  throw HostApplication_ns::UIException(pulseBox ? QStringLiteral("Go to pulse edit box value out of range")
                                                 : QStringLiteral("Go to sample edit box value out of range"));
}

}  // namespace MainWindow_ns
