#include "app/CQuorlanDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <limits>

#include "app/AppIcon.h"
#include "app/CAboutDlg.h"
#include "app/CQuorlanApp.h"
#include "app/UiTexts.h"

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

struct SwitchRow {
  const char* name;  // object name, the settings field it carries
  const char* switchText;
  const char* caption;  // German text to the right of the box
  int DialogFields::*field;
};

// Top to bottom, as the two columns show them.
const SwitchRow kLeftColumn[] = {
    {"worldCoordinates", "-W", "Ausgabe in Weltkoordinaten", &DialogFields::worldCoordinates},
    {"reverseLcs", "-M", "LCS Umkehren (Erfordert -W)", &DialogFields::reverseLcs},
    {"toolAxisVectors", "-5", "Ausgabe Werkzeugachsen Vektoren", &DialogFields::toolAxisVectors},
    {"operationInfo", "-OP", "Ausgabe Operationsinformationen", &DialogFields::operationInfo},
    {"nextToolSelect", "-P", "Ausgabe nächste Werkzeug Vorwahl", &DialogFields::nextToolSelect},
    {"rowStartEnd", "-B", "Ausgabe ROW/START, ROW/END", &DialogFields::rowStartEnd},
    {"toolInfo", "-TOOLINFO", "Ausgabe Werkzeuginformation", &DialogFields::toolInfo},
    {"toolNumberFormat", "-TOOLNO", "Verwende Werkzg. Nr. Format (forces -TOOLINFO)", &DialogFields::toolNumberFormat},
    {"quadrantMotion", "-X", "wenn vektor quadranten überfährt Beweg.einf.", &DialogFields::quadrantMotion},
};
const SwitchRow kRightColumn[] = {
    {"warnOverwrite", "-C", "Warnen wenn Ausgabedatei bereits existiert", &DialogFields::warnOverwrite},
    {"feedAfterRapid", "-FAR", "Erzwinge Vorschubwert nach jedem Eilgang", &DialogFields::feedAfterRapid},
    {"rapidFormat", "-N", "Ausgabe RAPID0/RAPID1 Format", &DialogFields::rapidFormat},
    {"cviewInfo", "-CVIEW", "Ausgabe K-Ans. Nummer und Name", &DialogFields::cviewInfo},
    {"eventData", "-EVENT", "Ausgabe Event Daten", &DialogFields::eventData},
    {"debugData", "-DEBUG", "Ausgabe Debug Daten", &DialogFields::debugData},
    {"turningCycleData", "-TC", "Ausgabe Drehen Zyklusdaten", &DialogFields::turningCycleData},
    {"stockDefinition", "-StockDef", "Rohteildefinition Ausgeben", &DialogFields::stockDefinition},
};

// The order in which the boxes are exchanged with the fields.
const char* const kExchangeOrder[] = {
    "worldCoordinates", "toolAxisVectors", "rapidFormat",      "rowStartEnd",      "reverseLcs",     "operationInfo",
    "quadrantMotion",   "toolInfo",        "warnOverwrite",    "feedAfterRapid",   "nextToolSelect", "cviewInfo",
    "eventData",        "debugData",       "turningCycleData", "toolNumberFormat", "stockDefinition"};

QLineEdit* AddEdit(QGridLayout* grid, int row, int column, const char* name, const char* switchText,
                   const char* label) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  auto* text = new QLabel(Utf8(label));
  text->setBuddy(edit);
  grid->addWidget(new QLabel(Utf8(switchText)), row, column);
  grid->addWidget(text, row, column + 1);
  grid->addWidget(edit, row, column + 2);
  return edit;
}

QPushButton* AddButton(QBoxLayout* row, const char* name, const char* text) {
  auto* button = new QPushButton(Utf8(text));
  button->setObjectName(name);
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

QString FieldDetail(const QString& label, const char* switchText, const QString& allowed) {
  return QString::fromUtf8("Feld „%1“ (%2): %3").arg(label, Utf8(switchText), allowed);
}

}  // namespace

CQuorlanDlg::CQuorlanDlg(IDialogPrompts* prompts, QWidget* parent)
    : QDialog(parent),
      ownPrompts_(prompts ? nullptr : std::make_unique<QtDialogPrompts>()),
      prompts_(prompts ? prompts : ownPrompts_.get()) {
  setObjectName("CQuorlanDlg");
  setWindowTitle(Utf8(uitext::kDialogCaption));
  setWindowIcon(AppIcon());
  BuildControls();
  UpdateData(false);
}

CQuorlanDlg::~CQuorlanDlg() = default;

