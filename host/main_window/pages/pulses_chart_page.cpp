#include "main_window/pages/pulses_chart_page.h"

#include <QCheckBox>
#include <QComboBox>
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
#include "texts/number_texts.h"

namespace MainWindow_ns {

namespace {

constexpr double PulseBarWidth = 0.75;
constexpr double StartAxisMaximum = 100;
// The paging buttons move by pulses, whatever the zoom.
constexpr std::int64_t PageOfPulses = Charts_ns::BarsPerPage;
constexpr std::int64_t PulsesFor1000 = 1000;
constexpr std::int64_t PulsesFor10000 = 10000;
// The masks of the "Go to" boxes, by PulsesChartPage::GoToBox.
constexpr std::array<NumberBoxFormat const*, 3> GoToFormats{&PointFormat, &SecondsFormat, &SampleFormat};

}  // namespace

PulsesChartPage::PulsesChartPage(Charts_ns::BarSeriesInterface const& pulses, QWidget* parent)
    : Page(parent), summary(pulses) {
  auto* column = new QVBoxLayout(this);
  overviewStrip = Named(new Charts_ns::OverviewStrip(summary, this), "overviewStrip");
  column->addWidget(overviewStrip);
  pulsesChart = Named(new Charts_ns::PulseView(pulses, summary,
                                               {QStringLiteral("PULSES FROM FILE"), QStringLiteral("Pulse"),
                                                QStringLiteral("Number of samples")},
                                               PulseBarWidth, this),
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
  colourLegend = Named(new Charts_ns::ColourLegend(this), "colourLegend");
  column->addWidget(colourLegend);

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
  BuildViewControls(goTo);
  column->addLayout(goTo);
  ConnectPaging();
  ConnectView();
  ListZoomSteps();
}

void PulsesChartPage::BuildViewControls(QBoxLayout* row) {
  auto* shownLabel = new QLabel(QStringLiteral("Pulses shown:"), this);
  pulsesShownBox = Named(new QComboBox(this), "pulsesShownBox");
  shownLabel->setBuddy(pulsesShownBox);
  fitAxisCheckBox = Named(new QCheckBox(QStringLiteral("Fit axis"), this), "fitAxisCheckBox");
  fitAxisCheckBox->setToolTip(QStringLiteral("The length axis fits the longest pulse shown"));
  row->addWidget(MakeSeparator(this));
  row->addWidget(shownLabel);
  row->addWidget(pulsesShownBox);
  row->addWidget(fitAxisCheckBox);
}

void PulsesChartPage::ConnectPaging() {
  std::pair<QPushButton*, std::int64_t> const moves[] = {
      {previousPageButton, -PageOfPulses}, {nextPageButton, PageOfPulses},     {back1000Button, -PulsesFor1000},
      {forward1000Button, PulsesFor1000},  {back10000Button, -PulsesFor10000}, {forward10000Button, PulsesFor10000}};
  for (auto const& [button, pulses] : moves)
    connect(button, &QPushButton::clicked, this,
            [this, pulses = pulses] { HostApplication_ns::RunGuarded([&] { pulsesChart->Scroll(pulses); }); });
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

void PulsesChartPage::ConnectView() {
  connect(pulsesChart, &Charts_ns::PulseView::pageChanged, this, [this] {
    FollowView();
    emit pageChanged();
  });
  connect(pulsesChart, &Charts_ns::PulseView::barClicked, this, &PulsesChartPage::barClicked);
  connect(pulsesChart, &Charts_ns::PulseView::rangeDragged, this, &PulsesChartPage::rangeDragged);
  connect(pulsesChart, &Charts_ns::PulseView::pulseHovered, this, &PulsesChartPage::pulseHovered);
  connect(overviewStrip, &Charts_ns::OverviewStrip::pulseRequested, pulsesChart, &Charts_ns::PulseView::CentreOn);
  connect(fitAxisCheckBox, &QCheckBox::toggled, pulsesChart, &Charts_ns::PulseView::SetFitsAxis);
  connect(pulsesShownBox, &QComboBox::activated, this, [this](int index) {
    Charts_ns::ViewWindow const view = pulsesChart->View();
    std::int64_t const middle = view.first + view.shown / 2;
    pulsesChart->SetView(Charts_ns::CentredOn(middle, pulsesShownBox->itemData(index).toLongLong(), summary.Count()));
  });
}

// The overview's frame and the zoom box follow the view.
void PulsesChartPage::FollowView() {
  overviewStrip->SetVisibleSpan(pulsesChart->VisibleBars());
  QSignalBlocker const quiet(pulsesShownBox);
  int const index = pulsesShownBox->findData(QVariant::fromValue<qlonglong>(pulsesChart->View().shown));
  pulsesShownBox->setCurrentIndex(index);
}

void PulsesChartPage::ListZoomSteps() {
  QSignalBlocker const quiet(pulsesShownBox);
  pulsesShownBox->clear();
  std::int64_t const count = summary.Count();
  for (std::int64_t shown = Charts_ns::BarsPerPage; shown < count; shown *= 2)
    pulsesShownBox->addItem(Texts_ns::WholeNumberText(shown), QVariant::fromValue<qlonglong>(shown));
  pulsesShownBox->addItem(QStringLiteral("Whole tape"), QVariant::fromValue<qlonglong>(Charts_ns::LargestShown(count)));
  FollowView();
}

std::int64_t PulsesChartPage::CurrentPage() const { return pulsesChart->Page(); }

void PulsesChartPage::ShowPage(std::int64_t page) { pulsesChart->SetPage(page); }

void PulsesChartPage::SeriesChanged() {
  summary.Invalidate();
  overviewStrip->SummaryChanged();
  pulsesChart->SeriesChanged();
  ListZoomSteps();
}

void PulsesChartPage::ColoursChanged(std::int64_t first, std::int64_t end) {
  summary.Update(first, end);
  overviewStrip->SummaryChanged();
  pulsesChart->SeriesChanged();
}

void PulsesChartPage::ShowChart(double axisMaximum) {
  summary.Invalidate();
  overviewStrip->SummaryChanged();
  pulsesChart->SetFixedMaximum(axisMaximum);
  ListZoomSteps();
  pulsesChart->setVisible(true);
}

void PulsesChartPage::ResetChart() {
  QSignalBlocker const detached(pulsesChart);
  pulsesChart->SetView({});
  pulsesChart->SetSelection(std::nullopt);
  pulsesChart->SetMarkedPulse(std::nullopt);
  overviewStrip->SetBlockMarks({});
  SeriesChanged();
}

std::int64_t PulsesChartPage::FirstShownPulse() const { return pulsesChart->View().first; }

void PulsesChartPage::ShowPulse(std::int64_t pulse) { pulsesChart->ShowPageOfPulse(pulse); }

void PulsesChartPage::ShowSpan(std::int64_t first, std::int64_t end) { pulsesChart->ShowSpan(first, end); }

void PulsesChartPage::ShowRange(std::optional<Charts_ns::BarSpan> range) { pulsesChart->SetSelection(range); }

void PulsesChartPage::SetMarkedPulse(std::optional<std::int64_t> pulse) { pulsesChart->SetMarkedPulse(pulse); }

void PulsesChartPage::SetBlockMarks(std::vector<Charts_ns::BarSpan> blocks) {
  overviewStrip->SetBlockMarks(std::move(blocks));
}

void PulsesChartPage::SetHoverTextProvider(std::function<QString(std::int64_t)> provider) {
  pulsesChart->SetHoverTextProvider(std::move(provider));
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
  for (QWidget* control : std::initializer_list<QWidget*>{back10000Button, back1000Button, previousPageButton,
                                                          nextPageButton, forward1000Button, forward10000Button,
                                                          goToTimeButton, timeMaskEdit, goToPulseButton, pulseMaskEdit,
                                                          goToSampleButton, sampleMaskEdit, pulsesShownBox})
    control->setEnabled(enabled);
}

}  // namespace MainWindow_ns
