#include "writers/motion/LinearMotion.h"

void WriteGoto(ConversionContext& context, const Vector3f& point, const Vector3f* axis, const Vector3f* surface,
               const ToolRecord* cutter, int moveKind) {
  (void)context;
  (void)point;
  (void)axis;
  (void)surface;
  (void)cutter;
  (void)moveKind;
}

const Vector3f* MoveAxis(ConversionContext& context) {
  return context.settings.toolAxisVectors ? &context.state.defaultToolAxis : nullptr;
}

void SwitchMultax(ConversionContext& context, bool on) {
  (void)context;
  (void)on;
}
