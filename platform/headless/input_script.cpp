/*
 * Turns the text of an input script into the event queue, the list of windows open at the start
 * and the answer queues by kind. Each line is first cut into words, with a parallel flag telling
 * which were quoted, and is then matched by verb, word count and quoting. The first line that
 * cannot be read ends the parse, and whatever earlier lines added to the result stays there. Texts
 * are UTF-8 while a line is being cut and become Windows-1252 when stored, except host paths,
 * which stay as written.
 */
#include "platform/headless/input_script.h"

#include <cstdlib>
#include <string_view>

#include "base/cp1252.h"

namespace platform::headless {
namespace {

// Splits a line into words and quoted texts (escapes resolved), all UTF-8 as
// written; a "#" outside quotes starts a comment.
bool tokenize(std::string_view line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
  // The two vectors grow together: quoted[i] belongs to words[i]. The caller reuses them from line
  // to line, so the last line's words must go first.
  words.clear();
  quoted.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
    // Reached only where a new word would begin, so a "#" inside an unquoted word is part of it:
    // `a#b` is one word.
    if (c == '#') break;
    if (c != '"') {
      // An unquoted word runs to the next blank, with quotes and backslashes kept as they are.
      // charCode() counts on this to see a bare \xHH undecoded.
      size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      words.emplace_back(line.substr(i, j - i));
      quoted.push_back(false);
      i = j;
      continue;
    }
    std::string text;
    ++i;
    for (;;) {
      if (i >= line.size()) { error = "unterminated text"; return false; }
      char d = line[i++];
      if (d == '"') break;
      if (d != '\\') { text += d; continue; }
      if (i >= line.size()) { error = "unterminated text"; return false; }
      char e = line[i++];
      switch (e) {
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 'x': {
          // i stands just after the "x" here; both digits must still be on the line.
          if (i + 2 > line.size()) { error = "bad \\x escape"; return false; }
          char* end = nullptr;
          const std::string hex(line.substr(i, 2));
          long v = std::strtol(hex.c_str(), &end, 16);
          if (*end) { error = "bad \\x escape"; return false; }
          // \xHH names a Windows-1252 byte: keep it as UTF-8 until the whole text is converted.
          text += base::cp1252ToUtf8(std::string(1, static_cast<char>(v)));
          // Exactly two digits belong to the escape, so "\x414" is the character A followed by the
          // digit 4.
          i += 2;
          break;
        }
        default: error = std::string("unknown escape \\") + e; return false;
      }
    }
    words.push_back(std::move(text));
    quoted.push_back(true);
  }
  return true;
}

// The whole word must be a decimal number: "12a" is refused because the conversion stops at the
// "a". Negative values pass, so callers that need a range test it themselves.
bool number(const std::string& w, int64_t& v) {
  if (w.empty()) return false;
  char* end = nullptr;
  v = std::strtoll(w.c_str(), &end, 10);
  return *end == 0;
}

// `char C`, `char "C"` or `char \xHH`: one Windows-1252 byte.
bool charCode(const std::string& w, bool wasQuoted, int64_t& v) {
  // tokenize() resolves escapes only inside quotes, so the bare form is decoded here: \x41 gives
  // 65.
  if (!wasQuoted && w.size() == 4 && w[0] == '\\' && w[1] == 'x') {
    char* end = nullptr;
    v = std::strtol(w.c_str() + 2, &end, 16);
    return *end == 0;
  }
  // The length is tested after conversion, because one Windows-1252 character may take several
  // bytes in UTF-8.
  const std::string b = base::utf8ToCp1252(w);
  if (b.size() != 1) return false;
  // Without the unsigned step, a byte such as 0xE9 could come out as -23 instead of 233 where char
  // is signed.
  v = static_cast<unsigned char>(b[0]);
  return true;
}

}  // namespace

