// The README's key table and the manual page's KEYS section against the key
// table the viewer runs on: the same keys, grouped in the same rows, so the
// three cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/keys/key_table.h"

namespace texcube {
namespace {

using KeyNames = std::set<std::string>;

std::string NamedKey(Key key) {
  switch (key) {
    case Key::Home: return "Home";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::PageUp: return "PageUp";
    case Key::PageDown: return "PageDown";
    case Key::BackSpace: return "BackSpace";
    case Key::Escape: return "Escape";
    case Key::KeypadPlus: return "keypad +";
    case Key::KeypadMinus: return "keypad -";
    case Key::F1: return "F1";
    case Key::F5: return "F5";
    case Key::F11: return "F11";
    case Key::F12: return "F12";
    case Key::Character:
    case Key::Other: break;
  }
  return "?";
}

// A key as the documents write it: letters in upper case (either case
// works), the space bar as Space.
std::string Spelled(const KeyBinding& b) {
  if (b.key != Key::Character) return NamedKey(b.key);
  std::string name = b.character == ' ' ? "Space" : std::string(1, b.character);
  if (b.character >= 'a' && b.character <= 'z') name[0] = static_cast<char>(b.character - 32);
  return b.ctrl ? "Ctrl+" + name : name;
}

std::vector<KeyNames> TableRows() {
  std::vector<KeyNames> rows(std::size(kKeyRows));
  for (const KeyBinding& b : kKeyBindings) rows.at(b.row).insert(Spelled(b));
  return rows;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + separator.size();
  }
}

// "Left, Right" and "keypad + and -" as key names; the wheel is no key.
KeyNames NamesIn(const std::string& cell) {
  KeyNames names;
  for (const std::string& part : Split(cell, ", ")) {
    if (part.rfind("keypad ", 0) == 0) {
      for (const std::string& sign : Split(part.substr(7), " and ")) names.insert("keypad " + sign);
    } else if (part.find("wheel") == std::string::npos) {
      names.insert(part);
    }
  }
  return names;
}

std::vector<KeyNames> ReadmeRows() {
  const std::string readme = ReadFile("README.md");
  const std::size_t start = readme.find("### Keys");
  EXPECT_NE(start, std::string::npos);
  std::vector<KeyNames> rows;
  std::istringstream lines(readme.substr(start));
  std::string line;
  while (std::getline(lines, line) && (line.empty() || line[0] == '|' || line[0] == '#')) {
    if (line.rfind("| ", 0) != 0 || line.rfind("| key ", 0) == 0) continue;
    rows.push_back(NamesIn(line.substr(2, line.find(" |", 1) - 2)));
  }
  return rows;
}

// The text of a roff key line: quotes gone, "\-" a minus.
std::string RoffText(std::string line) {
  line = line.substr(line.find(' ') + 1);
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '-') continue;
    if (line[i] == '"') continue;
    // Alternating fonts join their words without a space.
    if (line[i] == ' ' && (text.empty() || text.back() != ',')) continue;
    text += line[i];
  }
  return text;
}

// The keys of each .TP item of the KEYS section; a keypad key is named in
// the item's text ("the keypad's + and -").
std::vector<KeyNames> ManualRows() {
  const std::string page = ReadFile("desktop/texcube.1.in");
  std::istringstream lines(page.substr(page.find(".SH KEYS")));
  std::vector<KeyNames> rows;
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && line.rfind(".SH", 0) != 0) {
    if (line == ".TP" && std::getline(lines, line)) {
      rows.push_back(NamesIn(RoffText(line)));
    } else if (!rows.empty() && line.find("keypad") != std::string::npos) {
      rows.back().insert({"keypad +", "keypad -"});
    }
  }
  return rows;
}

std::string Describe(const std::vector<KeyNames>& rows) {
  std::string text;
  for (const KeyNames& row : rows) {
    for (const std::string& name : row) text += name + "  ";
    text += "\n";
  }
  return text;
}

TEST(KeyTableDocs, TheReadmeAndTheManualNameEveryKeyInItsRow) {
  const std::vector<KeyNames> table = TableRows();
  EXPECT_EQ(ReadmeRows(), table) << "README:\n" << Describe(ReadmeRows()) << "key table:\n"
                                 << Describe(table);
  EXPECT_EQ(ManualRows(), table) << "manual:\n" << Describe(ManualRows()) << "key table:\n"
                                 << Describe(table);
}

}  // namespace
}  // namespace texcube
