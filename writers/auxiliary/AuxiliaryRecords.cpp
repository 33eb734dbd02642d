/*
 * Turns raw record payloads into plain structs by reading each field at a fixed byte offset. The
 * decoders hold no state and report no errors of their own. Where two record forms share a decoder
 * with a flag, the caller must pass the flag that matches the record, since nothing here detects
 * the form.
 */
#include "writers/auxiliary/AuxiliaryRecords.h"

namespace {

Vector3 DecodeVector(inc::Bytes payload, std::size_t offset) {
  return {inc::F64(payload, offset), inc::F64(payload, offset + 8), inc::F64(payload, offset + 16)};
}

constexpr std::size_t kViewNameBytes = 30;
constexpr std::size_t kStockFileNameBytes = 256;

}  // namespace

// A frame takes 96 bytes: four vectors of three 8-byte doubles, hence the step of 24.
CoordinateFrame DecodeFrame(inc::Bytes payload, std::size_t offset) {
  return {DecodeVector(payload, offset), DecodeVector(payload, offset + 24), DecodeVector(payload, offset + 48),
          DecodeVector(payload, offset + 72)};
}

ConstructionViewRecord DecodeConstructionView(inc::Bytes payload) {
  // The 30 name bytes and the 2-byte number put the frame at 32, so the fields end at byte 128.
  return {inc::TextField(payload, 0, kViewNameBytes), inc::U16(payload, 30), DecodeFrame(payload, 32)};
}

CurveHeaderRecord DecodeCurveHeader(inc::Bytes payload) {
  return {inc::U16(payload, 0), inc::U16(payload, 2), inc::F64(payload, 4), inc::F64(payload, 12),
          inc::U16(payload, 20)};
}

ControlPointRecord DecodeControlPoint(inc::Bytes payload, bool withAxis) {
  ControlPointRecord record;
  for (std::size_t i = 0; i < record.values.size(); ++i) record.values[i] = inc::F64(payload, 8 * i);
  // The five point values fill bytes 0 to 39, so the axis starts at 40. Without the flag it keeps
  // its zero initial values.
  if (withAxis)
    for (std::size_t i = 0; i < record.axis.size(); ++i) record.axis[i] = inc::F64(payload, 40 + 8 * i);
  return record;
}

StockSetupRecord DecodeStockSetup(inc::Bytes payload, bool extended) {
  StockSetupRecord record;
  record.kind = inc::I32(payload, 0);
  record.shape = inc::I32(payload, 4);
  for (std::size_t i = 0; i < record.values.size(); ++i) record.values[i] = inc::F32(payload, 8 + 4 * i);
  record.radius = inc::F32(payload, 32);
  record.length = inc::F32(payload, 36);
  // Both forms agree up to byte 40; in the extended form bytes 40 to 175 are not read.
  record.fileName = inc::TextField(payload, extended ? 176 : 40, kStockFileNameBytes);
  return record;
}
