#pragma once
// Milling cutter statements: CUTTER/, the print block (-TOOLINFO) and the
// TOOLNO/ forms (-TOOLNO) of MillToolShort, ToolDefinition and
// SimpleToolDefinition.

#include "driver/ConversionContext.h"
#include "inc/ByteFields.h"
#include "inc/ToolLayouts.h"

/// "CUTTER/2r,corner".
void WriteCutter(quorlan::AptStreamOut& out, int precision, double radius, double cornerRadius);
/// "CUTTER/2r".
void WriteCutter(quorlan::AptStreamOut& out, int precision, double radius);

/// The statements of a ToolDefinition: CUTTER/, the print block, or the
/// TOOLNO/ form of its kind.
void WriteToolStatements(quorlan::AptStreamOut& out, const ConversionSettings& settings,
                         const inc::FullToolLayout& tool, const inc::FullToolLayout& nextToolChange);
void WriteToolPrintLines(quorlan::AptStreamOut& out, int precision, const inc::FullToolLayout& tool);
void WriteToolNumberForm(quorlan::AptStreamOut& out, int precision, const inc::FullToolLayout& tool,
                         const inc::FullToolLayout& nextToolChange);
/// The simple TOOLNO/ form with the description (-TOOLINFO), or the print
/// block of a simple definition.
void WriteSimpleToolInfo(quorlan::AptStreamOut& out, const ConversionSettings& settings,
                         const inc::FullToolLayout& tool, const inc::FullToolLayout& nextToolChange);

/// The statements of a MillToolShort (payload 18 bytes), ToolDefinition or
/// SimpleToolDefinition (196 bytes); `nextToolChange` is the lookahead's
/// ToolChange. Does not change the loop state.
void WriteMillingToolDefinition(quorlan::AptStreamOut& out, const ConversionSettings& settings, std::uint8_t type,
                                inc::Bytes payload, const inc::FullToolLayout& nextToolChange);
