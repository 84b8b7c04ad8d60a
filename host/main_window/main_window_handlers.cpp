// The window's event handlers: buttons run commands by number; paging,
// bookmarks and the number box checks are the window's own.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include <utility>

#include "application/taprolux_application.h"
#include "application/ui_exception.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"

namespace MainWindow_ns {

using namespace Commands_ns;
using HostApplication_ns::RunGuarded;

namespace {

constexpr std::int64_t PagesFor1000 = 20;
constexpr std::int64_t PagesFor10000 = 200;

}  // namespace

void MainWindow::ConnectHandlers() {
  Searcher().searchingSmallerThanMaskEdit->setText(QStringLiteral("006"));
  Searcher().searchingGreaterThanMaskEdit->setText(QStringLiteral("012"));
  ConnectCommandButtons();
  ConnectPaging();
  ConnectNumberBoxes();
}

void MainWindow::ConnectCommandButtons() {
  ColourCoderPage const& coder = ColourCoder();
  TZXPage const& tzx = TZX();
  std::pair<QPushButton*, CommandIndex> const buttons[] = {
      {openCSWOrTAPFileButton, CSWOrTAPFileOpen},
      {CSWCreator().openWAVFilesButton, OpenWAVFiles},
      {Searcher().findPulseButton, FindPulse},
      {Searcher().findGapButton, FindGap},
      {MeanWaves().mean1WavesButton, Calculate1WaveMeans},
      {MeanWaves().mean2WavesButton, Calculate2WaveMeans},
      {MeanWaves().mean3WavesButton, Calculate3WaveMeans},
      {coder.sequenceOfPulsesColourButton, ColourRowOfPulses},
      {coder.twoWaveData7To0CoupleButton, ColourSpectrum},
      {coder.twoWaveData0To7CoupleButton, ColourEnterprise},
      {coder.zX81ColourButton, ColourZX81},
      {coder.commodore64ColourButton, ColourCommodore64},
      {coder.commodorePlus4ColourButton, ColourCommodorePlus4},
      {coder.carrierToneColourButton, ColourCarrierTone},
      {coder.gapColourButton, ColourGap},
      {coder.syncColourButton, ColourDataStartMark},
      {coder.endMarkColourButton, ColourDataEndMark},
      {coder.specialColourButton, ColourSpecialColour},
      {coder.atom300ColourButton, ColourAtom300},
      {coder.atom1200ColourButton, ColourAtom1200},
      {coder.bBC1200ColourButton, ColourBBC1200},
      {coder.bBC300ColourButton, ColourKCS},
      {coder.mSXColourButton, ColourMSX},
      {coder.evenParityColourButton, ColourEvenParityBBC},
      {coder.oddParityColourButton, ColourOddParityBBC},
      {coder.savePointColoursButton, SavePointColours},
      {coder.loadPointColoursButton, LoadPointColours},
      {tzx.tZXOpenBitBtn, TZXFileOpen},
      {tzx.tZXCloseFileBitBtn, TZXFileClose},
      {tzx.tZXStopTheTapeButton, TZXStopTheTape},
      {tzx.tZXStop48KButton, TZXStop48K},
      {tzx.tZXAppendAHighSignalLevelButton, TZXHighSignalLevel},
      {tzx.tZXAppendALowSignalLevelButton, TZXLowSignalLevel},
      {tzx.tZXGapButton, TZXGap},
      {tzx.tZXBigEndianPureDataButton, TZXBigEndianPureData},
      {tzx.tZXLittleEndianPureDataButton, TZXLittleEndianPureData},
      {tzx.tZXBlock11Button, TZXBlock11},
      {tzx.tZXSequenceOfPulsesButton, TZXSequenceOfPulses},
      {tzx.tZXPureToneButton, TZXPureTone},
      {tzx.tZXTextDescriptionButton, TZXTextDescription},
      {PulsesPage().goToTimeButton, GoToTime},
      {PulsesPage().goToSampleButton, GoToSample},
  };
  for (auto const& [button, index] : buttons)
    connect(button, &QPushButton::clicked, this, [this, index = index] { RunGuardedCommand(index); });
}

void MainWindow::MovePages(std::int64_t pages) { PulsesPage().pulsesChart->SetPage(PulsesPage().pulsesChart->Page() + pages); }

void MainWindow::ConnectPaging() {
  PulsesChartPage& page = PulsesPage();
  Charts_ns::BarChart* chart = page.pulsesChart;
  std::pair<QPushButton*, std::int64_t> const moves[] = {
      {page.previousPageButton, -1},           {page.nextPageButton, 1},
      {page.back1000Button, -PagesFor1000},    {page.forward1000Button, PagesFor1000},
      {page.back10000Button, -PagesFor10000},  {page.forward10000Button, PagesFor10000}};
  for (auto const& [button, pages] : moves)
    connect(button, &QPushButton::clicked, this, [this, pages = pages] { RunGuarded([&] { MovePages(pages); }); });
  connect(chart, &Charts_ns::BarChart::pageChanged, this, [this] { RunGuardedCommand(PulsesChartTimeUpdate); });
  connect(chart, &Charts_ns::BarChart::barClicked, this, [this](std::int64_t bar, Qt::MouseButton button) {
    if (button == Qt::LeftButton) Range().firstEdit->setText(PaddedPoint(bar));
    if (button == Qt::RightButton) Range().lastEdit->setText(PaddedPoint(bar));
  });
  connect(page.goToPulseButton, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      setEnabled(false);
      PulsesPage().pulsesChart->SetPage(Charts_ns::PageOfBar(NumberInBox(*PulsesPage().pulseMaskEdit)));
      setEnabled(true);
    });
  });
  connect(Searcher().bookmarkButton, &QPushButton::clicked, this, [this] { bookmark = PulsesPage().pulsesChart->Page(); });
  connect(Searcher().goToBookmarkButton, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      PulsesPage().pulsesChart->SetPage(bookmark);
      mainPageControl->setCurrentWidget(pulsesChartPage);
    });
  });

  MeanWavePage& means = MeanWaves();
  auto followChart = [this] {
    QSignalBlocker const detached(MeanWaves().analysisChartTrackBar);
    MeanWaves().analysisChartTrackBar->setValue(static_cast<int>(MeanWaves().analysisChart->Page() - 1));
  };
  connect(means.analysisChartForward50Button, &QPushButton::clicked, this, [this, followChart] {
    MeanWaves().analysisChart->NextPage();
    followChart();
  });
  connect(means.analysisChartBack50Button, &QPushButton::clicked, this, [this, followChart] {
    MeanWaves().analysisChart->PreviousPage();
    followChart();
  });
  connect(means.analysisChartTrackBar, &QSlider::valueChanged, this,
          [this](int position) { MeanWaves().analysisChart->SetPage(position + 1); });
}

