/*
 * Turns the events of a running script into text lines on an open stream. started has to come
 * first: it keeps a pointer to the script, which must outlive the tracing, and the other events do
 * nothing without it. Statements, jumps, results and inputs go through write, which counts them
 * against the bound, while failed prints directly. TraceOutput picks the stream, owns the file it
 * opens and holds the writer.
 */
#include "interpreter/trace/trace_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/cp1252.h"
#include "interpreter/core/failure.h"
#include "interpreter/core/record.h"
#include "interpreter/core/scanner.h"
#include "interpreter/core/script_buffer.h"

namespace interp {
namespace {

constexpr size_t kMaxText = 80;  // a statement's or a value's text is cut there

// The jumps a record can make: where it goes on is not simply after it.
bool jumps(RecordKind k) { return k == RecordKind::Goto || k == RecordKind::Gosub || k == RecordKind::Return; }

}  // namespace

void TraceWriter::started(const ScriptBuffer& script, const std::string& name) {
  script_ = &script;
  file_ = base::cp1252ToUtf8(name.empty() ? "script" : name);
  lineStarts_ = script.lineStarts();
}

bool TraceWriter::write(const std::string& line) {
  if (full_) return false;
  // The notice takes the place of the line that reaches the bound: with a bound of 3, two lines go
  // out and the third call prints the notice.
  if (++lines_ >= maxLines_) {
    full_ = true;
    std::fprintf(out_, "%s: trace: %zu lines written; the rest of the run is not traced\n", file_.c_str(), maxLines_);
    std::fflush(out_);
    return false;
  }
  std::fprintf(out_, "%s\n", base::cp1252ToUtf8(line).c_str());
  return true;
}

size_t TraceWriter::lineOf(Pos p) const { return interp::lineOf(lineStarts_, p); }

std::string TraceWriter::textOf(Pos from, Pos to) const {
  const uint8_t* b = script_->bytes();
  std::string text;
  Pos p = from;
  // A zero byte is shown as a quote; left in, it would end the printed line early at c_str().
  for (; p < to && !isLineEnd(b[p]) && text.size() < kMaxText; ++p) text += b[p] ? static_cast<char>(b[p]) : '"';
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '|')) text.pop_back();
  // Trimming leaves p where the scan stopped, so the dots mark a cut at kMaxText, not a line end.
  if (p < to && !isLineEnd(b[p])) text += " ...";
  return text;
}

std::string TraceWriter::labelAt(Pos p) const {
  const uint8_t* b = script_->bytes();
  std::string name;
  if (p > 0 && isLineEnd(b[p - 1]))
    for (Pos q = p; isNameChar(b[q]); ++q) name += static_cast<char>(b[q]);
  const bool label = !name.empty() && b[p + name.size()] == ':';
  return (label ? name + " (line " : "line ") + std::to_string(lineOf(p)) + (label ? ")" : "");
}

std::string TraceWriter::valueOf(const Operand& o) const {
  std::string name;
  for (const uint8_t* c = script_->bytes() + o.at; isNameChar(*c); ++c) name += static_cast<char>(*c);
  if (o.op == Op::NumVar) return name + " = " + std::to_string(*o.numeric);
  std::string text(o.string->text(), std::min<size_t>(o.string->length(), kMaxText));
  for (char& c : text)
    if (static_cast<uint8_t>(c) < 32) c = ' ';
  // Tests the full length, so 80 characters show whole and 81 get the dots.
  return name + "$ = \"" + text + (o.string->length() > kMaxText ? "...\"" : "\"");
}

bool TraceWriter::statement(const Record& r) {
  if (!script_) return false;
  return write(file_ + ":" + std::to_string(lineOf(r.start)) + ": " + textOf(r.start, std::max(r.end, r.start + 1)));
}

void TraceWriter::ran(const Record& r, Pos next) {
  if (full_ || !script_) return;
  // Relies on the IF kinds standing together in RecordKind, from IfEqual to IfText.
  const bool isIf = r.kind >= RecordKind::IfEqual && r.kind <= RecordKind::IfText;
  if (isIf && next == r.other) write("  false: the rest of the line is passed over");
  else if (jumps(r.kind) && next != r.end) write("  -> " + labelAt(next));
  // String operands that are not live are left out below, as valueOf reads their text.
  if (r.kind != RecordKind::Command) return;
  std::string results;
  for (const Operand& o : r.operands)
    if ((o.op == Op::NumVar || o.op == Op::StrVar) && (o.op == Op::NumVar || o.string->live()))
      results += (results.empty() ? "  " : ", ") + valueOf(o);
  if (!results.empty()) write(results);
}

void TraceWriter::input(const std::string& what, Pos list, size_t index, Pos label) {
  if (full_ || !script_) return;
  write(file_ + ":" + std::to_string(lineOf(list)) + ": input " + what + ": entry " + std::to_string(index + 1) +
        " -> " + labelAt(label));
}

void TraceWriter::failed(const Failure& f, bool) {
  if (!script_) return;
  // The end is said even past the bound.
  std::fprintf(out_, "%s:%zu: error: %s\n", file_.c_str(), lineOf(f.at), messageText(f.text));
  std::fflush(out_);
}

TraceOutput::~TraceOutput() {
  // file_ stays null when tracing to standard error, which is therefore not closed here.
  if (file_) std::fclose(file_);
}

bool TraceOutput::open(const std::string& file) {
  std::FILE* out = stderr;
  if (!file.empty() && !(out = file_ = std::fopen(file.c_str(), "w"))) {
    std::fprintf(stderr, "tavix: cannot write the trace %s: %s\n", file.c_str(), std::strerror(errno));
    return false;
  }
  writer_.emplace(out);
  return true;
}

}  // namespace interp
