#include "main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "application/messages.h"
#include "application/taprolux_application.h"
#include "commands/command_set.h"
#include "engine_binding/engine_imports.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr int StartUpDelayMilliseconds = 100;
constexpr QSize ClientSize(994, 721);
constexpr QSize SmallestSize(891, 678);
constexpr char const* SignatureValue = "Signature";
constexpr char const* RemovePhaseShiftValue = "Remove Phase Shift";
constexpr char const* HighFrequencyValue = "High Frequency Filter";
constexpr char const* LowFrequencyValue = "Low Frequency Filter";
constexpr char const* AutomaticLowPassValue = "Automatic Low-Pass Filter";

// The settings key "Software\Taprolux" of the user.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Taprolux"));
}

}  // namespace

template <typename Part>
Part* MainWindow::Register(Part* part) {
  parts.push_back(part);
  connect(part, &Page::commandRequested, this, &MainWindow::RunGuardedCommand);
  return part;
}

template <typename Part>
Part* MainWindow::AddPage(Part* page, QString const& caption) {
  mainPageControl->addTab(page, caption);
  return Register(page);
}

MainWindow::MainWindow(WindowOptions windowOptions, QWidget* parent)
    : QWidget(parent), options(std::move(windowOptions)) {
  ShowTitle();
  BuildWindow();
  BuildDialogs();
  ReadSettings();
  ClearRangeFigures();
  SetFileControlsEnabled(false);
  openCSWOrTAPFileButton->setEnabled(false);
  ConnectHandlers();
  Callbacks_ns::AttachWindow(this);
  HostApplication_ns::SetExceptionHook([this](QString const& text) { ReportFailure(text); });
  initialTriggerTimer = Named(new QTimer(this), "initialTriggerTimer");
  initialTriggerTimer->setSingleShot(true);
  initialTriggerTimer->setInterval(StartUpDelayMilliseconds);
  connect(initialTriggerTimer, &QTimer::timeout, this,
          [this] { HostApplication_ns::RunGuarded([this] { StartUp(); }); });
  initialTriggerTimer->start();
}

MainWindow::~MainWindow() {
  WriteSettings();
  HostApplication_ns::SetExceptionHook({});
  Callbacks_ns::DetachWindow(this);
}

void MainWindow::BuildWindow() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  windowContent = Named(new QWidget(this), "windowContent");
  statusBar = Named(new QStatusBar(this), "statusBar");
  statusBar->setSizeGripEnabled(false);
  outer->addWidget(windowContent, 1);
  outer->addWidget(statusBar);
  auto* column = new QVBoxLayout(windowContent);
  auto* top = new QHBoxLayout;
  BuildOpenColumn(top);
  rangePanel = Register(new RangePanel(this));
  top->addWidget(rangePanel, 1);
  column->addLayout(top);
  BuildPages(column);
  // Resizable and maximisable: the chart page takes the room.
  setMinimumSize(SmallestSize);
  resize(ClientSize);
}

void MainWindow::BuildOpenColumn(QBoxLayout* top) {
  auto* openColumn = new QVBoxLayout;
  openCSWOrTAPFileButton = Named(MakeButton(QStringLiteral("Open file..."), this), "openCSWOrTAPFileButton");
  openCSWOrTAPFileButton->setDefault(true);
  openCSWOrTAPFileButton->setMinimumHeight(36);
  loadingLabel = Named(MakeAlertLabel(QString(28, QLatin1Char(' ')), this), "loadingLabel");
  loadingLabel->setWordWrap(true);
  loadingProgressBar = Named(new QProgressBar(this), "loadingProgressBar");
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
}

void MainWindow::BuildPages(QBoxLayout* column) {
  mainPageControl = Named(new QTabWidget(this), "mainPageControl");
  fileSummaryPage = AddPage(new FileSummaryPage(mainPageControl), QStringLiteral("File summary"));
  pulsesChartPage = AddPage(new PulsesChartPage(pulses, mainPageControl), QStringLiteral("Pulses chart"));
  colourCoderPage = AddPage(new ColourCoderPage(mainPageControl), QStringLiteral("Pulse colour coder"));
  blocksPage = AddPage(new BlocksPage(foundBlocks, mainPageControl), QStringLiteral("Blocks"));
  meanWavePage = AddPage(new MeanWavePage(analysis, mainPageControl), QStringLiteral("Mean wave statistics"));
  searcherPage = AddPage(new SearcherPage(mainPageControl), QStringLiteral("Searcher"));
  tzxPage = AddPage(new TZXPage(mainPageControl), QStringLiteral("TZX file creator"));
  cswCreatorPage = AddPage(new CSWCreatorPage(mainPageControl), QStringLiteral("CSW file creator"));
  aboutPage = AddPage(new AboutPage(mainPageControl), QStringLiteral("About"));
  column->addWidget(mainPageControl, 1);
}

