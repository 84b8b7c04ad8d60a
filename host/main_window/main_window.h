// The one window of Taprolux: the "Open file..." button, the range panel and
// eight pages. It registers the pages, owns the state they share (the chart
// series, the bookmark, the tape's sample count, the command set) and offers
// the operations the commands use. Pages keep their controls to themselves:
// the window and the commands go through each page's own functions.
#pragma once

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "callbacks/callback_window.h"
#include "commands/command_index.h"
#include "engine_binding/engine_imports.h"
#include "main_window/busy_state.h"
#include "main_window/chart_series.h"
#include "main_window/colour_history.h"
#include "main_window/decoded_byte_locator.h"
#include "main_window/found_block_records.h"
#include "main_window/pages/about_page.h"
#include "main_window/pages/blocks_page.h"
#include "main_window/pages/colour_coder_page.h"
#include "main_window/pages/csw_creator_page.h"
#include "main_window/pages/file_summary_page.h"
#include "main_window/pages/mean_wave_page.h"
#include "main_window/pages/pulses_chart_page.h"
#include "main_window/pages/range_panel.h"
#include "main_window/pages/searcher_page.h"
#include "main_window/pages/tzx_page.h"

class QBoxLayout;
class QColorDialog;
class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace Commands_ns {
class CommandSet;
}

namespace MainWindow_ns {

struct WindowOptions {
  std::vector<std::string> arguments;  // as the program received them
  std::string engineFileName;
};

class MainWindow final : public QWidget, public Callbacks_ns::CallbackWindowInterface {
  Q_OBJECT