bool parseInputScript(const std::string& text, InputScript& out, std::string& error) {
  size_t pos = 0;
  int lineNo = 0;
  std::vector<std::string> w;  // the line's words, kept across lines
  std::vector<bool> q;
  // With "<=" a last line without a newline needs no special case. Text that ends in a newline
  // gets one more, empty pass, which the test for no words skips.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    const std::string_view line = std::string_view(text).substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    std::string why;
    auto bad = [&](const std::string& reason) {
      error = "input script line " + std::to_string(lineNo) + ": " + reason;
      return false;
    };
    if (!tokenize(line, w, q, why)) return bad(why);
    if (w.empty()) continue;
    InputEvent e{};
    e.line = lineNo;
    const std::string& verb = w[0];
    size_t n = w.size();
    if (verb == "answer") {
      if (n != 3) return bad("answer takes a kind and one answer");
      // In the order of AnswerKind, since k is used directly as the index into out.answers.
      static const char* kinds[] = {"messagebox", "fileget", "textbox", "listbox"};
      int k = -1;
      for (int i = 0; i < 4; ++i)
        if (w[1] == kinds[i]) k = i;
      if (k < 0) return bad("unknown answer kind '" + w[1] + "'");
      Answer a;
      a.line = lineNo;
      if (k == 0) {
        static const char* buttons[] = {"ok", "cancel", "yes", "no", "abort", "retry", "ignore"};
        bool known = false;
        for (const char* b : buttons) known |= w[2] == b;
        if (!known || q[2]) return bad("a message box answer is ok, cancel, yes, no, abort, retry or ignore");
        a.value = w[2];
      } else if (!q[2] && w[2] == "cancel") {
        // Bare cancel leaves the value empty, while a quoted "cancel" is an ordinary text and
        // takes the next branch.
        a.value.reset();
      } else if (q[2]) {
        // A file dialog's answer is a host path, used byte for byte; other texts are the script's.
        a.value = k == 1 ? w[2] : base::utf8ToCp1252(w[2]);
      } else {
        return bad("the answer is a quoted text or cancel");
      }
      out.answers[k].push_back(a);
      continue;
    }
    using K = InputEvent::Kind;
    // Each branch below tests the word count before it looks at w[1], w[2] or q[1], so a short
    // line is never read past its last word.
    auto want = [&](size_t count) { return n == count; };
    if (verb == "wait" && want(2) && number(w[1], e.a) && e.a >= 0) e.kind = K::Wait;
    else if (verb == "break" && want(1)) e.kind = K::Break;
    else if (verb == "close" && want(1)) e.kind = K::Close;
    else if (verb == "click" && want(3) && number(w[1], e.a) && number(w[2], e.b)) e.kind = K::Click;
    else if (verb == "key" && want(2) && number(w[1], e.a) && e.a >= 0 && e.a < 256) e.kind = K::Key;
    else if (verb == "key" && want(3) && w[1] == "alt" && number(w[2], e.a) && e.a >= 0 && e.a < 256) {
      e.kind = K::Key;
      e.b = 1;  // held with Alt
    }
    else if (verb == "char" && want(2) && charCode(w[1], q[1], e.a)) e.kind = K::Char;
    else if (verb == "command" && want(2) && number(w[1], e.a) && e.a >= 0 && e.a < 65536) e.kind = K::Command;
    else if (verb == "button" && want(2) && q[1]) { e.kind = K::Button; e.text = base::utf8ToCp1252(w[1]); }
    else if (verb == "menu" && want(2) && q[1]) { e.kind = K::Menu; e.text = base::utf8ToCp1252(w[1]); }
    else if (verb == "focus" && want(2) && (w[1] == "out" || w[1] == "in")) e.kind = w[1] == "out" ? K::FocusOut : K::FocusIn;
    else if (verb == "snapshot" && want(2)) { e.kind = K::Snapshot; e.text = w[1]; }
    else if (verb == "window" && want(3) && q[1] && w[2] == "open") {
      // Not an event: these windows go to a list of their own, so where the line stands among the
      // events makes no difference.
      out.openAtStart.push_back(base::utf8ToCp1252(w[1]));
      continue;
    } else if (verb == "window" && want(3) && q[1] && (w[2] == "appears" || w[2] == "goes" || w[2] == "activate")) {
      e.kind = w[2] == "appears" ? K::WindowAppears : w[2] == "goes" ? K::WindowGoes : K::WindowActivate;
      e.text = base::utf8ToCp1252(w[1]);
    } else {
      // Unknown verbs end here, and so do known ones with a wrong count, missing quotes or a
      // number out of range, such as `key 256`.
      return bad("cannot read '" + std::string(line) + "'");
    }
    out.events.push_back(std::move(e));
  }
  return true;
}

}  // namespace platform::headless
