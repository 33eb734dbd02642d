#include "app/BatchRun.h"

#include <algorithm>

#include "app/SwitchTable.h"
#include "app/Version.h"

namespace quorlan::app {

namespace {

void AppendLines(std::string& text, bool values) {
  constexpr std::size_t kSynopsisWidth = 20;
  for (const SwitchRow& row : Switches()) {
    if (row.usage.synopsis.empty() || row.TakesValue() != values) continue;
    std::string synopsis(row.usage.synopsis);
    synopsis.resize(std::max(kSynopsisWidth, synopsis.size() + 1), ' ');
    text += "  " + synopsis + std::string(row.usage.text) + "\n";
  }
}

}  // namespace

std::string UsageText() {
  std::string text =
      "Aufruf: quorlan -I <Eingabe.INC> -O <Ausgabe.APT> [Schalter]\n"
      "Ohne -I und -O (oder mit -D) öffnet sich der Optionsdialog; er braucht eine Anzeige.\n"
      "Nennt -I einen Ordner, wird jede .inc-Datei darin in den Ordner -O konvertiert (-J: wie viele zugleich).\n"
      "\n"
      "Schalter mit Wert (das nächste Argument):\n";
  AppendLines(text, true);
  text += "Schalter:\n";
  AppendLines(text, false);
  text +=
      "\n"
      "Schalter dürfen auch mit / beginnen; Groß- und Kleinschreibung ist egal.\n"
      "Präzision, Vektorpräzision und Breite werden nach jeder Konvertierung gemerkt und\n"
      "gelten für spätere Aufrufe; -NOSAVE verhindert das (für Skripte empfohlen).\n";
  return text;
}

std::string VersionLine() { return std::string("quorlan ") + kQuorlanVersion + "\n"; }

}  // namespace quorlan::app
