/*
 * Passes each move or fact on to two sinks within the same call, first to a_ and then to b_, so
 * both see the same events in the same order. It keeps nothing of what passes through, and a null
 * b_ is skipped each time.
 */
#pragma once
// One stream of moves and facts to two sinks, the second of which may be
// absent.

#include "tools/preview/model/Motion.h"

namespace quorlan::preview {

class ToolpathTee : public IToolpathSink {
 public:
  ToolpathTee(IToolpathSink& a, IToolpathSink* b) : a_(a), b_(b) {}

  void OnMove(const Move& move) override {
    a_.OnMove(move);
    if (b_ != nullptr) b_->OnMove(move);
  }
  void OnPassedOver(std::string_view word) override {
    a_.OnPassedOver(word);
    if (b_ != nullptr) b_->OnPassedOver(word);
  }
  void OnToolChange(int tool) override {
    a_.OnToolChange(tool);
    if (b_ != nullptr) b_->OnToolChange(tool);
  }
  void OnUnits(Units units) override {
    a_.OnUnits(units);
    if (b_ != nullptr) b_->OnUnits(units);
  }
  void OnPartName(std::string_view name) override {
    a_.OnPartName(name);
    if (b_ != nullptr) b_->OnPartName(name);
  }
  void OnSystem(std::string_view word, bool identity) override {
    a_.OnSystem(word, identity);
    if (b_ != nullptr) b_->OnSystem(word, identity);
  }
  void OnOperation(std::uint32_t index, std::string_view statement, std::uint64_t line) override {
    a_.OnOperation(index, statement, line);
    if (b_ != nullptr) b_->OnOperation(index, statement, line);
  }

 private:
  // Neither sink is owned: both must outlive the tee, and an exception from a_ keeps that event
  // from b_.
  IToolpathSink& a_;
  IToolpathSink* b_;
};

}  // namespace quorlan::preview
