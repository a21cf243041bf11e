/*
 * Manages one folder on disk per slot and hands out the files unpacked into it. The functions that
 * work on disk turn the model path into a host path first and give up when that comes out empty.
 * Those that prepare, prune or delete the folder also check what it is and who owns it before they
 * change anything. Nothing is kept between calls, so the folder itself is all they share.
 */
#include "iconeditor/zip/slot_temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "iconeditor/model/host_path.h"

namespace icon::zip {
namespace fs = std::filesystem;
namespace {

// The folder's host path without its final "/", which would make lstat
// follow a link.
std::string folderHost(const std::string& modelPath) {
  std::string host = HostPath(modelPath);
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  return host;
}

// lstat looks at the entry itself, so a link fails the folder test even when it leads to a folder
// of the user's.
bool ownFolder(const std::string& host) {
  struct stat st {};
  return ::lstat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

bool endsWithIgnoringCase(std::string_view name, std::string_view tail) {
  return name.size() >= tail.size() && LowerAscii(name.substr(name.size() - tail.size())) == LowerAscii(tail);
}

// is_regular_file follows links and would accept a link to a file, hence the second test.
bool plainFile(const fs::directory_entry& e) {
  std::error_code ec;
  return e.is_regular_file(ec) && !e.is_symlink(ec);
}

}  // namespace

std::string SlotTempDir(std::string_view temporaryDirectory, int slot) {
  return std::string(temporaryDirectory) + "rvtemp" + std::to_string(slot + 1) + "/";
}

bool PrepareSlotTempDir(const std::string& modelPath) {
  std::string host = folderHost(modelPath);
  if (host.empty()) return false;
  if (::mkdir(host.c_str(), 0700) != 0 && errno != EEXIST) return false;
  // An existing entry of any type gets past mkdir, so this check decides. It must precede chmod,
  // which follows links.
  if (!ownFolder(host) || ::chmod(host.c_str(), 0700) != 0) return false;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(host, ec)) {
    // Real subfolders stay. is_directory follows links, so a link to a folder needs its own test
    // to be removed.
    if (!e.is_directory(ec) || e.is_symlink(ec)) fs::remove(e.path(), ec);
  }
  return !ec;
}

void RemoveSlotTempDir(const std::string& modelPath) {
  std::string host = folderHost(modelPath);
  if (host.empty() || !ownFolder(host)) return;
  std::error_code ec;
  fs::remove_all(host, ec);
}

void KeepOnlyPlainFiles(const std::string& modelPath) {
  std::string host = folderHost(modelPath);
  if (host.empty() || !ownFolder(host)) return;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(host, ec)) {
    // remove_all takes a whole subfolder but deletes a link itself, not what it leads to.
    if (!plainFile(e)) fs::remove_all(e.path(), ec);
  }
}

std::vector<std::string> PlainFilesEndingIn(const std::string& modelPath, std::string_view extension) {
  std::vector<std::string> out;
  std::string host = folderHost(modelPath);
  std::error_code ec;
  if (host.empty()) return out;
  for (const auto& e : fs::directory_iterator(host, ec)) {
    if (plainFile(e) && endsWithIgnoringCase(e.path().filename().string(), extension)) out.push_back(e.path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string ClaimFileNamed(const std::string& modelPath, std::string_view name) {
  std::string host = folderHost(modelPath);
  std::string wanted = HostName(name);
  std::error_code ec;
  if (host.empty()) return {};
  for (const auto& e : fs::directory_iterator(host, ec)) {
    std::string found = e.path().filename().string();
    if (!plainFile(e) || LowerAscii(found) != LowerAscii(wanted)) continue;
    fs::path target = fs::path(host) / wanted;
    if (found != wanted) fs::rename(e.path(), target, ec);
    return ec ? std::string() : target.string();
  }
  return {};
}

}  // namespace icon::zip
