// "About": the version, this platform's edition and a picture of a tape.
#pragma once

#include <QWidget>

class QLabel;

namespace MainWindow_ns {

inline constexpr char const* EditionText = "64-bit Linux edition.";

class AboutPage : public QWidget {
 public:
  explicit AboutPage(QWidget* parent);

  QLabel* versionLabel;
  QLabel* editionLabel;
};

}  // namespace MainWindow_ns