void MainWindow::BuildDialogs() {
  cSWfileOpenDialog =
      new QFileDialog(this, QStringLiteral("Open file"), QString(), QStringLiteral("CSW or TAP (*.csw *.tap)"));
  cSWfileOpenDialog->setFileMode(QFileDialog::ExistingFile);
  wAVFileOpenDialog =
      new QFileDialog(this, QStringLiteral("Select WAV files"), QString(), QStringLiteral("WAV audio (*.wav)"));
  wAVFileOpenDialog->setFileMode(QFileDialog::ExistingFiles);
  wAVFileOpenDialog->setDefaultSuffix(QStringLiteral("wav"));
  tZXFileOpenDialog = new QFileDialog(this, QStringLiteral("Create or open TZX file"), QString(),
                                      QStringLiteral("ZX Tape File Format (*.tzx)"));
  tZXFileOpenDialog->setFileMode(QFileDialog::AnyFile);
  tZXFileOpenDialog->setDefaultSuffix(QStringLiteral("tzx"));
  specialColorDialog = Named(new QColorDialog(this), "specialColorDialog");
  bytesSaveDialog = new QFileDialog(this, QStringLiteral("Save bytes"), QString(),
                                    QStringLiteral("Binary files (*.bin);;All files (*)"));
  bytesSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
  bytesSaveDialog->setFileMode(QFileDialog::AnyFile);
  bytesSaveDialog->setDefaultSuffix(QStringLiteral("bin"));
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

QString MainWindow::ChooseBytesFile() {
  if (bytesSaveDialog->exec() != QDialog::Accepted || bytesSaveDialog->selectedFiles().isEmpty()) return {};
  return bytesSaveDialog->selectedFiles().constFirst();
}

std::optional<QColor> MainWindow::ChooseSpecialColour() {
  if (specialColorDialog->exec() != QDialog::Accepted) return std::nullopt;
  return specialColorDialog->selectedColor();
}

void MainWindow::StartUp() {
  initialTriggerTimer->stop();
  engine = &EngineBinding_ns::TheEngineImports(options.engineFileName.c_str());
  commands = std::make_unique<Commands_ns::CommandSet>(*this, *engine);
  RunCommand(Commands_ns::InitialFileOpen);
}

void MainWindow::RunCommand(Commands_ns::CommandIndex index) {
  if (commands) (*commands)[index].Execute();
}

void MainWindow::RunGuardedCommand(Commands_ns::CommandIndex index) {
  HostApplication_ns::RunGuarded([this, index] { RunCommand(index); });
}

void MainWindow::ReportFailure(QString const& text) {
  ReportOutcome(text);
  HostMessages_ns::BringApplicationToFront();
  HostMessages_ns::ShowFailure(text);
  if (pulses.Count() > 0) SetFileControlsEnabled(true);
  ReenableWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  HostApplication_ns::RunGuarded([&] { mayClose = SettleColourChanges(); });
  if (mayClose) event->accept();
  else event->ignore();
}

void MainWindow::ReadSettings() {
  QSettings settings = UserSettings();
  if (settings.contains(QString::fromLatin1(SignatureValue)))
    CSWCreator().SetSignature(settings.value(QString::fromLatin1(SignatureValue)).toString());
  if (settings.contains(QString::fromLatin1(RemovePhaseShiftValue)))
    CSWCreator().SetRemovesPhaseShift(settings.value(QString::fromLatin1(RemovePhaseShiftValue)).toBool());
  if (settings.contains(QString::fromLatin1(AutomaticLowPassValue)))
    CSWCreator().SetPicksLowPassAutomatically(settings.value(QString::fromLatin1(AutomaticLowPassValue)).toBool());
  for (auto const& [name, filter] : {std::pair{HighFrequencyValue, CSWCreatorPage::HighFilter},
                                     std::pair{LowFrequencyValue, CSWCreatorPage::LowFilter}})
    if (settings.contains(QString::fromLatin1(name)))
      CSWCreator().SetFrequency(filter, settings.value(QString::fromLatin1(name)).toLongLong());
}

void MainWindow::WriteSettings() const {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(SignatureValue), CSWCreator().Signature());
  settings.setValue(QString::fromLatin1(RemovePhaseShiftValue), CSWCreator().RemovesPhaseShift());
  settings.setValue(QString::fromLatin1(AutomaticLowPassValue), CSWCreator().PicksLowPassAutomatically());
  settings.setValue(QString::fromLatin1(HighFrequencyValue), static_cast<qlonglong>(CSWCreator().HighFrequency()));
  settings.setValue(QString::fromLatin1(LowFrequencyValue), static_cast<qlonglong>(CSWCreator().LowFrequency()));
}

}  // namespace MainWindow_ns
