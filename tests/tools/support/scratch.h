#pragma once
// A test's own folder and environment: files written and read as bytes, and
// environment changes undone when the test ends.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>

namespace kit_test {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& root() const { return root_; }
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }
  // Writes the bytes (making folders on the way); returns the host path.
  std::string write(const std::string& relative, const std::string& bytes, mode_t mode = 0644) const;
  std::string dir(const std::string& relative) const;

 private:
  std::string root_;
};

// The whole file; none when it cannot be read.
std::optional<std::string> readBytes(const std::string& path);

// The DOS form of a host path on the default C: drive (C: is /), in capitals:
// /tmp/a/b.ini gives C:\TMP\A\B.INI.
std::string dosFormUpper(const std::string& hostPath);

class EnvGuard {
 public:
  EnvGuard() = default;
  ~EnvGuard();
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  void set(const std::string& name, const std::string& value);
  void unset(const std::string& name);

 private:
  void remember(const std::string& name);
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace kit_test
