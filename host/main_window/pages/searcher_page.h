// "Searcher": finding the next gap or outlying pulse, and the bookmark.
#pragma once

#include <cstdint>

#include "main_window/pages/page.h"

class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class SearcherPage : public Page {
  Q_OBJECT

 public:
  explicit SearcherPage(QWidget* parent);

  // The outlier bounds in samples, as entered.
  std::int64_t LowerBound() const;
  std::int64_t UpperBound() const;
  void SetTapeControlsEnabled(bool enabled) override;

 signals:
  void bookmarkRequested();
  void goToBookmarkRequested();

 private:
  QPushButton* findGapButton;
  QLineEdit* searchingGreaterThanMaskEdit;  // "Upper bound:"
  QLineEdit* searchingSmallerThanMaskEdit;  // "Lower bound:"
  QPushButton* findPulseButton;
  QPushButton* goToBookmarkButton;
  QPushButton* bookmarkButton;
};

}  // namespace MainWindow_ns
