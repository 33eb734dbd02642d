#include "tools/incdump/LayoutFields.h"

#include <algorithm>
#include <array>
#include <vector>

#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"

namespace incdump {
namespace {

using Fields = std::vector<inc::AnyField>;

Fields Frame(const inc::FrameFields& f) { return {f.r0, f.r1, f.r2, f.t}; }

Fields Join(Fields a, const Fields& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// A point or vector as its three components, so that a payload cut short
/// still shows the ones it holds.
Fields Components(const Fields& fields) {
  Fields split;
  for (const inc::AnyField& f : fields) {
    if (f.kind != inc::FieldKind::Float3 && f.kind != inc::FieldKind::Double3) {
      split.push_back(f);
      continue;
    }
    const bool single = f.kind == inc::FieldKind::Float3;
    const std::size_t width = single ? 4 : 8;
    for (std::size_t i = 0; i < 3; ++i)
      split.push_back({f.name, f.offset + i * width, single ? inc::FieldKind::F32 : inc::FieldKind::F64, width});
  }
  return split;
}

/// Sorted by offset, without the fields that start inside an earlier one.
Fields Ordered(Fields fields) {
  fields = Components(fields);
  std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
  Fields kept;
  for (const inc::AnyField& f : fields)
    if (kept.empty() || f.offset >= kept.back().offset + kept.back().width) kept.push_back(f);
  return kept;
}

using inc::ArcLayout, inc::PointLayout, inc::PointNormalLayout, inc::PointAxisLayout, inc::PointAxisNormalLayout;

Fields Cycle() {
  using P = inc::CycleParametersLayout;
  return {P::cycleCode, P::dwell, P::feed, P::increment, P::orientAngle, P::retract, P::rapidTo};
}

Fields MillTool() {
  using M = inc::MillToolLayout;
  return {M::toolKind,    M::libraryNumber, M::description, M::material,   M::controlPoint,
          M::fluteCount,  M::cornerRadius,  M::radius,      M::reserved92, M::clearRadius,
          M::reserved108, M::tipAngle,      M::taperAngle,  M::height,     M::reserved140};
}

Fields Curve() {
  using H = inc::CurveHeaderLayout;
  return {H::curveCount1, H::curveCount2, H::curveValue1, H::curveValue2, H::curveFlags};
}

Fields ControlPoint() {
  const auto& v = inc::CurveControlPointLayout::pointValues;
  return {v[0], v[1], v[2], v[3], v[4]};
}

template <typename L>
Fields Stock() {
  return {L::kind, L::shape, L::firstCorner, L::secondCorner, L::radius, L::length, L::fileName};
}

std::array<Fields, 256> BuildTable() {
  namespace t = inc::type;
  std::array<Fields, 256> table;
  const auto set = [&table](std::initializer_list<std::uint8_t> types, const Fields& fields) {
    for (std::uint8_t type : types) table[type] = Ordered(fields);
  };
  set({t::RapidPoint, t::FeedPoint, t::PlungePoint, t::CutcomOffPoint, t::CutcomLeftPoint, t::CutcomRightPoint},
      {PointLayout::point});
  set({t::RapidPointNormal, t::FeedPointNormal, t::PlungePointNormal},
      {PointNormalLayout::point, PointNormalLayout::surface});
  set({t::RapidPointAxis, t::FeedPointAxis, t::PlungePointAxis, t::CutcomOffPointAxis, t::CutcomLeftPointAxis,
       t::CutcomRightPointAxis},
      {PointAxisLayout::point, PointAxisLayout::axis});
  set({t::RapidPointAxisNormal, t::FeedPointAxisNormal, t::PlungePointAxisNormal},
      {PointAxisNormalLayout::point, PointAxisNormalLayout::axis, PointAxisNormalLayout::surface});
  set({t::ArcCW, t::ArcCCW, t::PlungeArcCW, t::PlungeArcCCW},
      {ArcLayout::center, ArcLayout::arcAxis, ArcLayout::endPoint, ArcLayout::arcRadius});
  set({t::CyclePoint}, {inc::CyclePointLayout::point, inc::CyclePointLayout::feedTo});
  set({t::CyclePointAxis},
      {inc::CyclePointAxisLayout::point, inc::CyclePointAxisLayout::feedTo, inc::CyclePointAxisLayout::axis});
  set({t::CycleParameters}, Cycle());
  set({t::CycleParametersExtended}, Join(Cycle(), {inc::CycleParametersExtendedLayout::pullBack}));
  {
    using T = inc::ThreadCycleLayout;
    set({t::ThreadCycle}, {T::threadFlags, T::threadDepth, T::increment1, T::increment2, T::threadsPerUnit,
                           T::infeedAngle, T::repeatCount, T::startCount, T::pullBack1, T::pullBack2});
  }
  {
    using R = inc::RotaryAxisLayout;
    set({t::RotaryAxis}, {R::rotaryKind, R::rotaryPoint, R::rotaryDirection});
  }
  set({t::CuttingFeed, t::PlungeFeed}, {inc::FeedLayout::feed});
  set({t::HighFeed}, {inc::HighFeedLayout::feed});
  set({t::ToolDefinition, t::SimpleToolDefinition}, MillTool());
  {
    using M = inc::MillToolShortLayout;
    set({t::MillToolShort}, {M::cornerRadius, M::radius, M::reserved8, M::clearRadius, M::toolFlags});
  }
  {
    using L = inc::LatheToolLayout;
    set({t::LatheToolDefinition}, {L::toolKind, L::libraryNumber, L::description, L::material, L::formCode,
                                   L::controlPoint, L::orientation, L::reserved64, L::tipRadius, L::width, L::rearValue,
                                   L::frontValue, L::clearance, L::reserved152, L::reserved160, L::reserved168});
  }
  {
    using L = inc::LatheToolShortLayout;
    set({t::LatheToolShort}, {L::tipRadius, L::width, L::rearValue, L::frontValue, L::toolFlags, L::orientation,
                              L::reserved20, L::reserved22, L::reserved24, L::clearance, L::reserved30});
  }
  {
    using C = inc::ToolChangeLayout;
    set({t::ToolChange}, {C::reserved0,     C::unitsCode,       C::partNumber,           C::reserved52,
                          C::reserved56,    C::toolNumber,      C::compensationRegister, C::offsetNumber,
                          C::selectNumber,  C::turretPosition,  C::spindleSpeed,         C::surfaceSpeed,
                          C::perRevolution, C::coolantCode,     C::reserved96,           C::toolChangeFlags,
                          C::flip,          C::maxSpindleSpeed, C::secondLength,         C::length,
                          C::reserved128});
  }
  {
    using S = inc::ToolChangeShortLayout;
    set({t::ToolChangeShort}, {S::partNumber, S::reserved2, S::reserved4, S::toolNumber, S::compensationRegister,
                               S::offsetNumber, S::turretPosition, S::spindleSpeed, S::coolantCode, S::reserved18,
                               S::secondLength, S::length, S::reserved28, S::flagsWord, S::selectNumber});
  }
  set({t::Operation}, {inc::OperationLayout::operationType});
  set({t::SpindleSpeed}, {inc::SpindleSpeedLayout::spindleSpeed});
  {
    using D = inc::TurningCycleDataLayout;
    set({t::TurningCycleData},
        {D::depth1, D::depth2, D::turnFeed, D::retractPlane, D::rapidPlane, D::safeClearance, D::stock1, D::stock2,
         D::cutAngle, D::retractAngle, D::leadInAngle, D::leadInLength, D::leadOutAngle, D::leadOutLength,
         D::turnPlungeFeed, D::finishPasses, D::springPasses});
  }
  {
    using W = inc::WireSettingsLayout;
    set({t::WireSettings},
        {W::power1, W::power2, W::wireTaper, W::spark, W::wireOn, W::compensationValue, W::wireOperationValue});
  }
  set({t::WireFlood}, {inc::WireFloodLayout::floodLevel});
  set({t::Delay}, {inc::DelayLayout::delayValue, inc::DelayLayout::delayUnit});
  set({t::Thickness1, t::Thickness2, t::Thickness3}, {inc::ThicknessLayout::thickness});
  set({t::CoordinateSystem}, Frame(inc::CoordinateSystemLayout::frame));
  {
    using V = inc::ConstructionViewLayout;
    set({t::ConstructionView}, Join({V::viewName, V::viewNumber}, Frame(V::viewFrame)));
  }
  set({t::CurveHeader, t::MultiAxisCurveHeader}, Curve());
  set({t::CurveKnot}, {inc::CurveKnotLayout::knotValue});
  set({t::CurveControlPoint}, ControlPoint());
  {
    const auto& a = inc::CurveControlPointAxisLayout::axisValues;
    set({t::CurveControlPointAxis}, Join(ControlPoint(), {a[0], a[1], a[2]}));
  }
  set({t::StockSetup}, Stock<inc::StockSetupLayout>());
  set({t::StockSetupExtended}, Stock<inc::StockSetupExtendedLayout>());
  return table;
}

}  // namespace

std::span<const inc::AnyField> LayoutFields(std::uint8_t type) {
  static const std::array<Fields, 256> table = BuildTable();
  return table[type];
}

}  // namespace incdump
