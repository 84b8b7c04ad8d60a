#include "main_window/pages/searcher_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

SearcherPage::SearcherPage(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  findGapButton = MakeButton(QStringLiteral("Find next gap using the gap colour starting from the next page"), this);
  column->addWidget(findGapButton, 0, Qt::AlignLeft);

  auto* outliers = new QGroupBox(QStringLiteral("Outlier Finder"), this);
  auto* outlierForm = new QFormLayout(outliers);
  searchingGreaterThanMaskEdit = MakeNumberBox(BoundMask, outliers);
  searchingSmallerThanMaskEdit = MakeNumberBox(BoundMask, outliers);
  outlierForm->addRow(QStringLiteral("Upper bound:"), searchingGreaterThanMaskEdit);
  outlierForm->addRow(QStringLiteral("Lower bound:"), searchingSmallerThanMaskEdit);
  findPulseButton = MakeButton(QStringLiteral("Find pulse starting from the next page"), outliers);
  outlierForm->addRow(findPulseButton);
  column->addWidget(outliers, 0, Qt::AlignLeft);

  auto* bookmarker = new QGroupBox(QStringLiteral("Bookmarker"), this);
  auto* bookmarkColumn = new QVBoxLayout(bookmarker);
  goToBookmarkButton = MakeButton(QStringLiteral("Go to bookmarked page"), bookmarker);
  bookmarkButton = MakeButton(QStringLiteral("Bookmark the current page"), bookmarker);
  bookmarkColumn->addWidget(goToBookmarkButton);
  bookmarkColumn->addWidget(bookmarkButton);
  column->addWidget(bookmarker, 0, Qt::AlignLeft);
  column->addStretch(1);
}

}  // namespace MainWindow_ns
