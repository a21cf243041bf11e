#include "packaging/image_maker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/replacement_file.h"
#include "packaging/appended_script.h"
#include "packaging/build_constants.h"
#include "packaging/file_bytes.h"

namespace packaging {
namespace {

MakeFailure appendScript(base::ReplacementFile& out, int script) {
  uint8_t buffer[64 * 1024];
  uint64_t at = build::kScriptOffset;
  for (;;) {
    const ssize_t n = read(script, buffer, sizeof buffer);
    if (n == 0) return MakeFailure::None;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || !out.writeAt(at, buffer, static_cast<size_t>(n))) return MakeFailure::WriteFailed;
    at += static_cast<uint64_t>(n);
    if (at - build::kScriptOffset > kMaxScriptLength) return MakeFailure::ScriptTooLarge;
  }
}

}  // namespace

MakeFailure writeRuntimeImage(const std::string& templatePath, const std::string& scriptPath,
                              const std::string& outputPath) {
  // An output made anew is a program by the umask. One made over keeps its
  // bits, and may be run by whoever may read it: a program made over a text
  // file, or over a copy that lost its x bits, must still start.
  struct stat old {};
  const bool existed = stat(base::replacementTarget(outputPath).c_str(), &old) == 0;
  base::ReplacementFile out;
  if (!out.begin(outputPath, 0777)) return MakeFailure::OutputNotCreated;
  if (existed && !out.setMode(base::permissionBits(old.st_mode) | (old.st_mode & 0444) >> 2))
    return MakeFailure::OutputNotCreated;
  const ReadOnlyFile tmpl(templatePath);
  if (tmpl.fd() < 0) return MakeFailure::TemplateNotOpened;
  uint64_t copied = 0;
  if (!out.copyFrom(tmpl.fd(), build::kMarkerOffset, copied)) return MakeFailure::WriteFailed;
  const ReadOnlyFile script(scriptPath);
  if (script.fd() < 0) return MakeFailure::ScriptNotOpened;
  static constexpr uint8_t kFlagBytes[2] = {0x01, 0x00};  // flag 0x0100 and the byte after it
  if (!out.writeAt(build::kMarkerOffset, kScriptMarker, kMarkerLength)) return MakeFailure::WriteFailed;
  if (const MakeFailure appended = appendScript(out, script.fd()); appended != MakeFailure::None) return appended;
  if (!out.writeAt(build::kFlagWriteOffset, kFlagBytes, sizeof kFlagBytes) || !out.commit())
    return MakeFailure::WriteFailed;
  return MakeFailure::None;
}

}  // namespace packaging
