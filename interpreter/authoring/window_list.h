#pragma once
// What the window spy shows of the desktop's top-level windows: each title
// as a script writes it, the active mark, the frame's corners as WINLOCATE
// takes them (PIXEL, and METRIC as the script's screen converts them), and
// the program that owns the window.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace authoring {

// A title as a script's literal (UTF-8 here, Windows-1252 in the script);
// one that no literal can hold (a double quote, a control byte) is shown
// with escapes and said so.
std::string titleLiteral(const std::string& cp1252);

// "x1,y1,x2,y2" of the frame in PIXEL and in METRIC coordinates.
std::string pixelCorners(const platform::TopLevelWindow& w);
std::string metricCorners(const platform::TopLevelWindow& w, const platform::ScreenCaps& caps);

// The program's name from its process id (the kernel's name for it), "" when
// it cannot be known.
std::string programName(uint32_t processId);

// The whole list, a header first and WINGETACTIVE's answer last.
std::string windowTable(const std::vector<platform::TopLevelWindow>& windows, const std::string& activeCaption,
                        const platform::ScreenCaps& caps);

// What changed between two looks, one line each ("+" came, "-" went, "~"
// changed, "*" became the active one), each after `when`.
std::string windowChanges(const std::vector<platform::TopLevelWindow>& before,
                          const std::vector<platform::TopLevelWindow>& after, const std::string& activeBefore,
                          const std::string& activeAfter, const platform::ScreenCaps& caps, const std::string& when);

}  // namespace authoring
