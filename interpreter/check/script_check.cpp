#include "interpreter/check/script_check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "interpreter/core/command_table.h"
#include "interpreter/core/failure_text.h"
#include "interpreter/core/labels.h"
#include "interpreter/core/reader.h"
#include "interpreter/core/record.h"
#include "interpreter/core/script_buffer.h"
#include "interpreter/core/variables.h"

namespace interp::check {
namespace {

using Kind = RecordKind;
using Severity = Finding::Severity;

constexpr size_t kMaxScript = 65533;

// The name standing at p, in capitals.
std::string nameAt(const ScriptBuffer& b, Pos p) {
  std::string name;
  for (const uint8_t* c = b.bytes() + p; isNameChar(*c); ++c) name += static_cast<char>(foldCase(*c));
  return name;
}

// --- the script's statements and where each goes on ---

struct Node {
  Record record;
  bool reached = false;  // from the script's start, a jump or an input
  Pos failedAt = 0;      // where its reading failed, if it did
  std::vector<Pos> next;
};

class Analysis {
 public:
  explicit Analysis(std::string_view script) {
    buffer_.assign(script);
    lines_ = buffer_.lineStarts();
  }

  std::vector<Finding> run();

 private:
  void add(Severity s, Pos at, Pos statement, std::string text);
  void readFrom(Pos root, bool reached);
  bool read(Pos at, Node& n);
  std::vector<Pos> successors(const Record& r) const;
  void notReached();
  void unsetTexts();
  void unmatchedReturns();
  void waitsForNothing();
  // Positions of the buffer to lines and columns.
  void locate(Finding& f, Pos at, Pos statement) const;

