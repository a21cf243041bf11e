/*
 * Looks up a requested .hlp name in a fixed table and builds the folder path where the caller then
 * seeks the entry's document.
 */
#include "tools/winhelp/help_files.h"

#include "dosfs/ascii_case.h"
#include "dosfs/dosfs.h"

namespace tools::winhelp {
namespace {

// The views point at string literals, so a copied entry stays valid for the whole run.
constexpr HelpFile kHelpFiles[] = {
    {"tavixhlp.hlp", "Tavix Help v2.4", "commands.md", Format::Markdown},
    {"brantis.hlp", "Brantis Visual Shell", "brantis.html", Format::Html},
    {"ravelle.hlp", "Ravelle Help", "ravelle.html", Format::Html},
    {"winhelp.hlp", "Using Help", "winhelp.html", Format::Html},
};

}  // namespace

std::optional<HelpFile> findHelpFile(std::string_view path) {
  const std::string_view name = dosfs::namePart(path);
  for (const HelpFile& file : kHelpFiles)
    if (dosfs::equalIgnoringCase(file.name, name)) return file;
  return std::nullopt;
}

// The ".." stays in the result: "/opt/kit/bin" gives "/opt/kit/bin/../share/tavix".
std::string documentPlace(const std::string& viewerDir) { return viewerDir + "/../share/tavix"; }

}  // namespace tools::winhelp
