#include "main_window/pages/blocks_page.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <array>
#include <set>

#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"
#include "texts/hex_dump.h"
#include "texts/number_texts.h"

namespace MainWindow_ns {

namespace {

using namespace Commands_ns;

enum Column { NumberColumn, StartColumn, EncodingColumn, NameColumn, BytesColumn, ChecksumColumn, SuspectColumn };
constexpr std::array<char const*, 7> ColumnCaptions{"Number",   "Start (time, pulse)", "Encoding", "Name", "Bytes",
                                                    "Checksum", "Suspect pulses"};

// A mark that reads at a glance, in its colour, and its word for the view.
struct ChecksumMark {
  char const* mark;
  char const* word;
  Qt::GlobalColor colour;
};
constexpr std::array<ChecksumMark, 3> ChecksumMarks{{
    {"–", "none", Qt::gray},  // NoChecksum
    {"✔", "good", Qt::darkGreen},
    {"✘", "bad", Qt::red},
}};

ChecksumMark const& MarkOf(ChecksumVerdict verdict) {
  return verdict < ChecksumMarks.size() ? ChecksumMarks[verdict] : ChecksumMarks[NoChecksum];
}

QString MarkText(ChecksumMark const& mark) {
  return QString::fromUtf8(mark.mark) + QLatin1Char(' ') + QString::fromUtf8(mark.word);
}

QTableWidgetItem* Item(QString const& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setTextAlignment(alignment);
  return item;
}

constexpr CommandButton ColourButton{"blocksColourButton", "Colour found blocks", ColourFoundBlocks};
constexpr CommandButton AppendButton{"blocksAppendButton", "Append selected blocks to the TZX file",
                                     TZXChosenFoundBlocks};

}  // namespace

BlocksPage::BlocksPage(FoundBlockRecords const& blocks, QWidget* parent) : Page(parent), blocks(blocks) {
  auto* column = new QVBoxLayout(this);
  BuildButtons(column);
  table = Named(new QTableWidget(0, static_cast<int>(ColumnCaptions.size()), this), "blocksTable");
  QStringList captions;
  for (char const* caption : ColumnCaptions) captions << QString::fromUtf8(caption);
  table->setHorizontalHeaderLabels(captions);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  column->addWidget(table, 3);
  BuildBytesView(column);
  connect(table, &QTableWidget::currentCellChanged, this, [this](int row) {
    ShowBytes(row >= 0 ? std::optional<std::int64_t>(row) : std::nullopt);
    if (row >= 0) emit blockSelected(row);
  });
  connect(table, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(table, &QTableWidget::cellActivated, this, [this](int row) { emit blockActivated(row); });
  UpdateButtons();
}

void BlocksPage::BuildButtons(QBoxLayout* column) {
  auto* find = new QHBoxLayout;
  findButton = Named(AddWideButton(find, this, "Find blocks"), "blocksFindButton");
  wholeTapeButton = Named(new QRadioButton(QStringLiteral("Whole tape"), this), "blocksWholeTapeButton");
  rangeButton = Named(new QRadioButton(QStringLiteral("Range"), this), "blocksRangeButton");
  wholeTapeButton->setChecked(true);
  find->addWidget(wholeTapeButton);
  find->addWidget(rangeButton);
  find->addStretch(1);
  colourButton = AddCommandButtons(find, this, {&ColourButton, 1}).front();
  appendButton = AddCommandButtons(find, this, {&AppendButton, 1}).front();
  column->addLayout(find);
  connect(findButton, &QPushButton::clicked, this,
          [this] { emit commandRequested(wholeTapeButton->isChecked() ? FindBlocks : FindBlocksInRange); });

  auto* suspects = new QHBoxLayout;
  previousSuspectButton = Named(AddWideButton(suspects, this, "Previous suspect pulse"), "previousSuspectButton");
  nextSuspectButton = Named(AddWideButton(suspects, this, "Next suspect pulse"), "nextSuspectButton");
  suspects->addStretch(1);
  column->addLayout(suspects);
  connect(previousSuspectButton, &QPushButton::clicked, this, [this] { emit suspectRequested(false); });
  connect(nextSuspectButton, &QPushButton::clicked, this, [this] { emit suspectRequested(true); });
}

void BlocksPage::BuildBytesView(QBoxLayout* column) {
  auto* box = new QGroupBox(QStringLiteral("Decoded bytes of the selected block"), this);
  auto* boxColumn = new QVBoxLayout(box);
  auto* row = new QHBoxLayout;
  checksumLabel = Named(new QLabel(box), "blockChecksumLabel");
  saveBytesButton = Named(AddWideButton(row, box, "Save bytes..."), "saveBytesButton");
  row->insertWidget(0, checksumLabel, 1);
  boxColumn->addLayout(row);
  bytesView = Named(MakeFixedTextView(box), "blockBytesView");
  boxColumn->addWidget(bytesView);
  column->addWidget(box, 2);
  connect(saveBytesButton, &QPushButton::clicked, this, [this] { emit saveBytesRequested(); });
}

void BlocksPage::ShowBlocks() {
  QSignalBlocker const quiet(table);
  table->clearContents();
  table->setRowCount(static_cast<int>(blocks.Count()));
  for (std::int64_t index = 0; index < blocks.Count(); ++index) FillRow(static_cast<int>(index), blocks[index]);
  table->clearSelection();
  table->setCurrentCell(-1, -1);
  ShowBytes(std::nullopt);
  UpdateButtons();
}

void BlocksPage::FillRow(int row, FoundBlockRecord const& block) {
  auto const right = Qt::AlignRight | Qt::AlignVCenter;
  table->setItem(row, NumberColumn, Item(Texts_ns::WholeNumberText(block.number), right));
  table->setItem(row, StartColumn,
                 Item(SecondsViewingText(block.startSeconds) + QStringLiteral(", pulse ") +
                      Texts_ns::WholeNumberText(block.Pulses().Start)));
  table->setItem(row, EncodingColumn, Item(block.EncodingName()));
  table->setItem(row, NameColumn, Item(QString::fromStdString(block.name)));
  table->setItem(row, BytesColumn,
                 Item(Texts_ns::WholeNumberText(static_cast<std::int64_t>(block.bytes.size())), right));
  ChecksumMark const& mark = MarkOf(block.checksum);
  QTableWidgetItem* checksum = Item(MarkText(mark), Qt::AlignCenter);
  checksum->setForeground(QColor(mark.colour));
  table->setItem(row, ChecksumColumn, checksum);
  table->setItem(row, SuspectColumn,
                 Item(Texts_ns::WholeNumberText(static_cast<std::int64_t>(block.suspectPulses.size())), right));
}

void BlocksPage::ShowBytes(std::optional<std::int64_t> index) {
  if (!index || *index >= blocks.Count()) {
    checksumLabel->clear();
    bytesView->clear();
    saveBytesButton->setEnabled(false);
    return;
  }
  FoundBlockRecord const& block = blocks[*index];
  ChecksumMark const& mark = MarkOf(block.checksum);
  checksumLabel->setText(
      QStringLiteral("Block %1: %2 bytes, checksum %3").arg(block.number).arg(block.bytes.size()).arg(MarkText(mark)));
  QPalette palette = checksumLabel->palette();
  palette.setColor(QPalette::WindowText, QColor(mark.colour));
  checksumLabel->setPalette(palette);
  bytesView->setPlainText(Texts_ns::HexDumpText(block.bytes));
  saveBytesButton->setEnabled(!block.bytes.empty());
}

std::vector<std::int64_t> BlocksPage::SelectedBlocks() const {
  std::set<std::int64_t> rows;
  for (QModelIndex const& index : table->selectionModel()->selectedRows()) rows.insert(index.row());
  return {rows.begin(), rows.end()};
}

std::optional<std::int64_t> BlocksPage::CurrentBlock() const {
  int const row = table->currentRow();
  if (row < 0 || row >= blocks.Count()) return std::nullopt;
  return row;
}

void BlocksPage::SelectBlock(std::int64_t index) { table->selectRow(static_cast<int>(index)); }

void BlocksPage::SetTapeControlsEnabled(bool enabled) {
  tapeLoaded = enabled;
  UpdateButtons();
}

void BlocksPage::UpdateButtons() {
  bool const found = tapeLoaded && blocks.Count() > 0;
  for (QWidget* control : std::initializer_list<QWidget*>{findButton, wholeTapeButton, rangeButton})
    control->setEnabled(tapeLoaded);
  for (QPushButton* button : {colourButton, previousSuspectButton, nextSuspectButton}) button->setEnabled(found);
  appendButton->setEnabled(found && table->selectionModel()->hasSelection());
}

}  // namespace MainWindow_ns
