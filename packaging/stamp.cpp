#include "packaging/stamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include "base/replacement_file.h"
#include "packaging/build_constants.h"
#include "packaging/file_bytes.h"
#include "packaging/icon_file.h"
#include "packaging/runtime_block.h"
#include "packaging/style_table.h"

namespace packaging {
namespace {

constexpr size_t kIdentityReadLength = kIdentityLength + 1;
constexpr size_t kBiSizeLength = 4;  // the image's leading field, which the template keeps

}  // namespace

IdentityCheck checkRuntimeIdentity(const std::string& path) {
  const ReadOnlyFile file(path);
  if (file.fd() < 0) return IdentityCheck::NotOpened;
  const auto bytes = readAt(file.fd(), build::kIdentityOffset, kIdentityReadLength);
  if (!bytes) return IdentityCheck::NotRead;
  return beginsWithIdentity(*bytes, kIdentityLength) ? IdentityCheck::Match : IdentityCheck::Mismatch;
}

StampResult stampImage(const std::string& imagePath, const std::string& iconPath, const std::string& name,
                       uint8_t styleByte) {
  const ReadOnlyFile iconFile(iconPath);
  if (iconFile.fd() < 0) return StampResult::IconFileNotOpened;
  const auto image744 = readSixteenColourIcon(iconFile.fd());
  if (!image744) return StampResult::IconFileNotAnIcon;
  static_assert(kIconImageLength - kBiSizeLength == build::kIconWriteLength);
  const std::vector<uint8_t> icon(image744->begin() + kBiSizeLength, image744->end());

  const ReadOnlyFile image(imagePath);
  struct stat st {};
  if (image.fd() < 0 || access(imagePath.c_str(), W_OK) != 0 || fstat(image.fd(), &st) != 0 || !S_ISREG(st.st_mode))
    return StampResult::ImageNotOpened;
  const auto identity = readAt(image.fd(), build::kIdentityOffset, kIdentityReadLength);
  if (!identity) return StampResult::ImageNotRead;
  if (!beginsWithIdentity(*identity, kIdentityLength)) return StampResult::NotARuntime;

  base::ReplacementFile out;  // keeps the image's permission bits, never setuid
  if (!out.begin(imagePath, 0755)) return StampResult::ImageNotOpened;
  uint64_t copied = 0;
  if (!out.copyFrom(image.fd(), static_cast<uint64_t>(st.st_size), copied) ||
      copied != static_cast<uint64_t>(st.st_size) ||
      !out.writeAt(build::kIconWriteOffset, icon.data(), icon.size()))
    return StampResult::IconNotWritten;
  if (name.size() != kModuleNameLength)
    return out.commit() ? StampResult::NameWrongLength : StampResult::IconNotWritten;
  if (!out.writeAt(build::kModuleNameOffset, name.data(), name.size())) return StampResult::NameNotWritten;
  const uint8_t high = styleHighByteFor(styleByte);
  if (!out.writeAt(build::kStyleByteOffset, &styleByte, 1) || !out.writeAt(build::kStyleHighByteOffset, &high, 1))
    return StampResult::StyleNotWritten;
  return out.commit() ? StampResult::Stamped : StampResult::IconNotWritten;
}

}  // namespace packaging
