#pragma once
// The lookahead scans written the plain way: walk the records from the
// position with the reader's primitives, every time, and move back. The
// indexed scans must answer exactly as these do.

#include <string>
#include <vector>

#include "inc/LookaheadScans.h"

namespace quorlan {

namespace literal {

inc::PartTextScan ScanPartText(inc::IncReader& reader, std::string text);
std::int32_t ScanCycleKind(inc::IncReader& reader);
/// `messages` counts the message-104 boxes the scan would show.
std::int32_t ScanWireValue(inc::IncReader& reader, int& messages);
double ScanThickness(inc::IncReader& reader, std::uint8_t type);
inc::ToolDefinitionScan ScanNextToolDefinition(inc::IncReader& reader);
inc::ToolChangeScan ScanNextToolChange(inc::IncReader& reader, std::int32_t toolNumber);
inc::TurretLookahead NextToolChangeIsTurret(inc::IncReader& reader);
std::vector<std::string> ToolTexts(inc::IncReader& reader);

}  // namespace literal

}  // namespace quorlan
