#pragma once
// The headless input script: one event per line, "#" comments, texts in
// double quotes with the transcript's escapes. Answers to boxes and dialogs
// are kept apart, one queue per kind, taken in order as the boxes open.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

struct InputEvent {
  enum class Kind {
    Wait, Break, Close, Click, Key, Char, Command, Button, Menu, FocusOut, FocusIn, Snapshot,
    WindowAppears, WindowGoes, WindowActivate
  };
  Kind kind;
  int line = 0;        // in the input script, for messages
  int64_t a = 0, b = 0;  // wait ms; click x, y; key vk and 1 with Alt; char code; command id
  std::string text;    // Windows-1252 captions and item texts; a snapshot's host path
};

struct Answer {
  // none: cancel; messagebox: the button's name; fileget: a host path (UTF-8
  // as written); the others: Windows-1252.
  std::optional<std::string> value;
  int line = 0;
};

enum class AnswerKind { MessageBox, FileGet, TextBox, ListBox, Count };

struct InputScript {
  std::deque<InputEvent> events;
  // Other programs' windows already open when the script starts ("window
  // "caption" open"), bottom first.
  std::vector<std::string> openAtStart;
  std::deque<Answer> answers[static_cast<int>(AnswerKind::Count)];

  std::deque<Answer>& queue(AnswerKind k) { return answers[static_cast<int>(k)]; }
};

// Parses the whole text; false with a message naming the line on bad input.
bool parseInputScript(const std::string& text, InputScript& out, std::string& error);

}  // namespace platform::headless
