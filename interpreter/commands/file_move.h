#pragma once
// FILERENAME and FILEMOVE: one operation, a copy and then the deletion of
// what was copied, so that it works across drives.
#include <string_view>

namespace interp {

// Copies as FILECOPY does; only when every copy is complete are the
// sources deleted, those files and no others (a pattern searched again
// would also find copies just made beside their sources), stopping at the
// first that cannot be deleted. True when the copies succeeded and at least
// one source was deleted. A move of two or more files onto one name would
// keep only the last of them, so it is refused with nothing touched.
bool moveFiles(std::string_view source, std::string_view destination);

}  // namespace interp
