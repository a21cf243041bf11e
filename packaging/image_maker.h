#pragma once
// Writing a runtime image: the template's first marker-offset bytes, the
// script marker, the script's bytes unchanged, and the runtime-image flag.
// The image is written under a temporary name and renamed into place, so a
// failure leaves whatever stood at the output before.
#include <string>

namespace packaging {

enum class MakeFailure {
  None,
  OutputNotCreated,   // no new file can be made beside the output
  TemplateNotOpened,
  ScriptNotOpened,
  WriteFailed,        // a write, the flush or the rename failed
  ScriptTooLarge,     // longer than the interpreter runs (it grew after the check)
};

// Host paths. A template longer than the marker offset (a runtime image
// chosen as template) gives only its template part, so no old script
// survives behind a shorter new one; a shorter one is padded with zeros.
MakeFailure writeRuntimeImage(const std::string& templatePath, const std::string& scriptPath,
                              const std::string& outputPath);

}  // namespace packaging
