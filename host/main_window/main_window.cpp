#include "main_window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "application/messages.h"
#include "application/taprolux_application.h"
#include "commands/command_set.h"
#include "engine_binding/engine_imports.h"
#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr int StartUpDelayMilliseconds = 100;
constexpr QSize ClientSize(994, 721);
constexpr QSize SmallestSize(891, 678);
constexpr QSize LargestSize(1000, 750);
constexpr char const* SignatureValue = "Signature";
constexpr char const* RemovePhaseShiftValue = "Remove Phase Shift";

// The settings key "Software\Taprolux" of the user.
QSettings UserSettings() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Taprolux")); }

}  // namespace

MainWindow::MainWindow(WindowOptions windowOptions, QWidget* parent) : QWidget(parent), options(std::move(windowOptions)) {
  setWindowTitle(QStringLiteral("Taprolux"));
  BuildWindow();
  BuildDialogs();
  ReadSettings();
  ClearRangeFigures();
  SetFileControlsEnabled(false);
  openCSWOrTAPFileButton->setEnabled(false);
  ConnectHandlers();
  Callbacks_ns::AttachWindow(this);
  HostApplication_ns::SetExceptionHook([this](QString const& text) { ReportFailure(text); });
  initialTriggerTimer = new QTimer(this);
  initialTriggerTimer->setSingleShot(true);
  initialTriggerTimer->setInterval(StartUpDelayMilliseconds);
  connect(initialTriggerTimer, &QTimer::timeout, this, [this] { HostApplication_ns::RunGuarded([this] { StartUp(); }); });
  initialTriggerTimer->start();
}

MainWindow::~MainWindow() {
  WriteSettings();
  HostApplication_ns::SetExceptionHook({});
  Callbacks_ns::DetachWindow(this);
}

void MainWindow::BuildWindow() {
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* openColumn = new QVBoxLayout;
  openCSWOrTAPFileButton = MakeButton(QStringLiteral("Open file..."), this);
  openCSWOrTAPFileButton->setDefault(true);
  openCSWOrTAPFileButton->setMinimumHeight(36);
  loadingLabel = MakeAlertLabel(QString(28, QLatin1Char(' ')), this);
  loadingLabel->setWordWrap(true);
  loadingProgressBar = new QProgressBar(this);
  loadingProgressBar->setRange(0, 100);
  // Shown while a tape loads, inside a call that runs no event loop: its
  // place is kept so that showing it needs no new layout.
  QSizePolicy keepPlace = loadingProgressBar->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  loadingProgressBar->setSizePolicy(keepPlace);
  loadingProgressBar->setVisible(false);
  openColumn->addWidget(openCSWOrTAPFileButton);
  openColumn->addWidget(loadingLabel);
  openColumn->addWidget(loadingProgressBar);
  openColumn->addStretch(1);
  top->addLayout(openColumn);
  rangePanel = new RangePanel(this);
  top->addWidget(rangePanel, 1);
  column->addLayout(top);

  mainPageControl = new QTabWidget(this);
  fileSummaryPage = new FileSummaryPage(mainPageControl);
  pulsesChartPage = new PulsesChartPage(pulses, mainPageControl);
  colourCoderPage = new ColourCoderPage(mainPageControl);
  meanWavePage = new MeanWavePage(analysis, mainPageControl);
  searcherPage = new SearcherPage(mainPageControl);
  tzxPage = new TZXPage(mainPageControl);
  cswCreatorPage = new CSWCreatorPage(mainPageControl);
  aboutPage = new AboutPage(mainPageControl);
  mainPageControl->addTab(fileSummaryPage, QStringLiteral("File summary"));
  mainPageControl->addTab(pulsesChartPage, QStringLiteral("Pulses chart"));
  mainPageControl->addTab(colourCoderPage, QStringLiteral("Pulse colour coder"));
  mainPageControl->addTab(meanWavePage, QStringLiteral("Mean wave statistics"));
  mainPageControl->addTab(searcherPage, QStringLiteral("Searcher"));
  mainPageControl->addTab(tzxPage, QStringLiteral("TZX file creator"));
  mainPageControl->addTab(cswCreatorPage, QStringLiteral("CSW file creator"));
  mainPageControl->addTab(aboutPage, QStringLiteral("About"));
  column->addWidget(mainPageControl, 1);
  setMinimumSize(SmallestSize);
  setMaximumSize(LargestSize);
  resize(ClientSize);
}