  ScriptBuffer buffer_;
  std::vector<Pos> lines_;  // where each line starts
  Labels labels_;
  std::deque<Variables> vars_;  // a fresh table where one is full: each limit is said once
  std::map<Pos, Node> nodes_;
  std::vector<Finding> findings_;
  std::set<Msg> fullTables_;
};

void Analysis::locate(Finding& f, Pos at, Pos statement) const {
  f.line = lineOf(lines_, at);
  f.column = at - lines_[f.line - 1] + 1;
  f.statementLine = lineOf(lines_, statement);
  f.at = at;
  f.statement = statement;
}

void Analysis::add(Severity s, Pos at, Pos statement, std::string text) {
  // A statement read again on another way there fails again: said once.
  for (const Finding& f : findings_)
    if (f.at == at && f.text == text) return;
  Finding f;
  f.severity = s;
  f.text = std::move(text);
  locate(f, at, statement);
  findings_.push_back(std::move(f));
}

bool Analysis::read(Pos at, Node& n) {
  Record& r = n.record;
  for (;;) {
    Failure failed;
    if (Reader(buffer_, labels_, vars_.back(), failed).statement(at, r)) return true;
    const bool full = failed.text == Msg::TooManyNumericVariables || failed.text == Msg::TooManyStringVariables;
    if (!full) {
      add(Severity::Error, failed.at, r.start, failureText(buffer_, failed));
      n.failedAt = failed.at;
      return false;
    }
    // More names than the table holds: said once, then read on with a
    // table of its own, so that later statements still get read.
    if (fullTables_.insert(failed.text).second)
      add(Severity::Error, failed.at, r.start,
          std::string(messageText(failed.text)) + ": the script names more than 500");
    vars_.emplace_back();
  }
}

std::vector<Pos> Analysis::successors(const Record& r) const {
  std::vector<Pos> out;
  const auto labelOf = [](const ListEntry& e, size_t i) { return e.operands[i].label; };
  switch (r.kind) {
    case Kind::Stale:
    case Kind::EndOfText:
    case Kind::End:
    case Kind::Return:  // it goes back to each GOSUB's next statement, which the GOSUB names
      break;
    case Kind::Label:
    case Kind::SetCopy:
    case Kind::SetAdd:
    case Kind::SetSubtract:
    case Kind::SetMultiply:
    case Kind::SetDivide:
    case Kind::SetText:
    case Kind::FreeVar:
    case Kind::FreeVarAll:
    case Kind::Command:
    case Kind::Goto:
      out.push_back(r.next);
      break;
    case Kind::IfEqual:
    case Kind::IfGreater:
    case Kind::IfGreaterEqual:
    case Kind::IfLess:
    case Kind::IfLessEqual:
    case Kind::IfNotEqual:
    case Kind::IfText:
    case Kind::Gosub:
      out.push_back(r.next);
      out.push_back(r.other);
      break;
    case Kind::WaitInput:  // an untimed wait goes on only through an input
      if (!r.operands.empty()) out.push_back(r.next);
      break;
    case Kind::SetMouse:
    case Kind::SetKeyboard:
    case Kind::Button:
    case Kind::SetMenu:
      if (r.kind != Kind::Button || !r.after) out.push_back(r.next);
      for (const ListEntry& e : r.entries) {
        if (r.kind == Kind::SetMouse) out.push_back(labelOf(e, 2));
        else if (r.kind == Kind::SetKeyboard) out.push_back(labelOf(e, 1));
        else if (r.kind == Kind::Button) out.push_back(labelOf(e, 3));
        else if (!e.ignore) out.push_back(labelOf(e, 1));
      }
      break;
  }
  return out;
}

void Analysis::readFrom(Pos root, bool reached) {
  std::vector<Pos> work{root};
  while (!work.empty()) {
    const Pos p = work.back();
    work.pop_back();
    if (nodes_.count(p)) continue;
    Node& n = nodes_[p];
    n.reached = reached;
    if (!read(p, n)) {
      n.record.kind = Kind::Stale;  // it fails there: nothing after it runs
      continue;
    }
    if (n.record.kind == Kind::Button && n.record.after)
      add(Severity::Error, n.record.after.at, n.record.start, failureText(buffer_, n.record.after));
    n.next = successors(n.record);
    for (Pos q : n.next) work.push_back(q);
  }
}

// Lines with statements that nothing reaches: read too (their errors are
// errors), and said once for each stretch.
void Analysis::notReached() {
  std::vector<std::pair<Pos, Pos>> covered;  // [where met, past its text)
  const auto refresh = [&] {
    covered.clear();
    for (const auto& [at, n] : nodes_) covered.emplace_back(at, std::max({n.record.end, n.failedAt + 1, at + 1}));
  };
  refresh();
  const uint8_t* b = buffer_.bytes();
  for (Pos p = 1; p < buffer_.endOfText(); ++p) {
    if (!isLineEnd(b[p - 1])) continue;  // a line starts here
    const bool inside = std::any_of(covered.begin(), covered.end(),
                                    [&](const auto& c) { return c.first <= p && p < c.second; });
    if (inside) continue;
    Failure failed;
    Scanner s(buffer_, failed);
    Pos q = p;
    if (!s.skipBlanks(q) || b[q] == kEOT) continue;
    if (nodes_.count(p)) continue;
    readFrom(p, false);
    const Node& n = nodes_[p];
    if (n.record.kind != Kind::Stale && n.record.kind != Kind::Label)
      add(Severity::Warning, n.record.start, n.record.start,
          "statement not reached: no way from the script's start, a jump or an input leads here");
    refresh();
  }
}

// A string variable read where no statement before it, on any way there,
// has set it (it is read empty).
void Analysis::unsetTexts() {
  std::unordered_map<const StringVariable*, size_t> index;
  const auto id = [&](const StringVariable* v) { return index.emplace(v, index.size()).first->second; };
  struct Uses {
    std::vector<std::pair<size_t, Pos>> reads;  // variable, where
    std::vector<size_t> sets;
  };
  std::map<Pos, Uses> uses;
  const auto readText = [&](Uses& u, const TextSource& t) {
    if (!t.literal && t.variable) u.reads.emplace_back(id(t.variable), t.pos);
  };
  for (const auto& [p, n] : nodes_) {
    if (!n.reached || n.record.kind == Kind::Stale) continue;
    Uses& u = uses[p];
    const Record& r = n.record;
    if (r.kind == Kind::SetText) {
      readText(u, r.textA);
      if (r.concatenates) readText(u, r.textB);
      u.sets.push_back(id(r.text));
    } else if (r.kind == Kind::IfText) {
      readText(u, r.textA);
      readText(u, r.textB);
    }
    for (const Operand& o : r.operands) {
      if (o.op == Op::Str) readText(u, o.text);
      if (o.op == Op::StrVar && r.kind != Kind::FreeVar) u.sets.push_back(id(o.string));
    }
    for (const ListEntry& e : r.entries)
      for (const Operand& o : e.operands)
        if (o.op == Op::Str) readText(u, o.text);
  }
  // What may be set before each statement, to a fixed point.
  const size_t words = (index.size() + 63) / 64;
  std::map<Pos, std::vector<uint64_t>> before;
  std::vector<Pos> work;
  for (const auto& [p, n] : nodes_)
    if (n.reached) before[p].assign(words, 0), work.push_back(p);
  // Each RETURN goes back after every GOSUB; an input's jump comes from a
  // wait, with what was set before it.
  std::vector<Pos> returnPoints, inputLabels;
  for (const auto& [p, n] : nodes_) {
    if (!n.reached) continue;
    if (n.record.kind == Kind::Gosub) returnPoints.push_back(n.record.other);
    if (!n.record.entries.empty())
      for (Pos q : n.next)
        if (q != n.record.next) inputLabels.push_back(q);
  }
  while (!work.empty()) {
    const Pos p = work.back();
    work.pop_back();
    const Node& n = nodes_[p];
    std::vector<uint64_t> after = before[p];
    for (size_t v : uses[p].sets) after[v / 64] |= uint64_t{1} << (v % 64);
    std::vector<Pos> next = n.next;
    if (n.record.kind == Kind::Return) next = returnPoints;
    if (n.record.kind == Kind::WaitInput) next.insert(next.end(), inputLabels.begin(), inputLabels.end());
    for (Pos q : next) {
      auto it = before.find(q);
      if (it == before.end()) continue;
      bool grew = false;
      for (size_t w = 0; w < words; ++w) {
        const uint64_t merged = it->second[w] | after[w];
        grew |= merged != it->second[w];
        it->second[w] = merged;
      }
      if (grew) work.push_back(q);
    }
  }
  std::set<size_t> said;
  for (const auto& [p, u] : uses)
    for (const auto& [v, at] : u.reads)
      if (!((before[p][v / 64] >> (v % 64)) & 1) && said.insert(v).second)
        add(Severity::Warning, at, nodes_[p].record.start,
            nameAt(buffer_, at) + "$ is read before any statement sets it: it is empty here");
}

// RETURN where no GOSUB leads: it fails with "RETURN without GOSUB".
void Analysis::unmatchedReturns() {
  std::set<Pos> inSubroutine;
  std::vector<Pos> work;
  for (const auto& [p, n] : nodes_)
    if (n.reached && n.record.kind == Kind::Gosub) work.push_back(n.record.next);
  while (!work.empty()) {
    const Pos p = work.back();
    work.pop_back();
    if (!inSubroutine.insert(p).second) continue;
    auto it = nodes_.find(p);
    if (it == nodes_.end() || it->second.record.kind == Kind::Return) continue;
    for (Pos q : it->second.next) work.push_back(q);
  }
  for (const auto& [p, n] : nodes_)
    if (n.reached && n.record.kind == Kind::Return && !inSubroutine.count(p))
      add(Severity::Warning, n.record.start, n.record.start,
          "RETURN that no GOSUB leads to: it stops the script with \"RETURN without GOSUB\"");
}

// An untimed WAITINPUT with no input that can end it.
void Analysis::waitsForNothing() {
  const bool lists = std::any_of(nodes_.begin(), nodes_.end(), [](const auto& e) {
    const Record& r = e.second.record;
    return e.second.reached && !r.entries.empty() &&
           (r.kind == Kind::SetMouse || r.kind == Kind::SetKeyboard || r.kind == Kind::Button ||
            r.kind == Kind::SetMenu);
  });
  if (lists) return;
  for (const auto& [p, n] : nodes_)
    if (n.reached && n.record.kind == Kind::WaitInput && n.record.operands.empty())
      add(Severity::Warning, n.record.start, n.record.start,
          "WAITINPUT() with no event list set: only closing the window ends this wait");
}

std::vector<Finding> Analysis::run() {
  vars_.emplace_back();
  Failure failed;
  Scanner s(buffer_, failed);
  if (!labels_.collect(s)) {  // start-up stops here: nothing runs
    add(Severity::Error, failed.at, failed.at, failureText(buffer_, failed));
    return std::move(findings_);
  }
  readFrom(0, true);
  unsetTexts();
  unmatchedReturns();
  waitsForNothing();
  notReached();
  std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  return std::move(findings_);
}

}  // namespace

std::vector<Finding> checkScript(std::string_view script) {
  if (script.size() > kMaxScript) {
    Finding f;
    f.text = messageText(Msg::ScriptTooLarge);
    return {f};
  }
  return Analysis(script).run();
}

std::string findingLine(std::string_view file, const Finding& f) {
  std::string line = std::string(file) + ":" + std::to_string(f.line) + ":" + std::to_string(f.column) + ": " +
                     (f.severity == Severity::Error ? "error" : "warning") + ": " + f.text;
  if (f.statementLine != f.line) line += " (in the statement that begins on line " + std::to_string(f.statementLine) + ")";
  return line;
}

}  // namespace interp::check