void MainWindow::ConnectNumberBoxes() {
  RangePanel& panel = Range();
  connect(panel.firstEdit, &QLineEdit::textChanged, this, [this] {
    RunGuarded([this] { CheckRangeBox(*Range().firstEdit, QStringLiteral("First pulse edit box value out of range")); });
  });
  connect(panel.lastEdit, &QLineEdit::textChanged, this, [this] {
    RunGuarded([this] { CheckRangeBox(*Range().lastEdit, QStringLiteral("Last pulse edit box value out of range")); });
  });
  connect(panel.makeFirstLastPlus1Button, &QPushButton::clicked, this,
          [this] { Range().firstEdit->setText(PaddedPoint(NumberInBox(*Range().lastEdit) + 1)); });
  connect(PulsesPage().pulseMaskEdit, &QLineEdit::textChanged, this, [this] {
    RunGuarded([this] {
      CheckBoxBelow(*PulsesPage().pulseMaskEdit, pulses.Count(), PointMask.startText,
                    QStringLiteral("Go to pulse edit box value out of range"));
    });
  });
  connect(PulsesPage().sampleMaskEdit, &QLineEdit::textChanged, this, [this] {
    RunGuarded([this] {
      CheckBoxBelow(*PulsesPage().sampleMaskEdit, totalSamples, SampleMask.startText,
                    QStringLiteral("Go to sample edit box value out of range"));
    });
  });
  connect(PulsesPage().timeMaskEdit, &QLineEdit::textChanged, this, [this] { RunGuardedCommand(TimeMaskEditChange); });
}

void MainWindow::CheckRangeBox(QLineEdit& box, QString const& failure) {
  if (NumberInBox(box) < pulses.Count()) {
    if (IsRangeValid())
      RunCommand(RangeValuesSet);
    else
      ClearRangeFigures();
    return;
  }
  SetTextQuietly(box, QString::fromLatin1(PointMask.startText));
  throw HostApplication_ns::UIException(failure);
}

void MainWindow::CheckBoxBelow(QLineEdit& box, std::int64_t limit, char const* resetText, QString const& failure) {
  if (NumberInBox(box) < limit) return;
  SetTextQuietly(box, QString::fromLatin1(resetText));
  throw HostApplication_ns::UIException(failure);
}

}  // namespace MainWindow_ns
