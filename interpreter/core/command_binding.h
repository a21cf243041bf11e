#pragma once
// How a command's row meets its handler. A handler is a plain function of
// typed values, `Msg cmdFileCopy(CommandContext&, Text, Text, uint16_t&)`;
// `handler<cmdFileCopy>()` makes the call that takes those values from the
// argument block, and the row's constructor checks, when the table is
// compiled, that the program reads exactly those kinds in that order. So a
// handler cannot read a colour where a number was parsed.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "interpreter/core/arguments.h"
#include "interpreter/core/command_context.h"
#include "interpreter/core/syntax.h"

namespace interp {

// The operation that delivers each argument type.
template <typename T>
struct OperandOf;
template <>
struct OperandOf<uint16_t> {
  static constexpr Op kOp = Op::Num;
  static uint16_t take(const Arg& a) { return a.number; }
};
template <>
struct OperandOf<Point> {
  static constexpr Op kOp = Op::Point;
  static Point take(const Arg& a) { return a.point; }
};
template <>
struct OperandOf<gdi::ColorRef> {
  static constexpr Op kOp = Op::Color;
  static gdi::ColorRef take(const Arg& a) { return a.color; }
};
template <>
struct OperandOf<Text> {
  static constexpr Op kOp = Op::Str;
  static Text take(const Arg& a) { return a.text; }
};
template <>
struct OperandOf<uint16_t&> {
  static constexpr Op kOp = Op::NumVar;
  static uint16_t& take(const Arg& a) { return *a.numeric; }
};
template <>
struct OperandOf<StringVar> {
  static constexpr Op kOp = Op::StrVar;
  static StringVar take(const Arg& a) { return a.string; }
};
template <>
struct OperandOf<Choice> {
  static constexpr Op kOp = Op::Keyword;
  static Choice take(const Arg& a) { return {a.number}; }
};
template <>
struct OperandOf<Primitive> {
  static constexpr Op kOp = Op::Preset;
  static Primitive take(const Arg& a) { return static_cast<Primitive>(a.number); }
};

// A library command's handler as the table calls it: its typed values are
// taken from the block.
using Invoke = Msg (*)(CommandContext&, const ArgBlock&);

// The commands the core runs itself, not a handler of the library.
enum class CoreCommand : uint8_t { None, Goto, Gosub, Return, FreeVar, FreeVarAll };

// A handler with the kinds of its values, in order.
struct HandlerBinding {
  Invoke invoke = nullptr;
  const Op* kinds = nullptr;
  size_t count = 0;
  CoreCommand core = CoreCommand::None;
};

namespace binding {

template <typename F>
struct Signature;
template <typename... P>
struct Signature<Msg (*)(CommandContext&, P...)> {
  static constexpr size_t kCount = sizeof...(P);
  static constexpr Op kKinds[kCount + 1] = {OperandOf<P>::kOp..., Op::Call};
  template <auto F, size_t... I>
  static Msg call(CommandContext& c, const ArgBlock& a, std::index_sequence<I...>) {
    return F(c, OperandOf<P>::take(a.arg[I])...);
  }
  template <auto F>
  static Msg invoke(CommandContext& c, const ArgBlock& a) {
    return call<F>(c, a, std::index_sequence_for<P...>());
  }
};

}  // namespace binding

template <auto F>
constexpr HandlerBinding handler() {
  using S = binding::Signature<decltype(F)>;
  return {&S::template invoke<F>, S::kKinds, S::kCount, CoreCommand::None};
}

// GOTO, GOSUB, RETURN, FREEVAR and FREEVARALL: run by the core, which
// reads their values itself.
constexpr HandlerBinding core(CoreCommand c) { return {nullptr, nullptr, 0, c}; }

// Whether the values a program reads are those the handler takes, kind for
// kind (the core's own commands check themselves).
constexpr bool bindsTo(const SyntaxProgram& program, const HandlerBinding& b) {
  if (b.core != CoreCommand::None) return true;
  size_t n = 0;
  for (const SyntaxOp* op = program.ops; op->op != Op::Call; ++op) {
    if (op->op == Op::Open || op->op == Op::Close || op->op == Op::Comma) continue;
    if (n >= b.count || b.kinds[n] != op->op) return false;
    ++n;
  }
  return n == b.count;
}

}  // namespace interp