void MainWindow::BuildDialogs() {
  cSWfileOpenDialog = new QFileDialog(this, QStringLiteral("Open file"), QString(), QStringLiteral("CSW or TAP (*.csw *.tap)"));
  cSWfileOpenDialog->setFileMode(QFileDialog::ExistingFile);
  wAVFileOpenDialog = new QFileDialog(this, QStringLiteral("Select WAV files"), QString(), QStringLiteral("WAV audio (*.wav)"));
  wAVFileOpenDialog->setFileMode(QFileDialog::ExistingFiles);
  wAVFileOpenDialog->setDefaultSuffix(QStringLiteral("wav"));
  tZXFileOpenDialog =
      new QFileDialog(this, QStringLiteral("Create or open TZX file"), QString(), QStringLiteral("ZX Tape File Format (*.tzx)"));
  tZXFileOpenDialog->setFileMode(QFileDialog::AnyFile);
  tZXFileOpenDialog->setDefaultSuffix(QStringLiteral("tzx"));
  specialColorDialog = new QColorDialog(this);
}

QString MainWindow::ChooseTapeFile() {
  if (cSWfileOpenDialog->exec() != QDialog::Accepted || cSWfileOpenDialog->selectedFiles().isEmpty()) return {};
  return cSWfileOpenDialog->selectedFiles().constFirst();
}

QString MainWindow::ChooseTZXFile() {
  if (tZXFileOpenDialog->exec() != QDialog::Accepted || tZXFileOpenDialog->selectedFiles().isEmpty()) return {};
  return tZXFileOpenDialog->selectedFiles().constFirst();
}

QStringList MainWindow::ChooseWAVFiles() {
  if (wAVFileOpenDialog->exec() != QDialog::Accepted) return {};
  return wAVFileOpenDialog->selectedFiles();
}

std::optional<QColor> MainWindow::ChooseSpecialColour() {
  if (specialColorDialog->exec() != QDialog::Accepted) return std::nullopt;
  return specialColorDialog->selectedColor();
}

void MainWindow::StartUp() {
  initialTriggerTimer->stop();
  commands = std::make_unique<Commands_ns::CommandSet>(
      *this, EngineBinding_ns::TheEngineImports(options.engineFileName.c_str()));
  RunCommand(Commands_ns::InitialFileOpen);
}

void MainWindow::RunCommand(Commands_ns::CommandIndex index) {
  if (commands) (*commands)[index].Execute();
}

void MainWindow::RunGuardedCommand(Commands_ns::CommandIndex index) {
  HostApplication_ns::RunGuarded([this, index] { RunCommand(index); });
}

void MainWindow::ReportFailure(QString const& text) {
  HostMessages_ns::BringApplicationToFront();
  HostMessages_ns::ShowFailure(text);
  if (pulses.Count() > 0) SetFileControlsEnabled(true);
  ReenableWindow();
}

void MainWindow::ReadSettings() {
  QSettings settings = UserSettings();
  if (settings.contains(QString::fromLatin1(SignatureValue)))
    CSWCreator().signatureEdit->setText(settings.value(QString::fromLatin1(SignatureValue)).toString());
  if (settings.contains(QString::fromLatin1(RemovePhaseShiftValue)))
    CSWCreator().removePhaseShiftCheckBox->setChecked(settings.value(QString::fromLatin1(RemovePhaseShiftValue)).toBool());
}

void MainWindow::WriteSettings() const {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(SignatureValue), CSWCreator().signatureEdit->text());
  settings.setValue(QString::fromLatin1(RemovePhaseShiftValue), CSWCreator().removePhaseShiftCheckBox->isChecked());
}

}  // namespace MainWindow_ns
