#include "main_window/pages/conversion_progress_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr int PercentComplete = 100;

QProgressBar* MakeProgressBar(int maximum, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setRange(0, maximum);
  bar->setValue(0);
  return bar;
}

}  // namespace

ConversionProgressPanel::ConversionProgressPanel(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  convertingFileLabel = Named(new QLabel(this), "convertingFileLabel");
  filesProgressBar = Named(MakeProgressBar(1, this), "filesProgressBar");
  filesProgressBar->setFormat(QStringLiteral("%v of %m files"));
  // No steps of its own: it moves while a file is with the engine or csw.
  converterBusyBar = Named(MakeProgressBar(0, this), "converterBusyBar");
  converterBusyBar->setTextVisible(false);
  removingPhaseShiftLabel =
      Named(MakeAlertLabel(QStringLiteral("REMOVING PHASE SHIFT"), this), "removingPhaseShiftLabel");
  pSKProgressBar = Named(MakeProgressBar(PercentComplete, this), "pSKProgressBar");
  cancelConversionButton = Named(MakeButton(QStringLiteral("Cancel"), this), "cancelConversionButton");
  conversionStatusLabel = Named(new QLabel(this), "conversionStatusLabel");
  conversionStatusLabel->setWordWrap(true);
  for (QWidget* part : std::initializer_list<QWidget*>{convertingFileLabel, filesProgressBar, converterBusyBar,
                                                       removingPhaseShiftLabel, pSKProgressBar})
    column->addWidget(part);
  column->addWidget(cancelConversionButton, 0, Qt::AlignLeft);
  column->addWidget(conversionStatusLabel);
  connect(cancelConversionButton, &QPushButton::clicked, this, [this] {
    cancelConversionButton->setEnabled(false);
    emit cancelRequested();
  });
  ShowRunning(false);
  HidePhaseShiftProgress();
}

void ConversionProgressPanel::StartConversion(int files, bool removing) {
  removingPhaseShift = removing;
  filesProgressBar->setRange(0, files);
  filesProgressBar->setValue(0);
  conversionStatusLabel->clear();
  cancelConversionButton->setEnabled(true);
  ShowRunning(true);
}

void ConversionProgressPanel::StartFile(int index, QString const& name) {
  convertingFileLabel->setText(QStringLiteral("Converting %1").arg(name));
  filesProgressBar->setValue(index);
  if (removingPhaseShift) {
    pSKProgressBar->setValue(0);
    ShowPhaseShiftProgress();
  }
}

void ConversionProgressPanel::EndFile(QString const& status) {
  filesProgressBar->setValue(filesProgressBar->value() + 1);
  conversionStatusLabel->setText(status);
}

void ConversionProgressPanel::EndConversion() {
  ShowRunning(false);
  HidePhaseShiftProgress();
}

void ConversionProgressPanel::ShowPhaseShiftProgress() {
  pSKProgressBar->setVisible(true);
  removingPhaseShiftLabel->setVisible(true);
}

void ConversionProgressPanel::StepPhaseShiftProgress() {
  QProgressBar& bar = *pSKProgressBar;
  bar.setValue(bar.value() >= bar.maximum() ? bar.minimum() : bar.value() + 1);
  bar.repaint();
}

void ConversionProgressPanel::HidePhaseShiftProgress() {
  removingPhaseShiftLabel->setVisible(false);
  pSKProgressBar->setValue(0);
  pSKProgressBar->setVisible(false);
}

void ConversionProgressPanel::ShowRunning(bool running) {
  for (QWidget* part :
       std::initializer_list<QWidget*>{convertingFileLabel, filesProgressBar, converterBusyBar, cancelConversionButton})
    part->setVisible(running);
}

}  // namespace MainWindow_ns
