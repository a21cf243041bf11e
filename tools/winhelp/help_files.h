#pragma once
// The help files the kit knows: each .hlp name programs ask for, the title
// its window carries (scripts find the window by it) and the document that
// holds its text. This table is the only place that pairs them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Where a document is looked for, in order: beside the help file asked for
// (a shell's installation directory), then in the kit's shared folder next
// to the viewer (../share/tavix from its bin/).
std::vector<std::string> documentPlaces(const std::string& helpFileDir, const std::string& viewerDir);

}  // namespace tools::winhelp
