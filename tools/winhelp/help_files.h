#pragma once
// The help files the kit knows: each .hlp name programs ask for, the title
// its window carries (scripts find the window by it) and the document that
// holds its text. This table is the only place that pairs them.
#include <optional>
#include <string>
#include <string_view>

namespace tools::winhelp {

enum class Format { Html, Markdown };

struct HelpFile {
  std::string_view name;      // the .hlp file's name, matched without regard to case
  std::string_view title;
  std::string_view document;  // a file name, looked for in the places below
  Format format;
};

// The entry for a help file's path or name ("C:\KIT\BRANTIS.HLP"); none for
// a help file the kit does not have.
std::optional<HelpFile> findHelpFile(std::string_view path);

// Where the documents are: the kit's shared folder next to the viewer
// (../share/tavix from its bin/). Only the kit's own documents are shown,
// never one from the folder of the .hlp file asked for: anyone may leave a
// page there, and a page built to be slow to lay out would hang the viewer.
std::string documentPlace(const std::string& viewerDir);

}  // namespace tools::winhelp
