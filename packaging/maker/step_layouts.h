#pragma once
// The three step dialogs (11, 22, 33) as their resources lay them out, in
// dialog units of their Arial 9-point font, and what else tells them apart.
#include <cstdint>
#include <span>

#include "platform/control_template.h"

namespace packaging::maker {

enum : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdFileList = 200,
  kIdCurrentDir = 201,
  kIdDirList = 202,
  kIdName = 203,
  kIdHelp = 1001,
  kIdNone = platform::kNoControlId,
};

struct StepLayout {
  int number;  // 11, 22, 33
  int width, height;
  std::span<const platform::ControlTemplate> controls;
  const char* initialPattern;
  uint32_t cancelButtons;  // MB_YESNO or MB_OKCANCEL
  int endingAnswer;        // the Cancel question's answer that ends the program
  const char* helpCaption;
  const char* helpText;
};

// Where every step dialog stands in the main window's client area.
inline constexpr int kStepX = 33, kStepY = 28;

const StepLayout& stepLayout(int number);  // 11, 22 or 33

}  // namespace packaging::maker
