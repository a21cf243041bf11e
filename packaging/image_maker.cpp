#include "packaging/image_maker.h"

#include <fcntl.h>
#include <unistd.h>

#include "packaging/appended_script.h"
#include "packaging/build_constants.h"
#include "packaging/replacement_file.h"

namespace packaging {
namespace {

class InputFile {
 public:
  explicit InputFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~InputFile() {
    if (fd_ >= 0) close(fd_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool appendScript(ReplacementFile& out, int script) {
  uint8_t buffer[64 * 1024];
  uint64_t at = build::kScriptOffset;
  for (;;) {
    const ssize_t n = read(script, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0 || !out.writeAt(at, buffer, static_cast<size_t>(n))) return false;
    at += static_cast<uint64_t>(n);
  }
}

}  // namespace

MakeFailure writeRuntimeImage(const std::string& templatePath, const std::string& scriptPath,
                              const std::string& outputPath) {
  ReplacementFile out;
  if (!out.begin(outputPath, 0777)) return MakeFailure::OutputNotCreated;
  const InputFile tmpl(templatePath);
  if (tmpl.fd() < 0) return MakeFailure::TemplateNotOpened;
  uint64_t copied = 0;
  if (!out.copyFrom(tmpl.fd(), build::kMarkerOffset, copied)) return MakeFailure::WriteFailed;
  const InputFile script(scriptPath);
  if (script.fd() < 0) return MakeFailure::ScriptNotOpened;
  static constexpr uint8_t kFlagBytes[2] = {0x01, 0x00};  // flag 0x0100 and the byte after it
  if (!out.writeAt(build::kMarkerOffset, kScriptMarker, kMarkerLength) || !appendScript(out, script.fd()) ||
      !out.writeAt(build::kFlagWriteOffset, kFlagBytes, sizeof kFlagBytes) || !out.commit())
    return MakeFailure::WriteFailed;
  return MakeFailure::None;
}

}  // namespace packaging
