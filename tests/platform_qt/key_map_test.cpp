/*
 * Checks how a Qt key press becomes a Windows virtual key, a Windows-1252 character, both or
 * neither. interpretKey gets everything it needs as arguments, so no application or window is set
 * up. The table holds ordinary keys, for which both special flags must stay off; system keys and
 * Ctrl+Break have tests of their own.
 */
#include <gtest/gtest.h>

#include "platform/qt/key_map.h"

namespace platform::qt {
namespace {

struct KeyCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers modifiers;
  // The text Qt sends along, which doesn't settle the character alone: Ctrl+Z has none here and
  // still gives 26, which is 90 - 64, while Delete brings \x7f and gives no character.
  QString text;
  // Follows the key and not the character: Shift+1 arrives as Key_Exclam and must give 49, the
  // code of '1'. The keypad modifier matters too, as keypad 0 gives 96 and not 48.
  std::optional<unsigned> vk;
  // Empty when no character results, also for the infinity sign, which has no Windows-1252 byte
  // and gets no substitute.
  std::optional<unsigned char> character;
};

using M = Qt::KeyboardModifier;

// What WM_KEYDOWN and WM_CHAR a key press gives on Windows.
const KeyCase kKeyCases[] = {
    {"small letter", Qt::Key_A, {}, "a", 65, 'a'},
    {"capital letter", Qt::Key_Z, M::ShiftModifier, "Z", 90, 'Z'},
    {"Ctrl+letter is its control character", Qt::Key_A, M::ControlModifier, "\x01", 65, 1},
    {"Ctrl+Z", Qt::Key_Z, M::ControlModifier, "", 90, 26},
    {"digit", Qt::Key_7, {}, "7", 55, '7'},
    {"shifted digit keeps the digit key", Qt::Key_Exclam, M::ShiftModifier, "!", 49, '!'},
    {"F1", Qt::Key_F1, {}, "", 112, std::nullopt},
    {"F12", Qt::Key_F12, {}, "", 123, std::nullopt},
    {"left arrow", Qt::Key_Left, {}, "", 37, std::nullopt},
    {"down arrow", Qt::Key_Down, {}, "", 40, std::nullopt},
    {"Home", Qt::Key_Home, {}, "", 36, std::nullopt},
    {"End", Qt::Key_End, {}, "", 35, std::nullopt},
    {"Page Up", Qt::Key_PageUp, {}, "", 33, std::nullopt},
    {"Page Down", Qt::Key_PageDown, {}, "", 34, std::nullopt},
    {"Insert", Qt::Key_Insert, {}, "", 45, std::nullopt},
    {"Delete", Qt::Key_Delete, {}, "\x7f", 46, std::nullopt},
    {"Return", Qt::Key_Return, {}, "\r", 13, 13},
    {"keypad Enter", Qt::Key_Enter, M::KeypadModifier, "\r", 13, 13},
    {"Escape", Qt::Key_Escape, {}, "\x1b", 27, 27},
    {"Tab", Qt::Key_Tab, {}, "\t", 9, 9},
    {"Backspace", Qt::Key_Backspace, {}, "\b", 8, 8},
    {"Space", Qt::Key_Space, {}, " ", 32, ' '},
    {"Shift alone", Qt::Key_Shift, M::ShiftModifier, "", 16, std::nullopt},
    {"Ctrl alone", Qt::Key_Control, M::ControlModifier, "", 17, std::nullopt},
    {"keypad 0", Qt::Key_0, M::KeypadModifier, "0", 96, '0'},
    {"keypad 9", Qt::Key_9, M::KeypadModifier, "9", 105, '9'},
    {"keypad *", Qt::Key_Asterisk, M::KeypadModifier, "*", 106, '*'},
    {"keypad /", Qt::Key_Slash, M::KeypadModifier, "/", 111, '/'},
    {"keypad Home without Num Lock", Qt::Key_Home, M::KeypadModifier, "", 36, std::nullopt},
    {"semicolon key", Qt::Key_Semicolon, {}, ";", 186, ';'},
    {"e acute is its Windows-1252 byte", Qt::Key_Eacute, {}, QString::fromUtf8("\xc3\xa9"), std::nullopt, 0xE9},
    {"euro sign is 0x80", Qt::Key_unknown, {}, QString::fromUtf8("\xe2\x82\xac"), std::nullopt, 0x80},
    {"a character without a Windows-1252 byte", Qt::Key_unknown, {}, QString::fromUtf8("\xe2\x88\x9e"),
     std::nullopt, std::nullopt},
};

TEST(KeyMap, KeysGiveTheirVirtualKeyAndCharacter) {
  for (const KeyCase& c : kKeyCases) {
    const KeyMeaning m = interpretKey(c.key, c.modifiers, c.text);
    EXPECT_FALSE(m.systemKey) << c.what;
    EXPECT_FALSE(m.controlBreak) << c.what;
    EXPECT_EQ(m.virtualKey, c.vk) << c.what;
    EXPECT_EQ(m.character, c.character) << c.what;
  }
}

// Alt counts by itself as well as with another key, and F10 counts without Alt. F9 shows that
// other function keys don't follow F10.
TEST(KeyMap, AltCombinationsAndF10AreSystemKeys) {
  EXPECT_TRUE(interpretKey(Qt::Key_X, Qt::AltModifier, "x").systemKey);
  EXPECT_TRUE(interpretKey(Qt::Key_F4, Qt::AltModifier, "").systemKey);
  EXPECT_TRUE(interpretKey(Qt::Key_Alt, Qt::AltModifier, "").systemKey);
  EXPECT_TRUE(interpretKey(Qt::Key_F10, {}, "").systemKey);
  EXPECT_FALSE(interpretKey(Qt::Key_F9, {}, "").systemKey);
}

TEST(KeyMap, CtrlBreakIsVkCancelWhicheverWayItArrives) {
  const KeyMeaning ctrlPause = interpretKey(Qt::Key_Pause, Qt::ControlModifier, "");
  EXPECT_TRUE(ctrlPause.controlBreak);
  EXPECT_EQ(ctrlPause.virtualKey, 3u);
  EXPECT_FALSE(ctrlPause.character);
  // Qt doesn't know the key here, so only the native code in the fourth argument identifies it.
  EXPECT_TRUE(interpretKey(Qt::Key_unknown, Qt::ControlModifier, "", 0xFF6B).controlBreak);  // XK_Break
  const KeyMeaning pause = interpretKey(Qt::Key_Pause, {}, "");
  EXPECT_FALSE(pause.controlBreak);
  // Pause alone has its own code, 19; Ctrl is what turns it into 3.
  EXPECT_EQ(pause.virtualKey, 19u);
}

}  // namespace
}  // namespace platform::qt