 public:
  explicit MainWindow(WindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Pages and the controls above them.
  RangePanel& Range() const { return *rangePanel; }
  FileSummaryPage& Summary() const { return *fileSummaryPage; }
  PulsesChartPage& PulsesPage() const { return *pulsesChartPage; }
  ColourCoderPage& ColourCoder() const { return *colourCoderPage; }
  MeanWavePage& MeanWaves() const { return *meanWavePage; }
  SearcherPage& Searcher() const { return *searcherPage; }
  TZXPage& TZX() const { return *tzxPage; }
  CSWCreatorPage& CSWCreator() const { return *cswCreatorPage; }
  AboutPage& About() const { return *aboutPage; }
  PulseSeries& Pulses() { return pulses; }
  AnalysisSeries& Analysis() { return analysis; }
  std::vector<std::string> const& Arguments() const { return options.arguments; }
  std::int64_t Bookmark() const { return bookmark; }
  std::int64_t TotalSamples() const { return totalSamples; }

  // The dialogs, run modally; empty (or none) when cancelled.
  QString ChooseTapeFile();
  QString ChooseTZXFile();
  QStringList ChooseWAVFiles();
  std::optional<QColor> ChooseSpecialColour();

  // Operations the commands use.
  ::PulseRange ReadRange() const;
  std::int64_t FirstPointOfPage() const;
  void ShowPageOfPoint(std::int64_t point);
  void ShowTime(double seconds);
  void ResetForNewFile();
  void AbandonFile();
  void ClearFileSummary();
  void AfterFileOpened(TapeFileKind kind);
  void SetFileControlsEnabled(bool enabled);
  bool IsRangeValid() const;
  void ClearRangeFigures();
  void ReenableWindow();
  // While busy (a command running) the window's controls take no input,
  // except stayActive and what is inside it (a Cancel button). The window
  // itself stays enabled, so that its dialogs and message boxes always work.
  void SetBusy(bool busy, QWidget* stayActive = nullptr);
  bool IsBusy() const { return busyState.IsBusy(); }
  // One line in the status bar saying what the last command did.
  void ReportOutcome(QString const& text);
  // The opened tape: its path (empty when none), shown in the title.
  void ShowTapeFile(QString const& path);
  QString TapeFile() const { return tapePath; }
  // The colours now match the colours file (just written or read): the
  // title loses its mark of unsaved changes.
  void SettleColours();
  // With colour changes not yet written, asks whether to write them first;
  // false when the user cancels (or writing fails), true to go on.
  bool SettleColourChanges();
  void PrepareAnalysisDisplay();
  // Work on this thread that the engine reports in its 100 steps (the block
  // finder) shows them on the loading bar under this caption, until ended.
  void BeginStepProgress(QString const& caption);
  void EndStepProgress();
  // Runs a command; its failures are the caller's (the hook reports them).
  void RunCommand(Commands_ns::CommandIndex index);
  // The application's exception hook: shows the failure and makes the
  // window usable again.
  void ReportFailure(QString const& text);

  // The Blocks page: the blocks of the last search, kept by the window.
  BlocksPage& Blocks() const { return *blocksPage; }
  FoundBlockRecords const& FoundBlocks() const { return foundBlocks; }
  void KeepFoundBlocks(BlockFinderResult const& found);
  // Shows the pulses [first, end) in the chart; marks one pulse there.
  void ShowBlockInChart(std::int64_t first, std::int64_t end);
  void MarkPulse(std::int64_t pulse);
  QString ChooseBytesFile();
  // Writes the bytes of the block shown on the Blocks page to a chosen file.
  void SaveBlockBytes();
  // What the pulse under the pointer is: its number, length, time, colour
  // and, for a decoded bit, its byte and bit.
  QString DescribePulse(std::int64_t pulse) const;

  // Undo and redo of the colouring commands (Ctrl+Z, Ctrl+Shift+Z).
  ColourHistory& ColourSteps() { return colourHistory; }
  void UndoColours();
  void RedoColours();
  // The status line's text: what the last command did.
  QString Outcome() const;

  // The callbacks' effects.
  std::int32_t PointColour(std::int64_t point) const override;
  void ShowPointColourStatus(QString const& status) override;
  void HidePointColourStatus() override;
  void SetColourToPoints(std::int64_t first, std::int64_t end, std::int32_t colour) override;
  void SetColourSequenceToPoints(std::int64_t first, ColourRunsView const& runs) override;
  void StartDataLoading() override;
  void StepProgressBar() override;
  void SetNewFileInfo(QStringList const& texts, bool obsoleteInformation) override;
  void EnterValueOnMeanValuesChart(std::int64_t wavelength, std::int32_t count, std::int32_t colour) override;
  void EnterValueInChart(std::int64_t pulseLength) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  void BuildOpenColumn(QBoxLayout* top);
  void BuildPages(QBoxLayout* column);
  // Registers a part of the window: its commands run, its tape controls
  // follow the tape. AddPage also shows it as a tab.
  template <typename Part>
  Part* Register(Part* part);
  template <typename Part>
  Part* AddPage(Part* page, QString const& caption);
  void BuildDialogs();
  void ConnectHandlers();
  void StartUp();
  void RunGuardedCommand(Commands_ns::CommandIndex index);
  void CheckRangePoint(RangePanel::End end);
  void ShowRangeInChart();
  void CheckGoToBox(PulsesChartPage::GoToBox box);
  void GoTo(PulsesChartPage::GoToBox box);
  void GoToPulse();
  void GoToBookmark();
  void ShowLoadingProgress();
  void ShowStepProgress();
  void MarkColoursChanged();
  void ConnectBlocksPage();
  void ShowBlock(std::int64_t index);
  void GoToSuspect(bool forward);
  void ConnectColourHistory();
  void BeforeColourChange(std::int64_t first, std::int64_t end);
  void ShowColourStep(std::optional<QString> const& step, QString const& done, QString const& none);
  void ShowTitle();
  void ReadSettings();
  void WriteSettings() const;

  WindowOptions options;
  // Every control of the window; the dialogs are the window's own children
  // beside it, so that making this inert never disables them.
  QWidget* windowContent;
  QStatusBar* statusBar;
  BusyState busyState;
  QString tapePath;
  PulseSeries pulses;
  AnalysisSeries analysis;
  QPushButton* openCSWOrTAPFileButton;
  QLabel* loadingLabel;
  QProgressBar* loadingProgressBar;
  QTabWidget* mainPageControl;
  QFileDialog* cSWfileOpenDialog;
  QFileDialog* wAVFileOpenDialog;
  QFileDialog* tZXFileOpenDialog;
  QColorDialog* specialColorDialog;
  QTimer* initialTriggerTimer;
  std::vector<Page*> parts;  // in the order registered
  RangePanel* rangePanel;
  FileSummaryPage* fileSummaryPage;
  PulsesChartPage* pulsesChartPage;
  ColourCoderPage* colourCoderPage;
  MeanWavePage* meanWavePage;
  SearcherPage* searcherPage;
  TZXPage* tzxPage;
  CSWCreatorPage* cswCreatorPage;
  AboutPage* aboutPage;
  BlocksPage* blocksPage;
  FoundBlockRecords foundBlocks;
  mutable DecodedByteLocator byteLocator;  // a cache the hover text fills
  std::optional<std::int64_t> markedSuspect;
  QFileDialog* bytesSaveDialog;
  ColourHistory colourHistory;
  EngineBinding_ns::EntryPoints const* engine = nullptr;  // once started
  std::unique_ptr<Commands_ns::CommandSet> commands;
  std::int64_t bookmark = 1;
  std::int64_t totalSamples = 0;
  // Loading progress: the pulse count from the summary, the last whole
  // percent shown and the pulse that starts the next one, so a long load
  // repaints at most about 100 times and works out a percent only as often.
  std::int64_t expectedPulses = 0;
  int shownPercent = -1;
  std::int64_t nextPercentAtPulse = 0;
  int stepsShown = -1;  // the steps of BeginStepProgress's work, or -1 when none runs
};

}  // namespace MainWindow_ns
