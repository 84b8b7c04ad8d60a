#include "main_window/pages/searcher_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/number_boxes.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr char const* LowerBoundStart = "006";
constexpr char const* UpperBoundStart = "012";

}  // namespace

SearcherPage::SearcherPage(QWidget* parent) : Page(parent) {
  auto* column = new QVBoxLayout(this);
  findGapButton =
      Named(MakeButton(QStringLiteral("Find next gap using the gap colour starting from the next page"), this),
            "findGapButton");
  column->addWidget(findGapButton, 0, Qt::AlignLeft);

  auto* outliers = new QGroupBox(QStringLiteral("Outlier Finder"), this);
  auto* outlierForm = new QFormLayout(outliers);
  searchingGreaterThanMaskEdit = Named(MakeNumberBox(BoundFormat, outliers), "searchingGreaterThanMaskEdit");
  searchingSmallerThanMaskEdit = Named(MakeNumberBox(BoundFormat, outliers), "searchingSmallerThanMaskEdit");
  searchingSmallerThanMaskEdit->setText(QString::fromLatin1(LowerBoundStart));
  searchingGreaterThanMaskEdit->setText(QString::fromLatin1(UpperBoundStart));
  outlierForm->addRow(QStringLiteral("Upper bound:"), searchingGreaterThanMaskEdit);
  outlierForm->addRow(QStringLiteral("Lower bound:"), searchingSmallerThanMaskEdit);
  findPulseButton =
      Named(MakeButton(QStringLiteral("Find pulse starting from the next page"), outliers), "findPulseButton");
  outlierForm->addRow(findPulseButton);
  column->addWidget(outliers, 0, Qt::AlignLeft);

  auto* bookmarker = new QGroupBox(QStringLiteral("Bookmarker"), this);
  auto* bookmarkColumn = new QVBoxLayout(bookmarker);
  goToBookmarkButton = Named(MakeButton(QStringLiteral("Go to bookmarked page"), bookmarker), "goToBookmarkButton");
  bookmarkButton = Named(MakeButton(QStringLiteral("Bookmark the current page"), bookmarker), "bookmarkButton");
  bookmarkColumn->addWidget(goToBookmarkButton);
  bookmarkColumn->addWidget(bookmarkButton);
  column->addWidget(bookmarker, 0, Qt::AlignLeft);
  column->addStretch(1);

  Runs(findPulseButton, Commands_ns::FindPulse);
  Runs(findGapButton, Commands_ns::FindGap);
  connect(bookmarkButton, &QPushButton::clicked, this, &SearcherPage::bookmarkRequested);
  connect(goToBookmarkButton, &QPushButton::clicked, this, &SearcherPage::goToBookmarkRequested);
}

std::int64_t SearcherPage::LowerBound() const { return NumberInBox(*searchingSmallerThanMaskEdit); }

std::int64_t SearcherPage::UpperBound() const { return NumberInBox(*searchingGreaterThanMaskEdit); }

void SearcherPage::SetTapeControlsEnabled(bool enabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{goToBookmarkButton, bookmarkButton, findGapButton, findPulseButton,
                                       searchingGreaterThanMaskEdit, searchingSmallerThanMaskEdit})
    control->setEnabled(enabled);
}

}  // namespace MainWindow_ns
