#pragma once
// Every text the application shows, in one place (UTF-8, German): its
// windows (the Qt dialogs, the Win32 dialogs of the resource script and of
// the code, the message boxes), the terminal's progress line and question,
// the usage text, the switches' words and every line it writes to standard
// error. The code only fills in the values. Not here: the converter's own
// messages (message 104 and the other texts of the core), which the core
// raises and the application passes on as they are.
//
// The Windows resource script reads this file too (windres defines
// RC_INVOKED): its dialog templates take their texts from the QUORLAN_TEXT_
// macros, the code from the constants made of them.

#define QUORLAN_TEXT_DIALOG_CAPTION "APT-CL Ausgabe Optionen"
#define QUORLAN_TEXT_ABOUT_BUTTON "Über Quor&lan..."
#define QUORLAN_TEXT_ABOUT_CAPTION "Über Quorlan"
#define QUORLAN_TEXT_ABOUT_TEXT "ORVANTE INC zu APT Dateikonvertierer"
#define QUORLAN_TEXT_VERSION "Version"
#define QUORLAN_TEXT_PROGRESS_CAPTION "ORVANTE INC zu APT Dateiformat Konvertierung..."
#define QUORLAN_TEXT_PROGRESS_START " 0 %"
#define QUORLAN_TEXT_OK "OK"
#define QUORLAN_TEXT_CANCEL "Abbruch"
#define QUORLAN_TEXT_HELP "&Hilfe"
#define QUORLAN_TEXT_FILE_DESCRIPTION "Quorlan INC zu APT Dateikonvertierer"

