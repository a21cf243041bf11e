#pragma once
// dimension's texts on its error output, exactly as users and scripts know them.

namespace dimension::msg {

constexpr const char* kOpenFailed = "\nError opening the input file \n";
constexpr const char* kSeekFailed = "\nSeek error on input file header\n";
constexpr const char* kReadFailed = "\nRead input BMP header failed\n";
constexpr const char* kClipboardFailed = "Error opening Clipboard\n";

}  // namespace dimension::msg
