#pragma once
// The interpreter's view of the desktop: what a Windows 3.1 program asks of
// USER, GDI and KERNEL, in the program's own terms. Windows constants are kept
// as values wherever a script passes them through. Every text crossing this
// interface is Windows-1252; the implementations convert at the desktop.
//
// Two implementations: platform/qt (a real window on X11) and
// platform/headless (an input script, a transcript, a virtual clock).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gdi {
class Bitmap;
}

namespace platform {

class RunObserver;
enum class RunBound : uint8_t;

// MessageBox styles and answers (MB_ and ID codes).
enum : uint32_t {
  MB_OK = 0x0000,
  MB_OKCANCEL = 0x0001,
  MB_ABORTRETRYIGNORE = 0x0002,
  MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004,
  MB_RETRYCANCEL = 0x0005,
  MB_TYPEMASK = 0x000F,
  MB_ICONHAND = 0x0010,
  MB_ICONSTOP = 0x0010,
  MB_ICONQUESTION = 0x0020,
  MB_ICONEXCLAMATION = 0x0030,
  MB_ICONASTERISK = 0x0040,
  MB_ICONINFORMATION = 0x0040,
  MB_ICONMASK = 0x00F0,
  MB_DEFBUTTON1 = 0x0000,
  MB_DEFBUTTON2 = 0x0100,
  MB_DEFBUTTON3 = 0x0200,
  MB_DEFMASK = 0x0F00,
  MB_SYSTEMMODAL = 0x1000,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Virtual keys the interpreter itself looks at.
enum : unsigned { VK_CANCEL = 3, VK_MENU = 18, VK_F10 = 121 };

// ShowWindow commands.
enum : int {
  SW_HIDE = 0,
  SW_SHOWNORMAL = 1,
  SW_SHOWMINIMIZED = 2,
  SW_SHOWMAXIMIZED = 3,
  SW_SHOW = 5,
  SW_MINIMIZE = 6,
  SW_SHOWMINNOACTIVE = 7,
  SW_RESTORE = 9,
};

// Window style bits of the main window's style high word (style >> 16).
enum : uint16_t {
  WS_HI_POPUP = 0x8000,
  WS_HI_CAPTION = 0x00C0,
  WS_HI_SYSMENU = 0x0008,
  WS_HI_THICKFRAME = 0x0004,
  WS_HI_MINIMIZEBOX = 0x0002,
  WS_HI_MAXIMIZEBOX = 0x0001,
};

// Menu item states (MF_ codes).
enum : uint16_t { MF_ENABLED = 0x0000, MF_GRAYED = 0x0001, MF_CHECKED = 0x0008 };

// GetOpenFileName flags.
enum : uint16_t { OFN_NOCHANGEDIR = 0x0008 };

// GetDeviceCaps indexes.
enum : int { HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMCOLORS = 24 };

struct ScreenCaps {
  uint16_t horzSize = 320;  // millimetres
  uint16_t vertSize = 240;
  uint16_t horzRes = 1024;  // pixels
  uint16_t vertRes = 768;
  uint16_t bitsPixel = 24;
  uint16_t planes = 1;
  int numColors = -1;  // GetDeviceCaps NUMCOLORS: -1 on displays with more than 256 colours
  int value(int index) const;  // GetDeviceCaps; 0 for other indexes
};

// The main window's window procedure: the messages the interpreter routes.
class WindowProcedure {
 public:
  virtual ~WindowProcedure() = default;
  virtual void onTimer() = 0;                      // WM_TIMER of timer 1
  virtual void onLButtonDown(int x, int y) = 0;    // client pixels
  virtual void onKeyDown(unsigned vk) = 0;         // WM_KEYDOWN (never Alt combinations or F10)
  virtual void onChar(unsigned char code) = 0;     // WM_CHAR, Windows-1252
  virtual void onCommand(unsigned id) = 0;         // WM_COMMAND: menu items and buttons
  virtual void onPaint() = 0;                      // after the surface was shown again
  virtual void onDestroy() = 0;                    // WM_DESTROY
  virtual void onBoundPassed(RunBound) {}          // headless: a bound of the run has passed
};

// A menu bar as the interpreter builds it (SETMENU, menu resource 1).
struct MenuItem {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  unsigned id = 0;          // commands only
  std::string text;         // with its '&' mnemonic marker
  bool checked = false;
  bool grayed = false;
  bool rightJustified = false;  // MF_HELP: the pop-up stands at the right end of the bar
  std::vector<MenuItem> items;  // pop-ups only
};
using MenuBar = std::vector<MenuItem>;

struct MainWindowParams {
  std::string title;
  uint32_t style = 0x00CA0000;  // WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
  int x = 200, y = 0, width = 200, height = 0;  // outer frame, as CreateWindow takes it
  std::string appName;          // the module name: the program's application name
  std::vector<uint32_t> icon;   // 32 x 32 ARGB pixels (0xAARRGGBB); empty for none
};

struct OpenFileRequest {
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;  // description, patterns ("*.tvx;*.txt")
  int filterIndex = 1;         // 1-based
  std::string initialFile;     // name or pattern, as typed (Windows-1252)
  std::string initialDir;      // host path (the file system's bytes); empty for the current directory
  bool ownedByMainWindow = true;
};

// Another program's top-level window, found by caption.
using WindowId = uint64_t;

// A top-level window as the window commands find it (the window spy's view).
struct TopLevelWindow {
  WindowId id = 0;
  std::string caption;  // what FindWindow compares and GetWindowText gives
  bool active = false;  // the window GetActiveWindow gives
  int x = 0, y = 0, width = 0, height = 0;  // outer frame, screen pixels, as MoveWindow places it
  std::string state;    // "" when shown normally, else what is known ("hidden", "minimized", "not shown")
  uint32_t processId = 0;  // 0 when the window does not say
  std::string program;  // the owner's name where the platform knows it better than the process id
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Which side this is ("qt" or "headless"); used in messages and tests.
  virtual const char* name() const = 0;

