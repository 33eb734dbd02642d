#pragma once
// Milling cutter statements: CUTTER/, the print block (-TOOLINFO) and the
// TOOLNO/ forms (-TOOLNO). Full definitions come as the 196-byte image of
// inc::MillToolLayout; the TOOLNO/ number and flip come from the next tool
// change, an image of inc::ToolChangeLayout.

#include <cstdint>

#include "apt/AptStreamOut.h"
#include "context/ConversionSettings.h"
#include "inc/ByteFields.h"

/// "CUTTER/2r,corner".
void WriteCutter(quorlan::IAptStreamOut& out, int precision, double radius, double cornerRadius);
/// "CUTTER/2r".
void WriteCutter(quorlan::IAptStreamOut& out, int precision, double radius);

/// The corner radius a MillToolShort's or a ToolDefinition's CUTTER/ writes:
/// none for drilling tools.
double CutterCorner(std::int32_t toolKind, double cornerRadius);

/// The statements of a ToolDefinition: CUTTER/, the print block, or the
/// TOOLNO/ form of its kind.
void WriteToolStatements(quorlan::IAptStreamOut& out, const ConversionSettings& settings, inc::Bytes tool,
                         inc::Bytes nextToolChange);
void WriteToolPrintLines(quorlan::IAptStreamOut& out, int precision, inc::Bytes tool);
void WriteToolNumberForm(quorlan::IAptStreamOut& out, int precision, inc::Bytes tool, inc::Bytes nextToolChange);
/// The simple TOOLNO/ form with the description (-TOOLINFO), or the print
/// block of a simple definition.
void WriteSimpleToolInfo(quorlan::IAptStreamOut& out, const ConversionSettings& settings, inc::Bytes tool,
                         inc::Bytes nextToolChange);
