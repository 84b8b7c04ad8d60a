#include "main_window/pages/about_page.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "main_window/widget_helpers.h"
#include "taprocore_version.h"

namespace MainWindow_ns {

namespace {

// A compact cassette, drawn rather than shipped as a file.
QPixmap CassettePicture() {
  QPixmap picture(240, 150);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 40), 3));
  painter.setBrush(QColor(70, 70, 80));
  painter.drawRoundedRect(QRectF(5, 5, 230, 140), 10, 10);
  painter.setBrush(QColor(240, 200, 80));
  painter.drawRect(QRectF(25, 20, 190, 70));
  painter.setBrush(QColor(30, 30, 30));
  painter.drawRect(QRectF(60, 40, 120, 32));
  painter.setBrush(Qt::white);
  for (double const x : {85.0, 155.0}) painter.drawEllipse(QPointF(x, 56), 12, 12);
  QPainterPath trapezium;
  trapezium.moveTo(60, 145);
  trapezium.lineTo(75, 110);
  trapezium.lineTo(165, 110);
  trapezium.lineTo(180, 145);
  painter.setBrush(QColor(55, 55, 60));
  painter.drawPath(trapezium);
  return picture;
}

}  // namespace

AboutPage::AboutPage(QWidget* parent) : Page(parent) {
  auto* column = new QVBoxLayout(this);
  versionLabel = new QLabel(QStringLiteral("Taprolux version %1.").arg(TAPROCORE_MAJOR_VERSION), this);
  versionLabel->setObjectName(QStringLiteral("versionLabel"));
  QFont large = versionLabel->font();
  large.setPointSizeF(large.pointSizeF() * 1.6);
  large.setBold(true);
  versionLabel->setFont(large);
  editionLabel = Named(new QLabel(QString::fromLatin1(EditionText), this), "editionLabel");
  auto* image = new QLabel(this);
  image->setPixmap(CassettePicture());
  column->addStretch(1);
  column->addWidget(versionLabel, 0, Qt::AlignHCenter);
  column->addWidget(editionLabel, 0, Qt::AlignHCenter);
  column->addSpacing(20);
  column->addWidget(image, 0, Qt::AlignHCenter);
  column->addStretch(2);
}

}  // namespace MainWindow_ns
