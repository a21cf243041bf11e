#pragma once
// Deleting files as DOS did: never a directory, never a read-only file.
#include <string>
#include <string_view>
#include <vector>

namespace interp {

// One host file; false when it is read-only, a directory or cannot be removed.
bool deleteHostFile(const std::string& hostPath);

// Deletes in order, stopping at the first file that cannot be deleted;
// true when at least one was.
bool deleteInOrder(const std::vector<std::string>& hostPaths);

// FILEDELETE: one name, or every plain file a wildcard name (or a directory
// name ending with a separator) matches, with deleteInOrder's rule.
bool deleteFiles(std::string_view written);

}  // namespace interp
