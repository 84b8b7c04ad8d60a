#include "main_window/pages/pulses_chart_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr Charts_ns::BarStyle PulseBars{0.75};

}  // namespace

PulsesChartPage::PulsesChartPage(Charts_ns::BarSeriesInterface const& pulses, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  pulsesChart = new Charts_ns::BarChart(
      pulses, {QStringLiteral("PULSES FROM FILE"), QStringLiteral("Pulse"), QStringLiteral("Number of samples")},
      PulseBars, this);
  pulsesChart->SetFixedMaximum(100);
  pulsesChart->setVisible(false);
  timeLabel = new QLabel(pulsesChart);
  QFont font = timeLabel->font();
  font.setBold(true);
  font.setItalic(true);
  timeLabel->setFont(font);
  timeLabel->move(70, 6);
  timeLabel->setMinimumWidth(220);
  column->addWidget(pulsesChart, 1);

  auto* paging = new QHBoxLayout;
  back10000Button = MakeButton(QStringLiteral("Ba&ck 10000"), this);
  back1000Button = MakeButton(QStringLiteral("B&ack 1000"), this);
  previousPageButton = MakeButton(QStringLiteral("&Previous page"), this);
  nextPageButton = MakeButton(QStringLiteral("&Next page"), this);
  forward1000Button = MakeButton(QStringLiteral("Fo&rward 1000"), this);
  forward10000Button = MakeButton(QStringLiteral("For&ward 10000"), this);
  for (QPushButton* button : {back10000Button, back1000Button, previousPageButton, nextPageButton,
                              forward1000Button, forward10000Button})
    paging->addWidget(button);
  column->addLayout(paging);

  auto* goTo = new QHBoxLayout;
  goToPulseButton = MakeButton(QStringLiteral("Go to &pulse:"), this);
  pulseMaskEdit = MakeNumberBox(PointMask, this);
  goToTimeButton = MakeButton(QStringLiteral("&Go to &seconds:"), this);
  timeMaskEdit = MakeNumberBox(SecondsMask, this);
  goToSampleButton = MakeButton(QStringLiteral("Go to sa&mple:"), this);
  sampleMaskEdit = MakeNumberBox(SampleMask, this);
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
}

}  // namespace MainWindow_ns
