/*
 * Builds the German texts for a long look ahead and for a move written in many steps; the
 * functions only return strings, and of the three only the warning carries the prefix for standard
 * error.
 */
#include "app/ProgressNotes.h"

#include "app/ProgressPercent.h"
#include "app/WarningPrefix.h"

namespace quorlan::app {

std::string LookingAheadNote(int percent) { return "Datei wird vorab durchsucht: " + ProgressPercent::Text(percent); }

std::string ManyStepsNote(std::uint64_t done, std::uint64_t total) {
  return "Bewegung in " + std::to_string(total) + " Schritten: " + std::to_string(done) + " geschrieben";
}

std::string ManyStepsWarning(std::uint64_t recordOffset, std::uint64_t total) {
  return WarningPrefix() + "die Bewegung des Eintrags bei Byte " + std::to_string(recordOffset) + " wird in " +
         std::to_string(total) + " Schritte geteilt; die APT-Datei wird entsprechend gross";
}

}  // namespace quorlan::app
