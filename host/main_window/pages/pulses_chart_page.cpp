#include "main_window/pages/pulses_chart_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

#include "application/taprolux_application.h"
#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr Charts_ns::BarStyle PulseBars{0.75};
constexpr double StartAxisMaximum = 100;
constexpr std::int64_t PagesFor1000 = 20;
constexpr std::int64_t PagesFor10000 = 200;
// The masks of the "Go to" boxes, by PulsesChartPage::GoToBox.
constexpr std::array<NumberBoxFormat const*, 3> GoToFormats{&PointFormat, &SecondsFormat, &SampleFormat};

}  // namespace

PulsesChartPage::PulsesChartPage(Charts_ns::BarSeriesInterface const& pulses, QWidget* parent) : Page(parent) {
  auto* column = new QVBoxLayout(this);
  pulsesChart = Named(
      new Charts_ns::BarChart(
          pulses, {QStringLiteral("PULSES FROM FILE"), QStringLiteral("Pulse"), QStringLiteral("Number of samples")},
          PulseBars, this),
      "pulsesChart");
  pulsesChart->SetFixedMaximum(StartAxisMaximum);
  pulsesChart->setVisible(false);
  timeLabel = Named(new QLabel(pulsesChart), "timeLabel");
  QFont font = timeLabel->font();
  font.setBold(true);
  font.setItalic(true);
  timeLabel->setFont(font);
  timeLabel->move(70, 6);
  timeLabel->setMinimumWidth(220);
  column->addWidget(pulsesChart, 1);

  auto* paging = new QHBoxLayout;
  back10000Button = Named(MakeButton(QStringLiteral("Ba&ck 10000"), this), "back10000Button");
  back1000Button = Named(MakeButton(QStringLiteral("B&ack 1000"), this), "back1000Button");
  previousPageButton = Named(MakeButton(QStringLiteral("&Previous page"), this), "previousPageButton");
  nextPageButton = Named(MakeButton(QStringLiteral("&Next page"), this), "nextPageButton");
  forward1000Button = Named(MakeButton(QStringLiteral("Fo&rward 1000"), this), "forward1000Button");
  forward10000Button = Named(MakeButton(QStringLiteral("For&ward 10000"), this), "forward10000Button");
  for (QPushButton* button :
       {back10000Button, back1000Button, previousPageButton, nextPageButton, forward1000Button, forward10000Button})
    paging->addWidget(button);
  column->addLayout(paging);

  auto* goTo = new QHBoxLayout;
  goToPulseButton = Named(MakeButton(QStringLiteral("Go to &pulse:"), this), "goToPulseButton");
  pulseMaskEdit = Named(MakeNumberBox(*GoToFormats[PulseBox], this), "pulseMaskEdit");
  goToTimeButton = Named(MakeButton(QStringLiteral("&Go to &seconds:"), this), "goToTimeButton");
  timeMaskEdit = Named(MakeNumberBox(*GoToFormats[SecondsBox], this), "timeMaskEdit");
  goToSampleButton = Named(MakeButton(QStringLiteral("Go to sa&mple:"), this), "goToSampleButton");
  sampleMaskEdit = Named(MakeNumberBox(*GoToFormats[SampleBox], this), "sampleMaskEdit");
  goTo->addWidget(goToPulseButton);
  goTo->addWidget(pulseMaskEdit);
  goTo->addWidget(MakeSeparator(this));
  goTo->addWidget(goToTimeButton);
  goTo->addWidget(timeMaskEdit);
  goTo->addWidget(MakeSeparator(this));
  goTo->addWidget(goToSampleButton);
  goTo->addWidget(sampleMaskEdit);
  goTo->addStretch(1);
  column->addLayout(goTo);
  ConnectPaging();
}

void PulsesChartPage::ConnectPaging() {
  std::pair<QPushButton*, std::int64_t> const moves[] = {
      {previousPageButton, -1},          {nextPageButton, 1},
      {back1000Button, -PagesFor1000},   {forward1000Button, PagesFor1000},
      {back10000Button, -PagesFor10000}, {forward10000Button, PagesFor10000}};
  for (auto const& [button, pages] : moves)
    connect(button, &QPushButton::clicked, this,
            [this, pages = pages] { HostApplication_ns::RunGuarded([&] { ShowPage(CurrentPage() + pages); }); });
  connect(pulsesChart, &Charts_ns::BarChart::pageChanged, this, &PulsesChartPage::pageChanged);
  connect(pulsesChart, &Charts_ns::BarChart::barClicked, this, &PulsesChartPage::barClicked);
  // Each "Go to" runs from its button and from Enter in its box.
  for (auto const& [button, box] : {std::pair{goToPulseButton, PulseBox}, std::pair{goToTimeButton, SecondsBox},
                                    std::pair{goToSampleButton, SampleBox}}) {
    NumberBox& edit = Box(box);
    edit.SetEnterRunsAction();
    connect(button, &QPushButton::clicked, this, [this, box = box] { emit goToRequested(box); });
    connect(&edit, &NumberBox::actionRequested, this, [this, box = box] { emit goToRequested(box); });
    connect(&edit, &NumberBox::committed, this, [this, box = box] { emit boxEdited(box); });
  }
}

std::int64_t PulsesChartPage::CurrentPage() const { return pulsesChart->Page(); }

void PulsesChartPage::ShowPage(std::int64_t page) { pulsesChart->SetPage(page); }

void PulsesChartPage::SeriesChanged() { pulsesChart->SeriesChanged(); }

void PulsesChartPage::ShowChart(double axisMaximum) {
  pulsesChart->SetFixedMaximum(axisMaximum);
  pulsesChart->setVisible(true);
}

void PulsesChartPage::ResetChart() {
  QSignalBlocker const detached(pulsesChart);
  pulsesChart->SetPage(1);
  pulsesChart->SeriesChanged();
}

void PulsesChartPage::ShowTime(double seconds) { timeLabel->setText(SecondsViewingText(seconds)); }

void PulsesChartPage::ClearTime() { timeLabel->clear(); }

NumberBox& PulsesChartPage::Box(GoToBox box) const {
  switch (box) {
    case PulseBox: return *pulseMaskEdit;
    case SecondsBox: return *timeMaskEdit;
    case SampleBox: break;
  }
  return *sampleMaskEdit;
}

std::int64_t PulsesChartPage::EnteredNumber(GoToBox box) const { return NumberInBox(Box(box)); }

double PulsesChartPage::EnteredSeconds() const { return SecondsInBox(*timeMaskEdit); }

void PulsesChartPage::ResetBox(GoToBox box) {
  SetTextQuietly(Box(box), QString::fromLatin1(GoToFormats[box]->startText));
}

void PulsesChartPage::SetTapeControlsEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{
           back10000Button, back1000Button, previousPageButton, nextPageButton, forward1000Button, forward10000Button,
           goToTimeButton, timeMaskEdit, goToPulseButton, pulseMaskEdit, goToSampleButton, sampleMaskEdit})
    control->setEnabled(enabled);
}

}  // namespace MainWindow_ns
