/*
 * Builds an open dialog that Qt draws itself, with a fixed square label added to its grid layout.
 * Whenever the current entry in the file list changes, that file is read whole and drawn into the
 * label, scaled down to fit. A folder or an unreadable file leaves the label empty.
 */
#include "window/dialogs/PictureOpenDialog.h"

#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

namespace tsifrel {
namespace {

constexpr int PreviewSize = 160;

// Every picture format the toolkit reads, bitmaps and JPEG pictures among them.
QStringList PictureFilters() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    // The format "png" becomes the pattern "*.png"; all the patterns, joined by spaces, form the
    // first filter.
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  }
  return {PictureOpenDialog::tr("Картинки (%1)").arg(patterns.join(QLatin1Char(' '))),
          PictureOpenDialog::tr("Все файлы (*)")};
}

}  // namespace

PictureOpenDialog::PictureOpenDialog(QWidget* owner)
    : QFileDialog(owner), Preview_(new QLabel(this)) {
  setObjectName(QStringLiteral("OpenPictureDialog1"));
  setOption(QFileDialog::DontUseNativeDialog);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  setNameFilters(PictureFilters());
  setWindowModality(Qt::ApplicationModal);

  Preview_->setObjectName(QStringLiteral("Preview"));
  Preview_->setFixedSize(PreviewSize, PreviewSize);
  Preview_->setAlignment(Qt::AlignCenter);
  Preview_->setFrameShape(QFrame::StyledPanel);
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    // The preview goes in a new column after the last one and spans every row. Without a grid
    // layout, no preview is shown.
    grid->addWidget(Preview_, 0, grid->columnCount(), grid->rowCount(), 1);
  }
  connect(this, &QFileDialog::currentChanged, this, &PictureOpenDialog::ShowPreview);
}

void PictureOpenDialog::ShowPreview(const QString& file) {
  QImageReader reader(file);
  // Applies the orientation stored in the file, so a turned photo is previewed upright.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    Preview_->setPixmap({});
    return;
  }
  // KeepAspectRatio within 160 by 160: a 640 by 480 picture becomes 160 by 120, centred in the
  // label.
  Preview_->setPixmap(QPixmap::fromImage(
      picture.scaled(Preview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace tsifrel
