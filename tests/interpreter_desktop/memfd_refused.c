// Preloaded into tavix to stand for a kernel that refuses executable memfds.
#include <errno.h>

int memfd_create(const char* name, unsigned int flags) {
  (void)name;
  (void)flags;
  errno = EPERM;
  return -1;
}
