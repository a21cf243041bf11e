// ravelle --list and --extract.
#include "iconeditor/cli/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "iconeditor/model/messages.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/support/program_run.h"

namespace icon {
namespace {

using namespace fixtures;

// Runs the ravelle command line and checks its exit code, standard output and standard error when
// listing and extracting icons. Most tests call RunCommandLine in process with string streams and
// collect the result in an Outcome; a few start the built program to see its real exit status or
// to limit the size of files it may write. Containers are written to a temporary directory first.
// The expected codes are 0 for success, even with a warning, 1 for input or output that fails, and
// 2 for wrong arguments.
struct Outcome {
  int code;
  std::string out, err;
};

Outcome ravelle(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = cli::RunCommandLine(args, out, err);
  return {code, out.str(), err.str()};
}

std::string readText(const std::string& path) {
  const Bytes bytes = readFile(path);
  return std::string(bytes.begin(), bytes.end());
}

class IconCommandLineTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(IconCommandLineTest, ListsEachContainerKind) {
  writeFile(dir.file("lib.rvl"), rvlFile({{"b", 0, sampleIcon(1)}, {"a", 0, sampleIcon(2)}}));
  writeFile(dir.file("set.ica"), icaFile({sampleIcon(1)}));
  writeFile(dir.file("one.ico"), icoFile({icoImage(sampleIcon(1), DefaultColorTable)}));
  writeFile(
      dir.file("app.exe"),
      NeBuilder().namedGroup("APP", {{32, 32, 16, 1}}).icon(1, imageBlock(sampleIcon(1), DefaultColorTable)).build());
  // Lines are sorted by name while the last column follows the place in the file: b was stored
  // first and has 2, a came second and has 651. The row for app.exe stops after the name, which is
  // lower-cased, and so leaves its number open. The pattern row shows that matching ignores the
  // case of the extension.
  struct Case {
    std::string file, out;
  } cases[] = {
      {"lib.rvl", "0\ta\t651\n1\tb\t2\n"},
      {"set.ica", "0\t1\t18\n"},
      {"one.ico", "0\tone.ico\t0\n"},
      {"app.exe", "0\tapp\t"},
      {"", "0\tone.ico\t0\n"},  // the directory: its ICO files
      {"*.ICO", "0\tone.ico\t0\n"},
  };
  for (const auto& c : cases) {
    Outcome r = ravelle({"--list", dir.file(c.file)});
    EXPECT_EQ(r.code, 0) << c.file << r.err;
    EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << c.file;
    EXPECT_EQ(r.err, "") << c.file;
  }
}

TEST_F(IconCommandLineTest, ExtractWritesOneIcoPerIconWithUniqueSafeNames) {
  // Four records give three files: the second "same" gets a number, the "~DELETED" record is
  // skipped, and the slash becomes an underscore so that the name cannot point into another
  // directory.
  writeFile(dir.file("lib.rvl"), rvlFile({{"same", 0, sampleIcon(1)},
                                          {"same", 0, sampleIcon(2)},
                                          {"~DELETED", 0, sampleIcon(3)},
                                          {"a/b", 0, sampleIcon(4)}}));
  // The output directory does not exist yet; extracting has to create it.
  Outcome r = ravelle({"--extract", dir.file("lib.rvl"), dir.file("out")});
  EXPECT_EQ(r.code, 0) << r.err;
  std::set<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir.file("out"))) {
    files.insert(e.path().filename().string());
    // A 6-byte header, a 16-byte directory entry, a 40-byte bitmap header, 64 bytes of colours,
    // 512 bytes of pixels and a 128-byte mask make 766.
    EXPECT_EQ(std::filesystem::file_size(e.path()), 766u);
  }
  EXPECT_EQ(files, (std::set<std::string>{"a_b.ico", "same.ico", "same-2.ico"}));
}