void CQuorlanDlg::BuildControls() {
  auto* paths = new QGridLayout;
  inputEdit_ = AddEdit(paths, 0, 0, "inputPath", "-I", "Eingabe INC Datei:");
  outputEdit_ = AddEdit(paths, 1, 0, "outputPath", "-O", "Ausgabe APT Datei:");
  inputEdit_->setMinimumWidth(420);
  auto* browseInput = new QPushButton(Utf8(uitext::kBrowse));
  auto* browseOutput = new QPushButton(Utf8(uitext::kBrowse));
  browseInput->setObjectName("browseInput");
  browseOutput->setObjectName("browseOutput");
  for (QPushButton* b : {browseInput, browseOutput}) b->setAutoDefault(false), b->setMaximumWidth(32);
  paths->addWidget(browseInput, 0, 3);
  paths->addWidget(browseOutput, 1, 3);
  connect(browseInput, &QPushButton::clicked, this, &CQuorlanDlg::OnBrowseInput);
  connect(browseOutput, &QPushButton::clicked, this, &CQuorlanDlg::OnBrowseOutput);

  auto* numbers = new QGridLayout;
  feedAngleEdit_ = AddEdit(numbers, 0, 0, "feedAngleLimit", "-F", "Vorschub Winkelbegrenz.:");
  rapidAngleEdit_ = AddEdit(numbers, 1, 0, "rapidAngleLimit", "-R", "Eilgang Winkelbegrenz.:");
  precisionEdit_ = AddEdit(numbers, 0, 4, "precision", "-DPrecision", "Dezimalpräzision:");
  vectorPrecisionEdit_ = AddEdit(numbers, 1, 4, "vectorPrecision", "-VPrecision", "Vektorpräzision:");
  widthEdit_ = AddEdit(numbers, 2, 4, "columnWidth", "-WIDTH", "Spalten Breite:");
  for (QLineEdit* e : {feedAngleEdit_, rapidAngleEdit_, precisionEdit_, vectorPrecisionEdit_, widthEdit_})
    e->setMaximumWidth(100);
  numbers->setColumnMinimumWidth(3, 40);
  numbers->setColumnStretch(3, 1);

  auto* switches = new QGridLayout;
  switches->setVerticalSpacing(2);
  std::vector<std::pair<QCheckBox*, int DialogFields::*>> boxes;
  auto addColumn = [&](const auto& rows, int column) {
    int row = 0;
    for (const SwitchRow& s : rows) {
      auto* box = new QCheckBox(Utf8(s.switchText));
      box->setObjectName(s.name);
      switches->addWidget(box, row, column);
      switches->addWidget(new QLabel(Utf8(s.caption)), row++, column + 1);
      boxes.emplace_back(box, s.field);
    }
  };
  addColumn(kLeftColumn, 0);
  addColumn(kRightColumn, 3);
  switches->setColumnMinimumWidth(2, 24);
  switches->setColumnStretch(2, 1);
  for (const char* name : kExchangeOrder)
    for (const auto& box : boxes)
      if (box.first->objectName() == QLatin1String(name)) checks_.push_back(box);

  auto* buttons = new QHBoxLayout;
  QPushButton* about = AddButton(buttons, "about", uitext::kAboutMenuItem);
  buttons->addStretch(1);
  QPushButton* ok = AddButton(buttons, "ok", uitext::kOk);
  QPushButton* cancel = AddButton(buttons, "cancel", uitext::kCancel);
  QPushButton* help = AddButton(buttons, "help", uitext::kHelp);
  ok->setDefault(true);
  connect(about, &QPushButton::clicked, this, [this] { OnSysCommand(kIdmAboutBox); });
  connect(ok, &QPushButton::clicked, this, &CQuorlanDlg::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &CQuorlanDlg::helpRequested);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CQuorlanDlg::helpRequested);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(paths);
  layout->addSpacing(8);
  layout->addLayout(numbers);
  layout->addSpacing(8);
  layout->addLayout(switches);
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

void CQuorlanDlg::SetFields(const DialogFields& fields) {
  fields_ = fields;
  UpdateData(false);
}

bool CQuorlanDlg::UpdateData(bool saveAndValidate) {
  if (saveAndValidate) return SaveAndValidate();
  inputEdit_->setText(QString::fromStdString(fields_.inputPath));
  outputEdit_->setText(QString::fromStdString(fields_.outputPath));
  feedAngleEdit_->setText(QString::number(fields_.feedAngleLimit, 'g', 15));
  rapidAngleEdit_->setText(QString::number(fields_.rapidAngleLimit, 'g', 15));
  for (const auto& [box, field] : checks_) box->setChecked(fields_.*field == 1);
  precisionEdit_->setText(QString::number(fields_.precision));
  vectorPrecisionEdit_->setText(QString::number(fields_.vectorPrecision));
  widthEdit_->setText(QString::number(fields_.columnWidth));
  return true;
}