  // --- screen and main window ---
  virtual ScreenCaps screenCaps() const = 0;
  // Shows the surface bitmap in the window; the bitmap stays owned by the
  // caller and must outlive the window.
  virtual bool createMainWindow(const MainWindowParams& params, gdi::Bitmap* surface, WindowProcedure* proc) = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual void showMainWindow(int showCommand) = 0;  // ShowWindow on the main window
  virtual void destroyMainWindow() = 0;              // sends onDestroy, then ends the message loop
  // The surface changed in this rectangle (left, top, right, bottom).
  virtual void invalidate(int left, int top, int right, int bottom) = 0;
  // Called by a run of statements that has not waited for a while: shows what
  // was drawn and lets the window repaint; input stays queued for later.
  virtual void pump() = 0;
  // True once when Ctrl+Break was pressed since the last call (GetAsyncKeyState of VK_CANCEL).
  virtual bool breakPressed() = 0;
  virtual bool mainWindowHasFocus() const = 0;

  // --- timer and clock ---
  virtual void startTimer(unsigned periodMs) = 0;  // timer 1
  virtual uint32_t tickCount() const = 0;           // GetCurrentTime, milliseconds, wrapping
  // Runs the message loop until the main window is destroyed; returns 0.
  virtual int run() = 0;

  // --- child controls and menu ---
  virtual bool createButton(unsigned id, const std::string& text, int x, int y, int width, int height) = 0;
  virtual void destroyButton(unsigned id) = 0;
  virtual bool setMenuBar(const MenuBar& bar) = 0;  // replaces the whole bar

  // --- boxes and dialogs (modal, owned by the main window unless said) ---
  // MessageBox: returns the ID of the button chosen, or 0 when no box could be shown.
  virtual int messageBox(const std::string& text, const std::string& caption, uint32_t style, bool ownedByMainWindow) = 0;
  virtual void aboutBox(const std::string& caption, const std::string& productLine, const std::string& versionLine,
                        const std::vector<std::string>& noticeLines) = 0;
  // The "TEXTBOX" dialog: the edited text on OK, none on Cancel.
  virtual std::optional<std::string> textBox(const std::string& caption, const std::string& prompt,
                                             const std::string& initial) = 0;
  // The "LISTBOX" dialog over items already in list order: the index chosen, none on Cancel.
  virtual std::optional<size_t> listBox(const std::string& caption, const std::vector<std::string>& items) = 0;
  // The open-file dialog: the host path chosen, the file system's bytes as
  // they are (not Windows-1252: a name may hold any character); none on Cancel.
  virtual std::optional<std::string> openFile(const OpenFileRequest& request) = 0;

  // --- clipboard (CF_TEXT) ---
  virtual std::optional<std::string> clipboardText() = 0;  // none when the clipboard has no text
  virtual bool setClipboardText(const std::string& text) = 0;
  // Reads the text, lets change make the new one (none: leave the clipboard
  // alone) and writes it, with no program of the kit in between. True when
  // a text was written.
  using ClipboardChange = std::function<std::optional<std::string>(const std::optional<std::string>&)>;
  virtual bool changeClipboardText(const ClipboardChange& change) = 0;

  // --- other programs' windows, by caption ---
  virtual std::optional<WindowId> findWindow(const std::string& caption) = 0;
  virtual void activateWindow(WindowId w) = 0;
  virtual void moveWindow(WindowId w, int x, int y, int width, int height) = 0;  // outer frame
  virtual void setWindowTitle(WindowId w, const std::string& title) = 0;
  virtual void showWindow(WindowId w, int showCommand) = 0;
  virtual std::string activeWindowCaption() = 0;  // empty when there is none
  virtual bool closeWindow(WindowId w) = 0;
  // Every top-level window findWindow looks through, in its order (the top
  // of the stacking order first).
  virtual std::vector<TopLevelWindow> topLevelWindows() { return {}; }
  // From now on the main windows of the programs startProgram starts keep
  // the captions the script knew them by (when started, read by
  // activeWindowCaption, given by setWindowTitle): findWindow finds such a
  // window by them while it lives, when no window has the caption itself.
  // Only a script that asks for it; others see captions exactly as they are.
  virtual void followStartedWindows() {}
  // The script now waits for input with no timed wait (WAITINPUT()), or runs
  // again. The desktop marks the main window so (_TAVIX_WAITING, 1 while it
  // waits): tools and tests act once a script is ready for them.
  virtual void scriptWaitsForInput(bool waits) { (void)waits; }

  // --- the rest of the system ---
  // WinExec: starts a program (already resolved: the host path and its
  // arguments, both host bytes as exec takes them, UTF-8; commandLine is the
  // script's text), waits a bounded time for its first window or its end;
  // returns 33 on success, 2 when it could not be started. An empty
  // hostProgram means nothing was found for the command line: 2.
  virtual int startProgram(const std::string& commandLine, const std::string& hostProgram,
                           const std::vector<std::string>& args) = 0;
  virtual void beep() = 0;
  virtual bool exitWindows() = 0;  // false when no session manager could be asked

  // A run without a display also tells and asks its observer; none on the
  // desktop.
  virtual RunObserver* runObserver() { return nullptr; }
};

// Chooses the platform: headless when asked (--headless, TAVIX_PLATFORM=headless)
// or when no display can be opened (said on standard error).
std::unique_ptr<Platform> createPlatform(bool headlessRequested, int& argc, char** argv);

}  // namespace platform
