#pragma once
// A slot table with a scripted Ui and a temporary directory, for the tests
// that read and write whole containers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/slot_table.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"

namespace icon {

class SlotTest : public ::testing::Test {
 protected:
  PreviewSlot& slot(int i = 0) { return table[i]; }
  // Points slot i at a file of the temporary directory.
  void show(const std::string& file, SourceKind kind, int i = 0) {
    table[i].kind = kind;
    table[i].displayDirectory = table[i].sourceDirectory = dir.path();
    table[i].displayFile = table[i].sourceFile = file;
  }
  std::vector<std::string> names(int i = 0) {
    std::vector<std::string> out;
    for (const auto& e : table[i].entries) out.push_back(e.name);
    return out;
  }

  fixtures::TempDir dir;
  fixtures::ScriptedUi ui;
  IconWorkspace ws{ui};
  SlotTable table;
};

}  // namespace icon