namespace {

// A real in the classic notation ("12.5"); blanks around it are allowed.
bool ParseReal(const QString& text, double& value) {
  bool ok = false;
  value = QLocale::c().toDouble(text.trimmed(), &ok);
  return ok;
}

// Digits only (blanks around them allowed), within 32 bits.
bool ParseUnsigned(const QString& text, std::uint32_t& value) {
  const QString digits = text.trimmed();
  if (digits.isEmpty() || digits.size() > 10) return false;
  for (QChar c : digits)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  const qulonglong number = digits.toULongLong();
  if (number > std::numeric_limits<std::uint32_t>::max()) return false;
  value = static_cast<std::uint32_t>(number);
  return true;
}

}  // namespace

bool CQuorlanDlg::Refuse(QLineEdit* edit, const QString& text, const QString& detail) {
  prompts_->ShowInvalidField(this, text, detail);
  edit->setFocus();
  edit->selectAll();
  return false;
}

bool CQuorlanDlg::SaveAndValidate() {
  DialogFields f = fields_;
  f.inputPath = inputEdit_->text().toStdString();
  f.outputPath = outputEdit_->text().toStdString();
  const QString anyNumber = QString::fromUtf8("erlaubt ist jede Zahl, zum Beispiel 360 oder 12.5.");
  struct RealField {
    QLineEdit* edit;
    double* value;
    const char* switchText;
    const char* label;
  };
  for (const RealField& r : {RealField{feedAngleEdit_, &f.feedAngleLimit, "-F", "Vorschub Winkelbegrenz."},
                             RealField{rapidAngleEdit_, &f.rapidAngleLimit, "-R", "Eilgang Winkelbegrenz."}}) {
    if (!ParseReal(r.edit->text(), *r.value))
      return Refuse(r.edit, Utf8(uitext::kEnterNumber), FieldDetail(Utf8(r.label), r.switchText, anyNumber));
  }
  for (const auto& [box, field] : checks_) f.*field = box->isChecked() ? 1 : 0;
  struct UnsignedField {
    QLineEdit* edit;
    std::uint32_t* value;
    UnsignedRange range;
    const char* switchText;
    const char* label;
  };
  for (const UnsignedField& u :
       {UnsignedField{precisionEdit_, &f.precision, kPrecisionRange, "-DPrecision", "Dezimalpräzision"},
        UnsignedField{vectorPrecisionEdit_, &f.vectorPrecision, kPrecisionRange, "-VPrecision", "Vektorpräzision"},
        UnsignedField{widthEdit_, &f.columnWidth, kColumnWidthRange, "-WIDTH", "Spalten Breite"}}) {
    const QString detail =
        FieldDetail(Utf8(u.label), u.switchText,
                    QString::fromUtf8("erlaubt sind ganze Zahlen von %1 bis %2.").arg(u.range.min).arg(u.range.max));
    if (!ParseUnsigned(u.edit->text(), *u.value)) return Refuse(u.edit, Utf8(uitext::kEnterPositiveInteger), detail);
    if (*u.value < u.range.min || *u.value > u.range.max)
      return Refuse(u.edit, Utf8(uitext::kEnterIntegerBetween).arg(u.range.min).arg(u.range.max), detail);
  }
  fields_ = f;
  return true;
}

void CQuorlanDlg::OnOK() {
  if (!UpdateData(true)) return;
  if (fields_.warnOverwrite == 1 && OutputFileExists(fields_.outputPath) &&
      !prompts_->AskYesNo(this, Utf8(uitext::kOverwriteQuestion)))
    return;
  accept();
}

void CQuorlanDlg::Browse(FileKind kind) {
  if (!UpdateData(true)) return;
  const QString path = prompts_->ChooseFile(this, kind);
  if (path.isEmpty()) return;
  (kind == FileKind::kInput ? fields_.inputPath : fields_.outputPath) = path.toStdString();
  UpdateData(false);
}

void CQuorlanDlg::OnBrowseInput() { Browse(FileKind::kInput); }
void CQuorlanDlg::OnBrowseOutput() { Browse(FileKind::kOutput); }

bool CQuorlanDlg::OnSysCommand(int id) {
  if ((id & 0xFFF0) != kIdmAboutBox) return false;
  CAboutDlg about(this);
  about.exec();
  return true;
}
