#include "packaging/maker/maker_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dosfs/dosfs.h"
#include "packaging/appended_script.h"
#include "packaging/build_constants.h"
#include "packaging/file_bytes.h"
#include "packaging/image_maker.h"
#include "packaging/maker/maker_texts.h"
#include "platform/platform.h"

namespace packaging::maker {
namespace {

constexpr size_t kSignatureLength = 41;  // the maker compares this much of the identity text

// Returns 0 so that a check can show its message and give up in one statement.
int fail(Boxes& window, const char* message, uint32_t style = platform::MB_OK) {
  window.messageBox(message, text::kCaption, style);
  return 0;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

namespace {

std::optional<std::string> hostPathOf(const std::string& name, NameSource source) {
  return source == NameSource::CommandLine ? dosfs::fs().givenToHost(name) : dosfs::fs().toHost(name);
}

}  // namespace

std::optional<std::string> findExistingFile(const std::string& name, NameSource source) {
  std::optional<std::string> host = hostPathOf(name, source);
  return host ? findExistingHostFile(*host) : std::nullopt;
}

std::optional<std::string> findExistingHostFile(const std::string& path) {
  if (!isRegularFile(path) || access(path.c_str(), R_OK) != 0) return std::nullopt;
  return path;
}

std::string whyNoFile(const std::string& name, NameSource source) {
  const std::optional<std::string> host = hostPathOf(name, source);
  return host ? whyNoHostFile(*host) : std::strerror(ENOENT);
}

std::string whyNoHostFile(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return "Not a regular file";
  if (access(path.c_str(), R_OK) != 0) return std::strerror(errno);
  return {};
}

int checkTavix(Boxes& window, MakerState& state, const std::string& resolvedPath) {
  const ReadOnlyFile file(resolvedPath);
  if (file.fd() < 0) return fail(window, text::kNotFound);
  state.achTavixFilename = resolvedPath;
  const auto signature = readAt(file.fd(), build::kIdentityOffset, kSignatureLength);
  if (!signature) return fail(window, text::kCannotSeekSignature);
  // A file that ends inside the signature gives a short read, not an error, and gets this message.
  if (!beginsWithIdentity(*signature, kSignatureLength)) return fail(window, text::kNotInterpreter);
  const auto reserved = readAt(file.fd(), build::kReservedWordOffset, 2);
  if (!reserved) return fail(window, text::kCannotSeekSignature);
  // The size is tested first, as a short read would leave the indexes out of range.
  if (reserved->size() != 2 || (*reserved)[0] || (*reserved)[1]) return fail(window, text::kNotInterpreter);
  // Nothing uses the file position afterwards; the seek only tests whether the size can be had.
  if (lseek(file.fd(), 0, SEEK_END) < 0) return fail(window, text::kNoFileSize, platform::MB_SYSTEMMODAL);
  return 1;
}

int checkScript(Boxes& window, MakerState& state, const std::string& resolvedPath) {
  const ReadOnlyFile file(resolvedPath);
  if (file.fd() < 0) return fail(window, text::kNotFound);
  // A program whose script its runtime would refuse is never made.
  struct stat st {};
  if (fstat(file.fd(), &st) == 0 && static_cast<uint64_t>(st.st_size) > kMaxScriptLength)
    return fail(window, kScriptTooLargeText);
  state.achScriptFilename = resolvedPath;
  return 1;
}

int checkFinalExe(Boxes& window, MakerState& state, const std::string& name, bool askBeforeOverwrite,
                  NameSource source) {
  const std::optional<std::string> host = hostPathOf(name, source);
  if (askBeforeOverwrite && host && isRegularFile(*host) && ReadOnlyFile(*host).fd() >= 0 &&
      window.messageBox(text::kOverwrite, text::kCaption, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
          platform::IDNO)
    return 0;
  state.achFinalFilename = name;
  state.finalHostPath = host.value_or(std::string());
  return 1;
}

int makeFinalExe(Boxes& window, const MakerState& state) {
  if (state.finalHostPath.empty()) return fail(window, text::kOutputNotCreated);
  switch (writeRuntimeImage(state.achTavixFilename, state.achScriptFilename, state.finalHostPath)) {
    case MakeFailure::None: return 1;
    case MakeFailure::OutputNotCreated: return fail(window, text::kOutputNotCreated);
    case MakeFailure::TemplateNotOpened: return fail(window, text::kTemplateNotOpened, platform::MB_SYSTEMMODAL);
    case MakeFailure::ScriptNotOpened: return fail(window, text::kScriptNotOpened, platform::MB_SYSTEMMODAL);
    case MakeFailure::WriteFailed: return fail(window, text::kWriteFailed);
    case MakeFailure::ScriptTooLarge: return fail(window, kScriptTooLargeText);
  }
  return 0;
}

}  // namespace packaging::maker
