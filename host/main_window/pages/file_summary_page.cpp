#include "main_window/pages/file_summary_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

struct SummaryLine {
  int index;
  char const* caption;
};

// In the order they stand on the page.
constexpr std::array<SummaryLine, 10> SummaryLines{{{4, "Pulses:"},
                                                    {1, "Sampling rate:"},
                                                    {6, "Compression type:"},
                                                    {9, "Format version:"},
                                                    {7, "Encoding application:"},
                                                    {3, "Time span:"},
                                                    {2, "Samples:"},
                                                    {8, "Creator's signature:"},
                                                    {10, "Machine type:"},
                                                    {11, "Video standard:"}}};
constexpr int PolarityIndex = 5;
constexpr int PathIndex = 0;

}  // namespace

FileSummaryPage::FileSummaryPage(QWidget* parent) : Page(parent) {
  auto* column = new QVBoxLayout(this);
  inputFileMemo = Named(new QPlainTextEdit(this), "inputFileMemo");
  inputFileMemo->setReadOnly(true);
  QFont bold = inputFileMemo->font();
  bold.setBold(true);
  inputFileMemo->setFont(bold);
  inputFileMemo->setMaximumHeight(110);
  column->addWidget(inputFileMemo);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  for (std::size_t row = 0; row < SummaryLines.size(); ++row) {
    auto& pair = pairs[static_cast<std::size_t>(SummaryLines[row].index)];
    pair.caption = new QLabel(QString::fromUtf8(SummaryLines[row].caption), this);
    pair.caption->setObjectName(QStringLiteral("summaryCaption%1").arg(SummaryLines[row].index));
    pair.value = new QLabel(this);
    pair.value->setObjectName(QStringLiteral("summaryValue%1").arg(SummaryLines[row].index));
    pair.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(pair.caption, static_cast<int>(row), 0);
    grid->addWidget(pair.value, static_cast<int>(row), 1);
  }
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  polarityLabel = Named(new QLabel(this), "polarityLabel");
  pairs[PolarityIndex].value = polarityLabel;
  column->addWidget(polarityLabel);
  obsoleteInformationLabel =
      Named(MakeAlertLabel(QStringLiteral("Phase shift information made by withdrawn release 20 of Taprolux detected!"),
                           this),
            "obsoleteInformationLabel");
  column->addWidget(obsoleteInformationLabel);
  column->addStretch(1);
  Clear();
}

FileSummaryPage::Pair const& FileSummaryPage::PairOf(int index) const {
  return pairs.at(static_cast<std::size_t>(index));
}

void FileSummaryPage::ShowFileInfo(QStringList const& texts, bool obsoleteInformation) {
  obsoleteInformationLabel->setVisible(obsoleteInformation);
  ShowPath(texts.value(PathIndex));
  for (int index = 1; index < TextCount; ++index) ShowText(index, texts.value(index));
}

QString FileSummaryPage::Text(int index) const {
  QLabel const* value = PairOf(index).value;
  return value != nullptr ? value->text() : QString();
}

void FileSummaryPage::ShowPath(QString const& path) {
  // One line per folder, each ending with its separator, the name last.
  inputFileMemo->clear();
  qsizetype start = 0;
  for (qsizetype at = path.indexOf(QLatin1Char('/')); at >= 0; at = path.indexOf(QLatin1Char('/'), start)) {
    inputFileMemo->appendPlainText(path.mid(start, at + 1 - start));
    start = at + 1;
  }
  inputFileMemo->appendPlainText(path.mid(start));
  inputFileMemo->setVisible(true);
}

void FileSummaryPage::ShowText(int index, QString const& text) {
  if (text.isEmpty()) return;
  Pair const& pair = PairOf(index);
  if (pair.caption != nullptr) pair.caption->setVisible(true);
  ShowValue(*pair.value, text);
  pair.value->setVisible(true);
}

void FileSummaryPage::Clear() {
  inputFileMemo->clear();
  inputFileMemo->setVisible(false);
  for (int index = 1; index < TextCount; ++index) {
    Pair const& pair = PairOf(index);
    if (pair.caption != nullptr) pair.caption->setVisible(false);
    ShowValue(*pair.value, {});
    pair.value->setVisible(false);
  }
  obsoleteInformationLabel->setVisible(false);
}

}  // namespace MainWindow_ns