#ifndef RC_INVOKED

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorlan::app::uitext {

// The windows.

inline constexpr char kDialogCaption[] = QUORLAN_TEXT_DIALOG_CAPTION;
inline constexpr char kAboutMenuItem[] = QUORLAN_TEXT_ABOUT_BUTTON;
inline constexpr char kAboutCaption[] = QUORLAN_TEXT_ABOUT_CAPTION;
inline constexpr char kAboutText[] = QUORLAN_TEXT_ABOUT_TEXT;
inline constexpr char kProgressCaption[] = QUORLAN_TEXT_PROGRESS_CAPTION;
inline constexpr char kProgressInitialText[] = QUORLAN_TEXT_PROGRESS_START;
inline constexpr char kOverwriteQuestion[] = "Apt Datei existiert schon.\nOK zum Überschreiben?";
inline constexpr char kMessageBoxTitle[] = "Quorlan";

inline constexpr char kOk[] = QUORLAN_TEXT_OK;
inline constexpr char kCancel[] = QUORLAN_TEXT_CANCEL;
inline constexpr char kHelp[] = QUORLAN_TEXT_HELP;
inline constexpr char kYes[] = "Ja";
inline constexpr char kNo[] = "Nein";
inline constexpr char kBrowse[] = "...";

/// The About box's second line: "Version 1.0".
inline std::string VersionLabel(std::string_view version) {
  return std::string(QUORLAN_TEXT_VERSION " ").append(version);
}

// Validation messages, as the dialog framework words them.
inline constexpr char kEnterNumber[] = "Bitte geben Sie eine Zahl ein.";
inline constexpr char kEnterPositiveInteger[] = "Bitte geben Sie eine positive ganze Zahl ein.";
inline constexpr char kEnterIntegerBetween[] = "Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.";
// The line below them: which field, and what it takes ("%1", "%2": the range).
inline constexpr char kAnyNumberAllowed[] = "erlaubt ist jede Zahl, zum Beispiel 360 oder 12.5.";
inline constexpr char kIntegersAllowed[] = "erlaubt sind ganze Zahlen von %1 bis %2.";
/// "Feld „Dezimalpräzision“ (-DPrecision): erlaubt sind ..."
inline std::string FieldDetail(std::string_view caption, std::string_view controlText, std::string_view allowed) {
  return "Feld „" + std::string(caption) + "“ (" + std::string(controlText) + "): " + std::string(allowed);
}

// Two semicolons separate the filters; the patterns stand in the brackets.
inline constexpr char kIncFilter[] = "INC (*.INC *.inc);;All (*)";
inline constexpr char kAptFilter[] = "Apt (*.APT *.apt);;All (*)";

// Standard error: every warning and error starts the same way, so that a
// user's script can pick them out of a log.

inline constexpr std::string_view kWarningPrefix = "quorlan: Warnung: ";
inline constexpr std::string_view kErrorPrefix = "quorlan: Fehler: ";

/// "quorlan: Warnung: ", followed by "<file>: " when a file is named.
inline std::string WarningPrefix(std::string_view file = {}) {
  std::string prefix(kWarningPrefix);
  if (!file.empty()) prefix.append(file).append(": ");
  return prefix;
}

/// What escaped everything else, when it says nothing itself.
inline constexpr char kUnknownError[] = "unbekannter Fehler";

/// "Eintrag" for one, else "Einträge".
inline std::string EntryWord(std::uint64_t count) { return count == 1 ? "Eintrag" : "Einträge"; }

// The usage text (--help); the switches' lines come between its parts.

inline constexpr char kUsageHead[] =
    "Aufruf: quorlan -I <Eingabe.INC> -O <Ausgabe.APT> [Schalter]\n"
    "Ohne -I und -O (oder mit -D) öffnet sich der Optionsdialog; er braucht eine Anzeige.\n"
    "Nennt -I einen Ordner, wird jede .inc-Datei darin in den Ordner -O konvertiert (-J: wie viele zugleich).\n"
    "\n"
    "Schalter mit Wert (das nächste Argument):\n";
inline constexpr char kUsageFlagsHead[] = "Schalter:\n";
inline constexpr char kUsageTail[] =
    "\n"
    "Schalter dürfen auch mit / beginnen; Groß- und Kleinschreibung ist egal.\n"
    "Präzision, Vektorpräzision und Breite werden nach jeder Konvertierung gemerkt und\n"
    "gelten für spätere Aufrufe; -NOSAVE verhindert das (für Skripte empfohlen).\n";

/// --version: "quorlan 1.0".
inline std::string VersionLine(std::string_view version) { return "quorlan " + std::string(version) + "\n"; }

// The command line's warnings (each after WarningPrefix()).

inline std::string UnknownSwitch(std::string_view typed) {
  return "unbekannter Schalter " + std::string(typed) + " wird ignoriert";
}
inline constexpr char kNotANumber[] = "keine Zahl";
inline constexpr char kNotAnInteger[] = "keine ganze Zahl";
/// `expected`: kNotANumber or kNotAnInteger.
inline std::string ValueIgnored(std::string_view value, std::string_view switchText, std::string_view expected) {
  return "Wert \"" + std::string(value) + "\" für " + std::string(switchText) + " ist " + std::string(expected) +
         " und wird ignoriert";
}
/// A value switch without its value: at the end, or before another switch (`next`).
inline std::string ValueMissing(std::string_view switchText, std::string_view next) {
  return std::string(switchText) + " ohne Wert " +
         (next.empty() ? std::string("am Ende der Befehlszeile wird ignoriert")
                       : "wird ignoriert (das nächste Argument " + std::string(next) + " ist selbst ein Schalter)");
}

// The start's errors and notes.

/// Why the options dialog was needed: both paths missing, one of them, or -D.
inline std::string NoDialogLine(bool noInput, bool noOutput, std::string_view why) {
  const char* what = noInput && noOutput ? "-I <Eingabe.INC> und -O <Ausgabe.APT> fehlen, und der Optionsdialog"
                     : noInput           ? "-I <Eingabe.INC> fehlt, und der Optionsdialog"
                     : noOutput          ? "-O <Ausgabe.APT> fehlt, und der Optionsdialog"
                                         : "-D verlangt den Optionsdialog, aber er";
  return std::string(kErrorPrefix) + what + " lässt sich nicht öffnen: " + std::string(why) + ".\n";
}
/// Why no dialog can be shown (the front ends' WhyNoDialog).
inline constexpr char kNoDisplay[] = "keine Anzeige";
inline constexpr char kBuiltWithoutDialog[] = "dieses Programm ist ohne Optionsdialog gebaut";
inline std::string NothingConverted(std::string_view outputPath) {
  return "quorlan: nichts konvertiert, \"" + std::string(outputPath) + "\" bleibt unverändert.\n";
}
inline std::string FolderWithoutOutput(std::string_view input) {
  return std::string(kErrorPrefix) + "-I nennt den Ordner \"" + std::string(input) +
         "\"; dazu fehlt -O <Ausgabeordner>.\n";
}
inline std::string FolderOutputIsAFile(std::string_view input, std::string_view output) {
  return std::string(kErrorPrefix) + "-I nennt den Ordner \"" + std::string(input) +
         "\", also muss -O ein Ordner sein; \"" + std::string(output) + "\" ist eine Datei.\n";
}
inline std::string OutputFolderNotMade(std::string_view output, std::string_view why) {
  return std::string(kErrorPrefix) + "Der Ausgabeordner \"" + std::string(output) +
         "\" lässt sich nicht anlegen: " + std::string(why) + "\n";
}
/// An interrupted run's line: before, then the signal's name, then after.
inline constexpr char kInterruptedBefore[] = "quorlan: abgebrochen (";
inline constexpr char kInterruptedAfter[] =
    "); die unfertige APT-Datei wurde entfernt, eine frühere bleibt unverändert\n";

// Why the dialog cannot be shown on Linux: no display, or none that answers.
// `x` and `wayland` are the variables as "DISPLAY=:1"; `platform` "QT_QPA_PLATFORM=xcb".

inline constexpr char kNoDisplaySet[] = "keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)";
inline std::string NeitherDisplayAnswers(std::string_view x, std::string_view wayland) {
  return "keine Anzeige erreichbar (weder " + std::string(x) + " noch " + std::string(wayland) + " antwortet)";
}
inline std::string DisplayDoesNotAnswer(std::string_view variable) {
  return "keine Anzeige erreichbar (" + std::string(variable) + " antwortet nicht)";
}
/// QT_QPA_PLATFORM asks for a window system whose variable (DISPLAY or WAYLAND_DISPLAY) is not set.
inline std::string DisplayForPlatformNotSet(std::string_view platform, std::string_view variableName) {
  return "keine Anzeige (" + std::string(platform) + ", aber " + std::string(variableName) + " ist nicht gesetzt)";
}

// Progress: the terminal's line and the progress window say these beside the percent.

/// "Datei wird vorab durchsucht: 37%"
inline std::string LookingAheadNote(std::string_view percentText) {
  return "Datei wird vorab durchsucht: " + std::string(percentText);
}
/// "Bewegung in 1234567 Schritten: 65536 geschrieben"
inline std::string ManyStepsNote(std::uint64_t done, std::uint64_t total) {
  return "Bewegung in " + std::to_string(total) + " Schritten: " + std::to_string(done) + " geschrieben";
}
/// The warning for standard error when such a move starts.
inline std::string ManyStepsWarning(std::uint64_t recordOffset, std::uint64_t total) {
  return WarningPrefix() + "die Bewegung des Eintrags bei Byte " + std::to_string(recordOffset) + " wird in " +
         std::to_string(total) + " Schritte geteilt; die APT-Datei wird entsprechend gross";
}

// The terminal's overwrite question (after kOverwriteQuestion); the answers it takes.

inline constexpr char kYesNo[] = " (j/n) ";
inline constexpr char kNoTerminalToAnswer[] =
    "\nKeine Eingabe möglich (die Standardeingabe ist kein Terminal): Nein, die Datei bleibt unverändert.\n";
inline constexpr char kAnswerAgain[] = "Bitte j (ja) oder n (nein) eingeben. OK zum Überschreiben? (j/n) ";
inline constexpr std::array<std::string_view, 4> kYesAnswers{"j", "ja", "y", "yes"};
inline constexpr std::array<std::string_view, 3> kNoAnswers{"n", "nein", "no"};

// The run report: warnings after a run (each after WarningPrefix(file)) and -STATS.

/// The families of record types, in the order the statistics list them; the last for unknown codes.
inline constexpr std::array<std::string_view, 7> kRecordFamilies{
    "Bewegung", "Werkzeuge", "Zyklen", "Einrichtung", "Texte", "Steuerung/Ereignis", "unbekannt"};
/// "2 x Typ 250": one unknown type and how often it came (joined by ", " for UnknownTypesSkipped).
inline std::string UnknownTypeCount(std::uint64_t count, unsigned code) {
  return std::to_string(count) + " x Typ " + std::to_string(code);
}
inline std::string UnknownTypesSkipped(std::uint64_t total, std::string_view types, bool debugComments) {
  return std::to_string(total) + " " + EntryWord(total) + " unbekannten Typs übersprungen (" + std::string(types) +
         ")" +
         (debugComments ? "; sie stehen als Kommentare in der APT-Datei"
                        : "; -DEBUG schreibt sie als Kommentare in die APT-Datei");
}
inline std::string ToolChangesIgnored(std::uint64_t count) {
  return std::to_string(count) + (count == 1 ? " Werkzeugwechsel schreibt" : " Werkzeugwechsel schreiben") +
         " nichts, weil keine Operation davor steht (Operationstyp 0)";
}
inline constexpr char kStatisticsHead[] = "quorlan: Statistik\n";
inline constexpr char kRecordsRead[] = "Einträge gelesen";
inline constexpr char kStatementsWritten[] = "Anweisungen geschrieben";
inline constexpr char kToolsUsed[] = "Werkzeuge benutzt";
inline constexpr char kTime[] = "Zeit";
inline constexpr char kThroughput[] = "Durchsatz";

// Folder mode: a line per file, the progress and the summary.

inline std::string SameOutput(std::string_view output, std::string_view firstInput) {
  return std::string(output) + " entsteht schon aus " + std::string(firstInput) +
         "; diese Datei wird nicht konvertiert.\n";
}
/// `records`: "12 Einträge, " or nothing; `seconds`: "0.004 s".
inline std::string FileConverted(std::string_view name, std::string_view records, std::string_view seconds) {
  return std::string(name) + ": konvertiert, " + std::string(records) + std::string(seconds);
}
inline std::string FileFailed(std::string_view name, std::string_view records, std::string_view seconds,
                              std::string_view why) {
  return std::string(name) + ": fehlgeschlagen, " + std::string(records) + std::string(seconds) + ": " +
         std::string(why);
}
inline std::string FileSkipped(std::string_view name, std::string_view output) {
  return std::string(name) + ": übersprungen, " + std::string(output) + " existiert schon (-C)";
}
inline std::string FolderSummary(std::uint64_t converted, std::uint64_t failed, std::uint64_t skipped,
                                 std::string_view seconds) {
  return "quorlan: " + std::to_string(converted) + " konvertiert, " + std::to_string(failed) + " fehlgeschlagen, " +
         std::to_string(skipped) + " übersprungen, " + std::string(seconds);
}
inline std::string FilesDone(std::uint64_t done, std::uint64_t files) {
  return "Dateien: " + std::to_string(done) + " von " + std::to_string(files);
}

// The line map beside the APT file (-LINEMAP): why there is none.

inline std::string NoLineMap(std::string_view mapPath, std::string_view why) {
  return WarningPrefix() + "keine Zeilenkarte \"" + std::string(mapPath) + "\": " + std::string(why);
}
inline std::string AptOutputIsNoFile(std::string_view aptPath) {
  return "die APT-Ausgabe \"" + std::string(aptPath) + "\" ist keine Datei";
}
inline constexpr char kLineMapNotMade[] = "die Datei lässt sich nicht anlegen";

// The screenshot tool of the documentation: its usage, and "wrote <file>".

inline constexpr char kScreenshotUsage[] = "Aufruf: quorlan_screenshot <Ordner>\n";
inline constexpr char kScreenshotWritten[] = "wrote";
inline constexpr char kScreenshotNotWritten[] = "could not write";

// The switches' words: the usage line's synopsis and what the switch does,
// and, for a switch the options dialog shows, its control's text (the box's
// own text, or the switch label before an edit) and the caption beside it.

struct SwitchWords {
  std::string_view synopsis;
  std::string_view usage;
  std::string_view controlText = {};
  std::string_view caption = {};
};

inline constexpr SwitchWords kWorldCoordinates{"-W", "Ausgabe in Weltkoordinaten", "-W", "Ausgabe in Weltkoordinaten"};
inline constexpr SwitchWords kReverseLcs{"-M", "LCS Umkehren (schaltet -W ein)", "-M", "LCS Umkehren (Erfordert -W)"};
inline constexpr SwitchWords kToolAxisVectors{"-5", "Ausgabe Werkzeugachsen Vektoren", "-5",
                                              "Ausgabe Werkzeugachsen Vektoren"};
inline constexpr SwitchWords kQuadrantMotion{"-X", "Bewegung einfügen, wenn der Vektor Quadranten überfährt", "-X",
                                             "wenn vektor quadranten überfährt Beweg.einf."};
inline constexpr SwitchWords kRowStartEnd{"-B", "Ausgabe ROW/START, ROW/END", "-B", "Ausgabe ROW/START, ROW/END"};
inline constexpr SwitchWords kRapidFormat{"-N", "Ausgabe RAPD0/RAPD1 Format", "-N", "Ausgabe RAPID0/RAPID1 Format"};
inline constexpr SwitchWords kOperationInfo{"-OP", "Ausgabe Operationsinformationen", "-OP",
                                            "Ausgabe Operationsinformationen"};
inline constexpr SwitchWords kToolInfo{"-TOOLINFO", "Ausgabe Werkzeuginformation", "-TOOLINFO",
                                       "Ausgabe Werkzeuginformation"};
inline constexpr SwitchWords kCviewInfo{"-CVIEW", "Ausgabe K-Ansicht Nummer und Name", "-CVIEW",
                                        "Ausgabe K-Ans. Nummer und Name"};
inline constexpr SwitchWords kEventData{"-EVENT", "Ausgabe Event Daten", "-EVENT", "Ausgabe Event Daten"};
inline constexpr SwitchWords kDebugData{"-DEBUG", "Ausgabe Debug Daten", "-DEBUG", "Ausgabe Debug Daten"};
inline constexpr SwitchWords kTurningCycleData{"-TC", "Ausgabe Drehen Zyklusdaten", "-TC",
                                               "Ausgabe Drehen Zyklusdaten"};
inline constexpr SwitchWords kWarnOverwrite{"-C", "Warnen, wenn die Ausgabedatei bereits existiert", "-C",
                                            "Warnen wenn Ausgabedatei bereits existiert"};
inline constexpr SwitchWords kFeedAfterRapid{"-FAR", "Vorschubwert nach jedem Eilgang erzwingen", "-FAR",
                                             "Erzwinge Vorschubwert nach jedem Eilgang"};
inline constexpr SwitchWords kNextToolSelect{"-P", "Ausgabe nächste Werkzeug Vorwahl", "-P",
                                             "Ausgabe nächste Werkzeug Vorwahl"};
inline constexpr SwitchWords kShowDialog{"-D", "Optionsdialog immer zeigen"};
inline constexpr SwitchWords kFeedAngleLimit{"-F <Grad>", "Vorschub Winkelbegrenzung (Standard 360)", "-F",
                                             "Vorschub Winkelbegrenz.:"};
inline constexpr SwitchWords kRapidAngleLimit{"-R <Grad>", "Eilgang Winkelbegrenzung (Standard 360)", "-R",
                                              "Eilgang Winkelbegrenz.:"};
inline constexpr SwitchWords kPrecision{"-PRECISION <n>", "Dezimalpräzision (Standard 6, wird gemerkt)", "-DPrecision",
                                        "Dezimalpräzision:"};
inline constexpr SwitchWords kVectorPrecision{"-VPRECISION <n>", "Vektorpräzision (Standard 10, wird gemerkt)",
                                              "-VPrecision", "Vektorpräzision:"};
inline constexpr SwitchWords kInputPath{"-I <Datei>", "Eingabe INC Datei", "-I", "Eingabe INC Datei:"};
inline constexpr SwitchWords kOutputPath{"-O <Datei>", "Ausgabe APT Datei", "-O", "Ausgabe APT Datei:"};
inline constexpr SwitchWords kColumnWidth{"-WIDTH <n>", "Spalten Breite (Standard 120, wird gemerkt)", "-WIDTH",
                                          "Spalten Breite:"};
inline constexpr SwitchWords kToolNumberFormat{"-TOOLNO", "Werkzeug Nr. Format verwenden (erzwingt -TOOLINFO)",
                                               "-TOOLNO", "Verwende Werkzg. Nr. Format (forces -TOOLINFO)"};
inline constexpr SwitchWords kStockDefinition{"-STOCKDEF", "Rohteildefinition ausgeben", "-StockDef",
                                              "Rohteildefinition Ausgeben"};
inline constexpr SwitchWords kNoSave{"-NOSAVE", "Präzisionen und Breite dieses Laufs nicht merken"};
inline constexpr SwitchWords kStatistics{"-STATS", "Nach dem Lauf Einträge, Anweisungen, Werkzeuge und Zeit zeigen"};
inline constexpr SwitchWords kLineMap{
    "-LINEMAP", "Neben die APT-Datei <APT-Datei>.linemap: welcher INC-Eintrag welche Zeilen schrieb"};
inline constexpr SwitchWords kJobs{"-J <n>", "Ordner: so viele Dateien gleichzeitig (Standard: Anzahl der Kerne)"};
inline constexpr SwitchWords kHelpSwitch{"--help, -h, -?", "Diesen Text zeigen"};
inline constexpr SwitchWords kVersionSwitch{"--version", "Die Version zeigen"};

}  // namespace quorlan::app::uitext

#endif  // RC_INVOKED
