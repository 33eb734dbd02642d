#pragma once

namespace quorlan::app {

// The user interface's own texts (UTF-8), in one place.

namespace uitext {

inline constexpr char kDialogCaption[] = "APT-CL Ausgabe Optionen";
inline constexpr char kAboutMenuItem[] = "Über Quor&lan...";
inline constexpr char kAboutCaption[] = "Über Quorlan";
inline constexpr char kAboutText[] = "ORVANTE INC zu APT Dateikonvertierer";
inline constexpr char kProgressCaption[] = "ORVANTE INC zu APT Dateiformat Konvertierung...";
inline constexpr char kProgressInitialText[] = " 0 %";
inline constexpr char kOverwriteQuestion[] = "Apt Datei existiert schon.\nOK zum Überschreiben?";
inline constexpr char kMessageBoxTitle[] = "Quorlan";

inline constexpr char kOk[] = "OK";
inline constexpr char kCancel[] = "Abbruch";
inline constexpr char kHelp[] = "&Hilfe";
inline constexpr char kYes[] = "Ja";
inline constexpr char kNo[] = "Nein";
inline constexpr char kBrowse[] = "...";

// Validation messages, as the dialog framework words them.
inline constexpr char kEnterNumber[] = "Bitte geben Sie eine Zahl ein.";
inline constexpr char kEnterPositiveInteger[] = "Bitte geben Sie eine positive ganze Zahl ein.";
inline constexpr char kEnterIntegerBetween[] = "Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.";

inline constexpr char kIncFilter[] = "INC (*.INC *.inc);;All (*)";
inline constexpr char kAptFilter[] = "Apt (*.APT *.apt);;All (*)";

}  // namespace uitext

}  // namespace quorlan::app
