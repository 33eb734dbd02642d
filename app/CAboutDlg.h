#pragma once
// The About box: icon, the program's description, its version and OK.

#include <QDialog>

namespace quorlan::app {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace quorlan::app
