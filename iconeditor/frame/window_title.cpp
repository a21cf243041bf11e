/*
 * Builds the caption of an icon window and its line in the window list by picking one text
 * template and filling it in. The checks run from the special cases to the general one and the
 * first match returns, so their order decides the wording.
 */
#include "iconeditor/frame/window_title.h"

#include "iconeditor/frame/string_table.h"
#include "iconeditor/model/messages.h"

namespace icon::frame {
namespace {

// Compared with directory plus name alone: 10 + 5 characters stay whole, 10 + 6 are elided.
constexpr size_t kElideFrom = 16;

}  // namespace

std::string WindowTitle(WindowKind kind, std::string_view directory, std::string_view name) {
  std::string_view app = LoadText(TextAppName, 0);
  bool edit = kind == WindowKind::Edit;
  if (directory.empty()) return text::FillIn(LoadText(edit ? TextTitleUntitled : TextTitleEmpty, 1), {app});
  if (name.starts_with(TextOf(TextScratchPrefix))) {
    return edit ? text::FillIn(LoadText(TextTitleName, 1), {app, name})
                : text::FillIn(LoadText(TextTitleScratch, 1), {app});
  }
  if (directory.size() + name.size() >= kElideFrom) {
    if (!name.starts_with('*')) return text::FillIn(LoadText(TextTitleElided, 1), {app, name});
    // A pattern keeps the last directory, so the user sees where it looks.
    size_t from = directory.size() >= 2 ? directory.rfind('/', directory.size() - 2) : std::string_view::npos;
    // The search starts at size - 2 to skip a final slash: "/home/user/icons/" gives "/icons/".
    // With no earlier slash the whole directory stays.
    std::string_view tail = from == std::string_view::npos ? directory : directory.substr(from);
    return text::FillIn(LoadText(TextTitleElidedPattern, 1), {app, tail, name});
  }
  return text::FillIn(LoadText(TextTitleFull, 1), {app, directory, name});
}

std::string WindowListText(int slot, std::string_view directory, std::string_view name) {
  std::string number = std::to_string(slot + 1);
  // The list compares the first eight characters of the scratch prefix.
  if (name.starts_with(TextOf(TextScratchPrefix).substr(0, 8)))
    return text::FillIn(LoadText(TextListScratch, 2), {number});
  // Tested after the scratch prefix, so a scratch name without a directory is still listed as
  // scratch.
  if (directory.empty() || name.empty()) return text::FillIn(LoadText(TextListEmpty, 2), {number});
  return text::FillIn(LoadText(TextListEntry, 2), {number, directory, name});
}

}  // namespace icon::frame
