#include "writers/auxiliary/ThreadCycle.h"

#include <cmath>

#include "apt/Statement.h"
#include "inc/IncErrors.h"
#include "inc/RecordTypes.h"

namespace {

constexpr std::uint32_t kPointBytes = 12;
// The conversion factor as the threading post-processors have always used it.
constexpr double kDegreesPerRadian = 57.29577951;

Vector3f ReadPoint(inc::Bytes payload) { return {inc::F32(payload, 0), inc::F32(payload, 4), inc::F32(payload, 8)}; }

bool EndsSequence(int type) { return type == inc::type::CycleOff || type == inc::type::RowEnd; }

struct ThreadFields {
  std::uint16_t flags = 0;
  float depth = 0, increment1 = 0, increment2 = 0, threadsPerUnit = 0, infeedAngle = 0;
  std::uint16_t repeatCount = 0, startCount = 0;
  float pullBack1 = 0, pullBack2 = 0;
};

ThreadFields Decode(inc::Bytes payload) {
  ThreadFields f;
  f.flags = inc::U16(payload, 0);
  f.depth = inc::F32(payload, 2);
  f.increment1 = inc::F32(payload, 6);
  f.increment2 = inc::F32(payload, 10);
  f.threadsPerUnit = inc::F32(payload, 14);
  f.infeedAngle = inc::F32(payload, 18);
  f.repeatCount = inc::U16(payload, 22);
  f.startCount = inc::U16(payload, 24);
  f.pullBack1 = inc::F32(payload, 26);
  f.pullBack2 = inc::F32(payload, 30);
  return f;
}

double TaperAngle(const Vector3f& first, const Vector3f& last, bool inward) {
  const float a = std::fabs(last.x - first.x);
  const float b = last.y - first.y;
  double angle;
  if (std::fabs(a) < 1e-8)
    angle = b >= 0 ? 90.0 : -90.0;
  else
    angle = std::atan(static_cast<double>(b) / static_cast<double>(a)) * kDegreesPerRadian;
  return inward ? -angle : angle;
}

void AppendDiameters(quorlan::Statement& s, const ThreadFields& f, const Vector3f& first, const Vector3f& last) {
  const bool inward = (f.flags & 2) != 0;
  const float dy = std::fabs(first.y - last.y);
  const double firstDiameter = 2.0 * static_cast<double>(first.y);
  if (dy > 0.0001) {
    s << ",DIAMTR,0," << quorlan::TrimmedDouble{2.0 * static_cast<double>(f.depth)} << ",TAPER,"
      << quorlan::TrimmedFloat{first.x} << ',' << quorlan::TrimmedDouble{firstDiameter} << ','
      << quorlan::TrimmedDouble{TaperAngle(first, last, inward)};
    return;
  }
  const double edge = inward ? static_cast<double>(first.y) + static_cast<double>(f.depth)
                             : static_cast<double>(first.y) - static_cast<double>(f.depth);
  s << ",DIAMTR," << quorlan::TrimmedDouble{firstDiameter} << ',' << quorlan::TrimmedDouble{2.0 * edge};
}

}  // namespace

ThreadPoints ReadThreadPoints(inc::IncReader& reader) {
  const auto header = reader.ReadRecordHeader();
  if (!header) throw inc::FormatError();
  const auto firstPayload = reader.ReadCheckedPayload(header->lengthBytes, kPointBytes);
  if (!firstPayload) throw inc::FormatError();
  ThreadPoints points{ReadPoint(*firstPayload), ReadPoint(*firstPayload)};
  // Only the record right after the first point is peeked at; later records
  // are consumed before their type is tested.
  int type = reader.PeekRecordType();
  while (!EndsSequence(type)) {
    const auto next = reader.ReadRecordHeader();
    if (!next) throw inc::FormatError();
    type = next->type;
    if (next->lengthBytes == kPointBytes)
      points.last = ReadPoint(reader.ReadWholePayload(kPointBytes));
    else if (next->lengthBytes != 0)
      throw inc::FormatError();
  }
  return points;
}

void WriteThread(quorlan::AptStreamOut& out, int precision, inc::Bytes payload, const Vector3f& first,
                 const Vector3f& last) {
  const ThreadFields f = Decode(payload);
  const bool bit0 = (f.flags & 1) != 0;
  const bool bit1 = (f.flags & 2) != 0;
  quorlan::Statement s(precision);
  s << "THRDSQ/" << (bit0 != bit1 ? "LEFT" : "RIGHT") << (bit1 ? ",IN" : ",OUT");
  s << ",START," << quorlan::TrimmedFloat{first.x} << ',' << f.startCount;
  s << ",LENGTH," << quorlan::TrimmedFloat{std::fabs(last.x - first.x)};
  AppendDiameters(s, f, first, last);
  s << ",INCR," << quorlan::TrimmedFloat{f.increment1} << ',' << quorlan::TrimmedFloat{f.increment2};
  s << ",ATANGL," << quorlan::TrimmedFloat{f.infeedAngle};
  s << ",PULBAC," << quorlan::TrimmedFloat{f.pullBack1} << ',' << quorlan::TrimmedFloat{f.pullBack2};
  const double perUnit = f.threadsPerUnit;
  s << ",PITCH," << quorlan::TrimmedDouble{perUnit > 1e-8 ? 1.0 / perUnit : 0.0};
  s << ",REPEAT," << f.repeatCount;
  out.Write(s.str());
}
