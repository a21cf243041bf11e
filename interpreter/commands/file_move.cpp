/*
 * Carries one plan from planCopies through the copying to the deletion, so both work on the same
 * list of files.
 */
#include "interpreter/commands/file_move.h"

#include <set>

#include "interpreter/commands/file_copy.h"
#include "interpreter/commands/file_delete.h"

namespace interp {
namespace {

bool twoOntoOne(const std::vector<CopyStep>& steps) {
  std::set<std::string> targets;
  for (const CopyStep& step : steps) {
    if (!targets.insert(step.destinationHost).second) return true;
  }
  return false;
}

}  // namespace

bool moveFiles(std::string_view source, std::string_view destination) {
  std::optional<std::vector<CopyStep>> steps = planCopies(source, destination);
  // The order matters: the target check precedes the first write, and a failed copy returns before
  // any source is deleted.
  if (!steps || twoOntoOne(*steps) || !runCopies(*steps)) return false;
  std::vector<std::string> copied;
  for (const CopyStep& step : *steps) copied.push_back(step.sourceHost);
  return deleteInOrder(copied);
}

}  // namespace interp
