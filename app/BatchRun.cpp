#include "app/BatchRun.h"

#include "app/CommandLine.h"
#include "driver/RunConversion.h"

std::string UsageText() {
  return "Aufruf: quorlan -I <Eingabe.INC> -O <Ausgabe.APT> [Schalter]\n"
         "Ohne -I und -O (oder mit -D) öffnet sich der Optionsdialog.\n"
         "\n"
         "  -I <Datei>          Eingabe INC Datei\n"
         "  -O <Datei>          Ausgabe APT Datei\n"
         "  -F <Grad>           Vorschub Winkelbegrenzung (Standard 360)\n"
         "  -R <Grad>           Eilgang Winkelbegrenzung (Standard 360)\n"
         "  -PRECISION <n>      Dezimalpräzision (Standard 6)\n"
         "  -VPRECISION <n>     Vektorpräzision (Standard 10)\n"
         "  -WIDTH <n>          Spalten Breite (Standard 120)\n"
         "  -W                  Ausgabe in Weltkoordinaten\n"
         "  -M                  LCS Umkehren (schaltet -W ein)\n"
         "  -5                  Ausgabe Werkzeugachsen Vektoren\n"
         "  -X                  Bewegung einfügen, wenn der Vektor Quadranten überfährt\n"
         "  -B                  Ausgabe ROW/START, ROW/END\n"
         "  -N                  Ausgabe RAPD0/RAPD1 Format\n"
         "  -C                  Warnen, wenn die Ausgabedatei bereits existiert\n"
         "  -FAR                Vorschubwert nach jedem Eilgang erzwingen\n"
         "  -P                  Ausgabe nächste Werkzeug Vorwahl\n"
         "  -D                  Optionsdialog immer zeigen\n"
         "  -OP                 Ausgabe Operationsinformationen\n"
         "  -TOOLINFO           Ausgabe Werkzeuginformation\n"
         "  -TOOLNO             Werkzeug Nr. Format verwenden (erzwingt -TOOLINFO)\n"
         "  -CVIEW              Ausgabe K-Ansicht Nummer und Name\n"
         "  -EVENT              Ausgabe Event Daten\n"
         "  -DEBUG              Ausgabe Debug Daten\n"
         "  -TC                 Ausgabe Drehen Zyklusdaten\n"
         "  -STOCKDEF           Rohteildefinition ausgeben\n"
         "\n"
         "Schalter dürfen auch mit / beginnen; Groß- und Kleinschreibung ist egal.\n";
}

int RunBatch(const std::vector<std::string>& arguments, IRememberedValues& store, IConversionObserver& observer,
             bool& needsDialog) {
  ConversionSettings settings;
  ReadRememberedValues(store, settings);
  CQuorlanCommandLineInfo(settings).ParseCommandLine(arguments);
  needsDialog = settings.inputPath.empty() || settings.outputPath.empty() || settings.showDialog;
  if (needsDialog) return kExitUsage;
  const int result = RunConversion(settings, observer);
  WriteRememberedValues(store, settings);
  return result == 0 ? kExitConverted : kExitFailed;
}
