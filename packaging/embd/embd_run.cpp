#include "packaging/embd/embd_run.h"

#include <algorithm>
#include <optional>

#include "base/collate.h"
#include "base/version.h"
#include "dosfs/dosfs.h"
#include "packaging/stamp.h"
#include "packaging/style_table.h"
#include "platform/platform.h"

namespace packaging::embd {
namespace {

constexpr char kErrorCaption[] = "Unable to continue processing";
constexpr char kRuntimeText[] = "Tavix 2.5 Runtime";
constexpr char kNotRuntimeText[] = "Selected EXE is not a Tavix 2.5 Runtime.";
constexpr int kExitCode = 1;  // whatever happened: callers read the clipboard

// The stamping results that end in an error box, with their texts.
struct StampMessage {
  StampResult result;
  const char* text;
};
constexpr StampMessage kStampMessages[] = {
    {StampResult::IconFileNotOpened, "Error opening the bitmap file."},
    {StampResult::IconFileNotAnIcon, "Error reading the bitmap file."},
    {StampResult::ImageNotOpened, "Error opening the Tavix file."},
    {StampResult::ImageNotRead, "Error reading the Tavix file."},
    {StampResult::IconNotWritten, "Error writing the BMP into the Tavix Runtime file !"},
    {StampResult::NameWrongLength, "Error writing the name into the Tavix Runtime file !"},
    {StampResult::NameNotWritten, "Error writing the name into the Tavix Runtime file !"},
    {StampResult::StyleNotWritten, "Error writing the window style into the Tavix Runtime file !"},
};

// A failed run leaves its message on the clipboard, so a caller never reads
// an earlier run's result as this one's.
void errorBox(Reporter& r, const std::string& text) {
  r.leaveOnClipboard(text);
  r.messageBox(text, kErrorCaption, platform::MB_ICONHAND);
}

// If the clipboard cannot take the text, the user sees an error box and the text itself is lost.
void leaveResult(Reporter& r, const std::string& text) {
  if (!r.leaveOnClipboard(text)) errorBox(r, "Error opening Clipboard.");
}

// The arguments upper-cased as DOS had them, and as typed: on Linux IMG.EXE
// and img.exe are two files, and the one named exactly is the one meant.
struct Arguments {
  std::vector<std::string> upper, typed, given;

  // A name that resolves to no host path reaches nothing, and opening it fails.
  std::string hostPath(size_t i) const {
    const std::optional<std::string> host =
        i < given.size() ? dosfs::fs().givenToHost(given[i]) : dosfs::fs().toHost(typed[i]);
    return host.value_or(std::string());
  }
};

void checkOnly(Reporter& r, const Arguments& a) {
  switch (checkRuntimeIdentity(a.hostPath(0))) {
    case IdentityCheck::NotOpened: return errorBox(r, "Error opening the Tavix file");
    case IdentityCheck::NotRead: return errorBox(r, "ERROR: read operation failed (-1)");
    case IdentityCheck::Match: return leaveResult(r, kRuntimeText);
    case IdentityCheck::Mismatch: return leaveResult(r, kNotRuntimeText);
  }
}

void stamp(Reporter& r, const Arguments& a) {
  const std::vector<std::string>& args = a.upper;
  const uint8_t styleByte = styleByteFor(readStyleValue(args[3]));
  const StampResult result = stampImage(a.hostPath(0), a.hostPath(1), args[2], styleByte);
  if (result == StampResult::NotARuntime) return leaveResult(r, kNotRuntimeText);
  for (const StampMessage& m : kStampMessages)
    if (m.result == result) return errorBox(r, m.text);
  leaveResult(r, "Successfully wrote icon " + args[1] + "\r\n and name " + args[2] + " to file \r\n" + args[0]);
}

}  // namespace

void usageScript(Reporter& r) {
  static constexpr char kText[] =
      "Usage: TVX_embd arg#1 arg#2 arg#3 arg#4"
      "\r    arg#1 Tavix_filename"
      "\r    arg#2 .ico icon filename; or CHECK"
      "\r    arg#3 default icon name of 5 char (displayed by Windows)"
      "\r    arg#4 Runtime window style."
      "\r    arg#1 = 'V', report program version number."
      "\r    Any '?' or 'Help' as an argument will produce the display of"
      "\r    this usage script.";
  r.leaveOnClipboard(kText);  // the answer to a command line it cannot use
  r.messageBox(kText, "TVX_embd writes required information into a Tavix Runtime .exe file.",
               platform::MB_ICONINFORMATION);
}

int runEmbd(std::vector<std::string> typed, Reporter& r, std::vector<std::string> given) {
  std::vector<std::string> args = typed;
  for (std::string& a : args) base::ansiUpperInPlace(a.data());
  const bool asksForHelp = std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == "?" || a == "HELP";
  });
  if (args.empty() || args.size() > 4 || asksForHelp) {
    usageScript(r);
  } else if (args[0] == "V") {
    r.messageBox("TVX_embd.EXE version " TAVIX_VERSION, "Name and Version Number", platform::MB_ICONINFORMATION);
  } else if (args.size() >= 2 && args[1] == "CHECK") {
    checkOnly(r, Arguments{args, typed, given});
  } else if (args.size() < 4) {
    usageScript(r);  // stamping needs all four: never go on with a missing one
  } else {
    stamp(r, Arguments{args, typed, given});
  }
  return kExitCode;
}

}  // namespace packaging::embd