TEST_F(IconCommandLineTest, FailuresGoToStandardErrorAndTheExitCode) {
  Bytes cut = rvlFile({{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}});
  cut.resize(cut.size() - 1);
  writeFile(dir.file("cut.rvl"), cut);
  writeFile(dir.file("pe.exe"), [] {
    Bytes b(256, 0);
    b[0] = 'M', b[1] = 'Z', b[0x18] = 0x40, b[0x3C] = 0x80, b[0x80] = 'P', b[0x81] = 'E';
    return b;
  }());
  writeFile(dir.file("two.ico"),
            icoFile({{16, 16, 16, 0, 1, 4, Bytes(296, 0)}, icoImage(sampleIcon(1), DefaultColorTable)}));
  ASSERT_EQ(::mkfifo(dir.file("fifo.ico").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  } cases[] = {
      {{"--list", dir.file("cut.rvl")}, 1, ""},
      {{"--list", dir.file("pe.exe")}, 1, "ravelle: Damaged Windows file!\n"},
      {{"--list", dir.file("two.ico")},
       0,
       "ravelle: Warning: File contains more than 1 icon form Will Use 32 X 32 as [Untitled]\n"},
      {{"--list", dir.file("none")}, 1, "ravelle: cannot open " + dir.file("none") + ": No such file or directory\n"},
      {{"--list", dir.file("fifo.ico")}, 1, "ravelle: cannot open " + dir.file("fifo.ico") + ": Not a regular file\n"},
      {{"--list"}, 2, "usage"},
      {{"--extract", dir.file("two.ico")}, 2, "usage"},
      {{"--bogus"}, 2, "ravelle: unknown option --bogus\nusage"},
      {{dir.file("two.ico"), "--bogus"}, 2, "ravelle: unknown option --bogus\nusage"},
  };
  for (const auto& c : cases) {
    Outcome r = ravelle(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.back();
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.args.back();
  }
  Outcome cutList = ravelle({"--list", dir.file("cut.rvl")});
  EXPECT_EQ(cutList.out, "0\ta\t2\n") << "what could be read is still listed";
}

TEST_F(IconCommandLineTest, EveryFailureSaysWhyAndAnEmptyNameIsNoCrash) {
  Bytes cutRvl = rvlFile({{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}});
  cutRvl.resize(cutRvl.size() - 1);
  writeFile(dir.file("cut.rvl"), cutRvl);
  Bytes cutIca = icaFile({sampleIcon(1), sampleIcon(2)});
  cutIca.resize(cutIca.size() - 7);
  writeFile(dir.file("cut.ica"), cutIca);
  // One icon more than the 400 a library may hold; listing it counts as a failure.
  writeFile(dir.file("big.rvl"), rvlFile(std::vector<RvlRecord>(401, {"i", 0, sampleIcon(1)})));
  std::filesystem::create_directory(dir.file("icons"));
  writeFile(dir.file("icons/good.ico"), icoFile({icoImage(sampleIcon(1), DefaultColorTable)}));
  // One unreadable file is enough to make listing the directory fail, even with a good one beside
  // it.
  writeFile(dir.file("icons/bad.ico"), Bytes(10, 0xEE));
  writeFile(dir.file("good.ico"), icoFile({icoImage(sampleIcon(1), DefaultColorTable)}));
  const std::vector<std::vector<std::string>> failures = {
      {"--list", dir.file("cut.rvl")},   {"--list", dir.file("cut.ica")},
      {"--list", dir.file("big.rvl")},   {"--list", dir.file("icons")},
      {"--list", ""},                    {"--extract", "", dir.file("out")},
      {"--extract", dir.file("good.ico"), ""},
  };
  for (const auto& args : failures) {
    SCOPED_TRACE(args[1] + " " + args.back());
    Outcome r = ravelle(args);
    EXPECT_EQ(r.code, 1);
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(r.err.rfind("ravelle: ", 0), 0u) << "said: " << r.err;
  }
  // The program itself ends with its status, not an uncaught exception.
  const tavix_test::RunResult empty = tavix_test::runBuilt("ravelle", {"--list", ""});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(empty.err, "");
}

TEST_F(IconCommandLineTest, ExtractOnAFullDiskLeavesTheOldFilesAndNoEmptyOnes) {
  writeFile(dir.file("lib.rvl"), rvlFile({{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}}));
  std::filesystem::create_directory(dir.file("out"));
  // Made from a different sample than the two being extracted, so an overwritten a.ico would show.
  const Bytes old = icoFile({icoImage(sampleIcon(3), DefaultColorTable)});
  writeFile(dir.file("out/a.ico"), old);
  tavix_test::RunOptions full;
  full.fileSizeLimit = 100;  // no ICO file fits: as on a full disk
  const tavix_test::RunResult r =
      tavix_test::runBuilt("ravelle", {"--extract", dir.file("lib.rvl"), dir.file("out")}, full);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err, "");
  std::set<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir.file("out"))) files.insert(e.path().filename());
  EXPECT_EQ(files, std::set<std::string>{"a.ico"}) << "no empty b.ico, no temporary left";
  // The old file must stay byte for byte the same, so a new one may take its place only once it is
  // completely written.
  EXPECT_EQ(readFile(dir.file("out/a.ico")), old);
}

TEST_F(IconCommandLineTest, NothingMatchedAndWhatWasLeftOutEachEndInOneWithTheReason) {
  std::filesystem::create_directory(dir.file("empty"));
  writeFile(dir.file("big.rvl"), rvlFile(std::vector<RvlRecord>(402, {"i", 0, sampleIcon(1)})));
  Bytes cut = rvlFile({{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}});
  cut.resize(cut.size() - 1);
  writeFile(dir.file("cut.rvl"), cut);
  std::filesystem::create_directory(dir.file("mixed"));
  writeFile(dir.file("mixed/mono.ico"), icoFile({{32, 32, 2, 0, 1, 1, Bytes(328, 0)}}));
  writeFile(dir.file("mixed/good.ico"), icoFile({icoImage(sampleIcon(1), DefaultColorTable)}));
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--list", dir.file("empty")}, "ravelle: Preview: No matching files found!\n"},
      {{"--list", dir.file("*.none")}, "ravelle: Preview: No matching files found!\n"},
      {{"--extract", dir.file("*.none"), dir.file("out")}, "ravelle: Preview: No matching files found!\n"},
      {{"--list", dir.file("big.rvl")},
       "ravelle: " + dir.file("big.rvl") + ": 2 icons left out: more than the 400 a window shows\n"},
      {{"--list", dir.file("cut.rvl")},
       "ravelle: " + dir.file("cut.rvl") + ": 1 icon could not be read (damaged or cut off)\n"},
      {{"--list", dir.file("mixed")},
       "ravelle: " + dir.file("mixed") + ": 1 icon left out: no 32 x 32 16-colour image\n"},
  };
  for (const auto& c : cases) {
    Outcome r = ravelle(c.args);
    EXPECT_EQ(r.code, 1) << c.args[1];
    EXPECT_EQ(r.err, c.err) << c.args[1];
  }
}

