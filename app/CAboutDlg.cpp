#include "app/CAboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppIcon.h"
#include "app/UiTexts.h"
#include "app/Version.h"

namespace quorlan::app {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("CAboutDlg");
  setWindowTitle(QString::fromUtf8(uitext::kAboutCaption));
  auto* icon = new QLabel;
  icon->setPixmap(AppIcon().pixmap(32, 32));
  auto* text = new QLabel(QString::fromUtf8(uitext::kAboutText));
  text->setObjectName("aboutText");
  auto* version = new QLabel(QString::fromUtf8(uitext::VersionLabel(kQuorlanVersion)));
  version->setObjectName("aboutVersion");
  auto* texts = new QVBoxLayout;
  texts->addWidget(text);
  texts->addWidget(version);
  auto* ok = new QPushButton(QString::fromUtf8(uitext::kOk));
  ok->setObjectName("ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* row = new QHBoxLayout(this);
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addSpacing(12);
  row->addLayout(texts, 1);
  row->addSpacing(12);
  row->addWidget(ok, 0, Qt::AlignTop);
}

}  // namespace quorlan::app
