// "Searcher": finding the next gap or outlying pulse, and the bookmark.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class SearcherPage : public QWidget {
 public:
  explicit SearcherPage(QWidget* parent);

  QPushButton* findGapButton;
  QLineEdit* searchingGreaterThanMaskEdit;  // "Upper bound:"
  QLineEdit* searchingSmallerThanMaskEdit;  // "Lower bound:"
  QPushButton* findPulseButton;
  QPushButton* goToBookmarkButton;
  QPushButton* bookmarkButton;
};

}  // namespace MainWindow_ns
