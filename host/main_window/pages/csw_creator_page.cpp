#include "main_window/pages/csw_creator_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr int LongestSignature = 150;
constexpr char const* HighFilterStart = "3600";
constexpr char const* LowFilterStart = "1000";

}  // namespace

CSWCreatorPage::CSWCreatorPage(QWidget* parent) : Page(parent) {
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  highFrequencyMaskEdit = Named(MakeNumberBox(FrequencyFormat, this), "highFrequencyMaskEdit");
  highFrequencyMaskEdit->setText(QString::fromLatin1(HighFilterStart));
  lowFrequencyMaskEdit = Named(MakeNumberBox(FrequencyFormat, this), "lowFrequencyMaskEdit");
  lowFrequencyMaskEdit->setText(QString::fromLatin1(LowFilterStart));
  automaticLowPassCheckBox =
      Named(new QCheckBox(QStringLiteral("Automatic low-pass"), this), "automaticLowPassCheckBox");
  automaticLowPassCheckBox->setToolTip(
      QStringLiteral("csw picks the low-pass corner from each recording, above its fastest waves"));
  connect(automaticLowPassCheckBox, &QCheckBox::toggled, highFrequencyMaskEdit, &QWidget::setDisabled);
  auto* highFilterRow = new QHBoxLayout;
  highFilterRow->addWidget(highFrequencyMaskEdit);
  highFilterRow->addWidget(automaticLowPassCheckBox);
  highFilterRow->addStretch(1);
  form->addRow(QStringLiteral("High frequency filter:"), highFilterRow);
  form->addRow(QStringLiteral("Low frequency filter:"), lowFrequencyMaskEdit);
  column->addLayout(form);
  column->addWidget(
      MakeNote(QStringLiteral(
                   "For Spectrum tapes a low frequency filter of 600 and a high frequency filter of 4000 is suitable.  "
                   "For Acorn tapes a low frequency filter of 1000 and a high frequency filter of 3600 is suitable."),
               this));

  auto* signatureForm = new QFormLayout;
  signatureEdit = Named(new QLineEdit(this), "signatureEdit");
  signatureEdit->setMaxLength(LongestSignature);
  signatureForm->addRow(QStringLiteral("Creator's signature for files;"), signatureEdit);
  column->addLayout(signatureForm);

  removePhaseShiftCheckBox =
      Named(new QCheckBox(QStringLiteral("Remove Phase Shift"), this), "removePhaseShiftCheckBox");
  column->addWidget(removePhaseShiftCheckBox);
  column->addWidget(MakeNote(QStringLiteral("WAV files should have been lowpass filtered as described in the how to "
                                            "record document if removing phase shift."),
                             this));
  column->addWidget(MakeNote(QStringLiteral("This will use the range frequency filter and creator's signature.  This "
                                            "will also use phase shift keying if specified."),
                             this));
  column->addWidget(MakeNote(
      QStringLiteral("Phase shift keying is required if you recorded with an amplifier that applies a phase shift to "
                     "waves.  It may be that all of these amplifiers apply a +90 degree shift so the size of the shift "
                     "removed is set to -90.  "),
      this));
  openWAVFilesButton =
      Named(MakeButton(QStringLiteral("&Select and convert WAV files..."), this), "openWAVFilesButton");
  Runs(openWAVFilesButton, Commands_ns::OpenWAVFiles);
  column->addWidget(openWAVFilesButton, 0, Qt::AlignLeft);
  conversionProgressPanel = Named(new ConversionProgressPanel(this), "conversionProgressPanel");
  column->addWidget(conversionProgressPanel);
  column->addStretch(1);
}

std::int64_t CSWCreatorPage::LowFrequency() const { return NumberInBox(*lowFrequencyMaskEdit); }

std::int64_t CSWCreatorPage::HighFrequency() const { return NumberInBox(*highFrequencyMaskEdit); }

void CSWCreatorPage::SetFrequency(Filter filter, std::int64_t frequency) {
  QLineEdit& box = filter == HighFilter ? *highFrequencyMaskEdit : *lowFrequencyMaskEdit;
  box.setText(PaddedToFormat(QString::number(frequency), FrequencyFormat));
}

QString CSWCreatorPage::Signature() const { return signatureEdit->text(); }

void CSWCreatorPage::SetSignature(QString const& signature) { signatureEdit->setText(signature); }

bool CSWCreatorPage::RemovesPhaseShift() const { return removePhaseShiftCheckBox->isChecked(); }

void CSWCreatorPage::SetRemovesPhaseShift(bool remove) { removePhaseShiftCheckBox->setChecked(remove); }

bool CSWCreatorPage::PicksLowPassAutomatically() const { return automaticLowPassCheckBox->isChecked(); }

void CSWCreatorPage::SetPicksLowPassAutomatically(bool automatic) { automaticLowPassCheckBox->setChecked(automatic); }

}  // namespace MainWindow_ns
