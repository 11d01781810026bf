#pragma once

#include <QFileDialog>

class QLabel;

namespace tsifrel {

// OpenPictureDialog1: an open-file dialog for pictures in every format the toolkit reads, with
// a preview of the picture under the cursor beside the list of files.
class PictureOpenDialog final : public QFileDialog {
  Q_OBJECT

 public:
  explicit PictureOpenDialog(QWidget* owner);

 private:
  void ShowPreview(const QString& file);

  QLabel* Preview_;
};

}  // namespace tsifrel