TEST_F(IconCommandLineTest, NamesAreTheHostsBytesAndWhatATerminalWouldObeyIsEscaped) {
  const std::string folder = dir.file("icons \xF0\x9F\x98\x80");  // an emoji
  std::filesystem::create_directory(folder);
  const Bytes ico = icoFile({icoImage(sampleIcon(1), DefaultColorTable)});
  writeFile(folder + "/caf\xC3\xA9 \xE2\x9C\x93.ico", ico);
  writeFile(folder + "/a\tb\nc\x1b[31m\\.ico", ico);
  writeFile(folder + "/latin\xE9.ico", ico);
  Outcome listed = ravelle({"--list", folder});
  EXPECT_EQ(listed.code, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "0\ta\\tb\\nc\\x1b[31m\\\\.ico\t0\n"
            "1\tcaf\xC3\xA9 \xE2\x9C\x93.ico\t0\n"
            "2\tlatin\\xe9.ico\t0\n");

  const std::string out = dir.file("out \xF0\x9F\x98\x80");
  Outcome extracted = ravelle({"--extract", folder, out});
  EXPECT_EQ(extracted.code, 0) << extracted.err;
  std::set<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(out)) files.insert(e.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"a_b_c_[31m_.ico", "caf\xC3\xA9 \xE2\x9C\x93.ico", "latin\xE9.ico"}));
  EXPECT_EQ(std::filesystem::file_size(out + "/caf\xC3\xA9 \xE2\x9C\x93.ico"), 766u);

  // Messages carry the path as it is too, escaped as the listing is.
  Outcome missing = ravelle({"--list", folder + "/gone\x1b.rvl"});
  EXPECT_EQ(missing.err, "ravelle: cannot open " + folder + "/gone\\x1b.rvl: No such file or directory\n");
}

TEST_F(IconCommandLineTest, ExtractFlushesOnceAtTheEndNotFilePerFile) {
  const std::string strace = tavix_test::onPath("strace");
  if (strace.empty()) GTEST_SKIP() << "strace is not installed";
  std::vector<RvlRecord> records;
  for (int i = 0; i < 20; ++i) records.push_back({"i" + std::to_string(i), 0, sampleIcon(i)});
  writeFile(dir.file("lib.rvl"), rvlFile(records));
  const std::string log = dir.file("trace");
  tavix_test::RunOptions traced;
  traced.env = {{"ASAN_OPTIONS", "detect_leaks=0"}};  // LeakSanitizer cannot run under ptrace
  const tavix_test::RunResult r = tavix_test::runProgram(
      strace, {"-f", "-qq", "-o", log, "-e", "trace=openat,fsync,fdatasync,syncfs,sync", tavix_test::builtProgram("ravelle"),
               "--extract", dir.file("lib.rvl"), dir.file("out")}, traced);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(readText(log));
  int created = 0, flushes = 0, createdAfterFlush = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("/out/") != std::string::npos && line.find("O_CREAT") != std::string::npos) {
      ++created;
      createdAfterFlush += flushes;
    }
    for (const char* call : {" fsync(", " fdatasync(", " syncfs(", " sync("}) flushes += line.find(call) != std::string::npos;
  }
  EXPECT_EQ(created, 20);
  EXPECT_EQ(flushes, 1) << readText(log);
  EXPECT_EQ(createdAfterFlush, 0) << "the flush comes after the last file";
}

TEST_F(IconCommandLineTest, TheProgramItself) {
  writeFile(dir.file("lib.rvl"), rvlFile({{"x", 0, sampleIcon(1)}}));
  const tavix_test::RunResult listed = tavix_test::runBuilt("ravelle", {"--list", dir.file("lib.rvl")});
  ASSERT_EQ(listed.exitCode, 0);
  EXPECT_EQ(listed.out, "0\tx\t2\n");
  EXPECT_NE(tavix_test::runBuilt("ravelle", {"--list"}).exitCode, 0);
  // An unknown option is refused before any window could open.
  const tavix_test::RunResult bogus = tavix_test::runBuilt("ravelle", {"--bogus"});
  EXPECT_EQ(bogus.exitCode, 2);
  EXPECT_EQ(bogus.err.rfind("ravelle: unknown option --bogus\nusage", 0), 0u) << bogus.err;
}

}  // namespace
}  // namespace icon
