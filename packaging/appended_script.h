#pragma once
// Finding the script a runtime image carries behind its marker.
#include <cstdint>
#include <string>

namespace packaging {

inline constexpr char kScriptMarker[] = "SCRIPT STARTS HERE";  // then one zero byte
inline constexpr uint32_t kMarkerLength = 19;
inline constexpr uint32_t kSearchBlock = 1024;
inline constexpr uint32_t kSearchWindow = 65536;  // counted from the search start
// The longest script the interpreter runs, and what it says of a longer one.
inline constexpr uint32_t kMaxScriptLength = 65533;
inline constexpr char kScriptTooLargeText[] = "Script file is larger than 65533 bytes";

// True when the 19 bytes at p are a marker: an upper-case 'S', the other 17
// letters in either case, a zero byte.
bool isScriptMarker(const uint8_t* p);

// Searches the file from searchStart, a block at a time, for an upper-case
// 'S' followed by the other 17 marker letters in either case and a zero
// byte. The script starts behind the marker and runs to the end of the file.
bool locateAppendedScript(const std::string& path, uint64_t searchStart, uint64_t& scriptOffset,
                          uint64_t& scriptLength);

}  // namespace packaging
