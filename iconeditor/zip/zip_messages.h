/*
 * Holds only compile-time views of string literals, grouped as failure texts, captions and
 * progress texts; being inline, each is one object however many sources include it.
 */
#pragma once
// The texts of the archive jobs, exactly as the program shows them.
#include <string_view>

namespace icon::text {

inline constexpr std::string_view kCouldNotCreateTempDir = "Could not create temporary directory.";
inline constexpr std::string_view kNoMemoryToUnzip = "Insufficient memory to UnZIP!";
inline constexpr std::string_view kNoMemoryToZip = "Insufficient memory to ZIP!";
inline constexpr std::string_view kUnzipNotFound = "RV(UN)ZIP.PIF or PK(UN)ZIP.EXE not found!";
inline constexpr std::string_view kZipNotFound = "RVZIP.PIF or PKZIP.EXE not found!";
inline constexpr std::string_view kUnzipFailed = "(Un)Zip execution failed!";
inline constexpr std::string_view kZipFailed = "Zip execution failed!";
// The line break is part of the text, so the advice starts on a second line.
inline constexpr std::string_view kZipMayHaveFailed = "ZIP processing may have failed to complete.\nCheck ZIP window.";

inline constexpr std::string_view kCaptionZip = "ZIP";
inline constexpr std::string_view kCaptionSaveZip = "Save ZIP";

// This text and the next two end in a space, so a name joined on directly stays separate; the
// "Saving" texts end without one.
inline constexpr std::string_view kUnzipping = "UnZipping ";
inline constexpr std::string_view kZipping = "ZIPping ";
inline constexpr std::string_view kWaitingForZip = "Waiting for Zip ";
inline constexpr std::string_view kSavingIcosToZip = "Saving ICOs to be ZIPped";
inline constexpr std::string_view kSavingRvlToZip = "Saving RVL to be ZIPped";
inline constexpr std::string_view kSavingArchive = "Saving ZIP/RVZ";

}  // namespace icon::text
