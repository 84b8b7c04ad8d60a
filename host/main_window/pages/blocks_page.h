// "Blocks": the blocks the finder found, one table row each; finding,
// colouring and appending them; going from one suspect pulse to the next;
// and the decoded bytes of the selected block, which can be saved.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "main_window/found_block_records.h"
#include "main_window/pages/page.h"

class QBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace MainWindow_ns {

class BlocksPage : public Page {
  Q_OBJECT

 public:
  BlocksPage(FoundBlockRecords const& blocks, QWidget* parent);

  // The records changed (a search, or another tape): shows them all, none
  // selected.
  void ShowBlocks();
  // The indices of the selected rows, in tape order.
  std::vector<std::int64_t> SelectedBlocks() const;
  // The block whose bytes are shown.
  std::optional<std::int64_t> CurrentBlock() const;
  void SelectBlock(std::int64_t index);
  void SetTapeControlsEnabled(bool enabled) override;

 signals:
  // A row became the current one: the window shows its block.
  void blockSelected(std::int64_t index);
  // A row was double-clicked or Enter pressed on it: the block is to be looked at in the chart.
  void blockActivated(std::int64_t index);
  void suspectRequested(bool forward);
  void saveBytesRequested();

 private:
  void BuildButtons(QBoxLayout* column);
  void BuildBytesView(QBoxLayout* column);
  void FillRow(int row, FoundBlockRecord const& block);
  void ShowBytes(std::optional<std::int64_t> index);
  void UpdateButtons();

  FoundBlockRecords const& blocks;
  QRadioButton* wholeTapeButton;
  QRadioButton* rangeButton;
  QPushButton* findButton;
  QPushButton* colourButton;
  QPushButton* appendButton;
  QPushButton* previousSuspectButton;
  QPushButton* nextSuspectButton;
  QTableWidget* table;
  QLabel* checksumLabel;
  QPlainTextEdit* bytesView;
  QPushButton* saveBytesButton;
  bool tapeLoaded = false;
};

}  // namespace MainWindow_ns
