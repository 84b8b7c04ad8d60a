// "About": the version, this platform's edition and a picture of a tape.
#pragma once

#include "main_window/pages/page.h"

class QLabel;

namespace MainWindow_ns {

inline constexpr char const* EditionText = "64-bit Linux edition.";

class AboutPage : public Page {
  Q_OBJECT

 public:
  explicit AboutPage(QWidget* parent);

 private:
  QLabel* versionLabel;
  QLabel* editionLabel;
};

}  // namespace MainWindow_ns
