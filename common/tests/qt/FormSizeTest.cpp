/*
 * Checks the rules for saving and restoring window bounds without a real window or screen.
 * FakeWindow passes its calls on to a shared WindowModel, which the test still holds after
 * FormSize has taken the window, and a fixed desktop supplies the work area and resolution.
 * Restore tests write twips to a temporary settings file, attach a window and read pixels from the
 * model; save tests go the other way. Where a test attaches a second window it first makes a new
 * model, so that leftovers from the first cannot pass for restored values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <utility>

#include "RecordingServices.h"
#include "common/core/Error.h"
#include "common/core/clsINI2.h"
#include "common/qt/FormSize.h"

namespace pc {
namespace {

using testing::FixedDesktop;
using testing::ScopedEnv;
using testing::TempFolder;

// What a fake window looks like; the test keeps it after the window is handed over.
struct WindowModel {
  std::string name = "frmMAIN";
  PixelRect normal{10, 20, 640, 480};  // bounds in the normal state
  // Differs from the normal bounds, so that saving the wrong rectangle shows up in the stored
  // values.
  PixelRect maximised{0, 0, 1024, 738};
  int32_t state = windowstate::Normal;
  std::optional<PixelRect> parent;
  // Makes exists() answer false, as for a window destroyed while FormSize still holds its wrapper.
  bool gone = false;
  // Counts the calls of setBounds, which tells a window left alone from one set to the same bounds
  // again.
  int moves = 0;
};

class FakeWindow : public FormWindow {
 public:
  explicit FakeWindow(std::shared_ptr<WindowModel> model) : m_(std::move(model)) {}
  bool exists() const override { return !m_->gone; }
  std::string name() const override { return m_->name; }
  PixelRect bounds() const override {
    return m_->state == windowstate::Maximised ? m_->maximised : m_->normal;
  }
  PixelRect normalBounds() const override { return m_->normal; }
  int32_t state() const override { return m_->state; }
  void setState(int32_t state) override { m_->state = state; }
  void setBounds(const PixelRect& bounds) override {
    ++m_->moves;
    // Changes the normal bounds in every state and leaves the state itself alone, so bounds() does
    // not show the new values while the window is maximised.
    m_->normal = bounds;
  }
  std::optional<PixelRect> parentClientArea() const override { return m_->parent; }
  void processEvents() override {}

 private:
  // Shared because FormSize owns the FakeWindow and may destroy it before the test looks at the
  // result.
  std::shared_ptr<WindowModel> m_;
};

class FormSizeTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FixedDesktop screen;  // 1024 x 738 pixels at 96 dots per inch: 15 twips a pixel
  ScopedWindowServices services{WindowServices{.desktop = &screen}};
  std::string iniPath = (folder / "ZORIQPC.INI").string();
  std::shared_ptr<WindowModel> window = std::make_shared<WindowModel>();

  // The file is chosen before the window is handed over because Form restores the bounds at once.
  // Tests that ignore the result destroy the FormSize straight away and still find the bounds in
  // the model.
  std::unique_ptr<FormSize> attach(std::string_view section = "Screen") {
    auto formSize = std::make_unique<FormSize>("Pension Loss Calculator");
    formSize->UseIniFile(iniPath);
    formSize->Form(std::make_unique<FakeWindow>(window), section);
    return formSize;
  }
  void store(const std::string& key, const std::string& value,
             const std::string& section = "Screen") {
    clsINI2 ini;
    ini.CheckFileExists = false;
    ini.setIniFileName(iniPath);
    ini.setSection(section);
    ini.setKey(key);
    ini.PutIni(value);
  }
  std::string stored(const std::string& key, const std::string& section = "Screen") {
    clsINI2 ini;
    ini.CheckFileExists = false;
    return ini.GetIniKey(iniPath, section, key, "<none>");
  }
  // Takes twips, not pixels; at this fixture's 15 twips a pixel, a left of 1500 stands for 100
  // pixels.
  void storeBounds(int left, int top, int width, int height, int state = 0) {
    store("Left", std::to_string(left));
    store("Top", std::to_string(top));
    store("Width", std::to_string(width));
    store("Height", std::to_string(height));
    store("WindowState", std::to_string(state));
  }
};

TEST_F(FormSizeTest, StoredBoundsAreRestoredInPixels) {
  storeBounds(1500, 750, 11100, 8550);
  attach();
  EXPECT_EQ(window->normal, (PixelRect{100, 50, 740, 570}));
  EXPECT_EQ(window->state, windowstate::Normal);
}

TEST_F(FormSizeTest, AWindowLargerThanTheWorkAreaIsClampedToIt) {
  // The work area is 15360 by 11070 twips.
  storeBounds(3000, 1500, 20000, 12000);
  // The size is cut to the area first, 15360 / 15 = 1024 and 11070 / 15 = 738, and a window that
  // fills the area has no room for an offset, so left and top end at 0.
  attach();
  EXPECT_EQ(window->normal, (PixelRect{0, 0, 1024, 738}));
}

TEST_F(FormSizeTest, ANegativeLeftOrTopBecomesZero) {
  storeBounds(-300, -45, 9000, 6000);
  attach();
  EXPECT_EQ(window->normal, (PixelRect{0, 0, 600, 400}));
}

TEST_F(FormSizeTest, AWindowRunningOffTheAreaGoesBackToItsEdge) {
  // Right edge 12000 + 6000 = 18000 is beyond 15360, and bottom edge 9000 + 3000 = 12000 is beyond
  // 11070. The window goes to the area's left and top edges with its size kept; it is not merely
  // pushed back until it fits.
  storeBounds(12000, 9000, 6000, 3000);
  attach();
  EXPECT_EQ(window->normal, (PixelRect{0, 0, 400, 200}));
}

TEST_F(FormSizeTest, TheWorkAreaIsMeasuredFromItsOwnEdges) {
  // A panel of 60 pixels on the left and of 30 on top.
  screen.area = {60, 30, 964, 708};
  // The left of -300 and the top of 0 both lie before the area's edges and become 60 and 30
  // pixels. The width of 30000 twips is 2000 pixels and is cut to 964, while the height of 400
  // fits.
  storeBounds(-300, 0, 30000, 6000);
  attach();
  EXPECT_EQ(window->normal, (PixelRect{60, 30, 964, 400}));
}

TEST_F(FormSizeTest, AChildWindowStaysInItsParentsClientArea) {
  // The parent's 400 by 300 pixels replace the work area as the limit, so the stored 600 by 400 is
  // cut on both sides.
  window->parent = PixelRect{0, 0, 400, 300};
  storeBounds(3000, 1500, 9000, 6000);
  attach();
  EXPECT_EQ(window->normal, (PixelRect{0, 0, 400, 300}));
}

TEST_F(FormSizeTest, AMaximisedWindowStoresItsNormalBoundsAndComesBackMaximised) {
  auto formSize = attach();
  window->normal = {100, 50, 740, 570};
  window->state = windowstate::Maximised;
  // The state is stored before its change shows: the file gets 2 although the window is left in
  // the normal state. The bounds are the normal ones times 15, for example 740 * 15 = 11100.
  formSize->SavePosition();
  EXPECT_EQ(stored("WindowState"), "2");
  EXPECT_EQ(stored("Left"), "1500");
  EXPECT_EQ(stored("Top"), "750");
  EXPECT_EQ(stored("Width"), "11100");
  EXPECT_EQ(stored("Height"), "8550");
  EXPECT_EQ(window->state, windowstate::Normal);

  window = std::make_shared<WindowModel>();
  attach();
  EXPECT_EQ(window->normal, (PixelRect{100, 50, 740, 570}));
  EXPECT_EQ(window->state, windowstate::Maximised);
}

// A window that came back minimised would show nothing, as if the program
// had not started; normal and maximised come back as they were.
TEST_F(FormSizeTest, AStoredStateComesBackAsItWasSaveMinimisedWhichOpensNormal) {
  const std::pair<int32_t, int32_t> cases[] = {{windowstate::Normal, windowstate::Normal},
                                               {windowstate::Minimised, windowstate::Normal},
                                               {windowstate::Maximised, windowstate::Maximised}};
  for (const auto& [stored, opened] : cases) {
    SCOPED_TRACE(stored);
    window = std::make_shared<WindowModel>();
    storeBounds(1500, 750, 11100, 8550, stored);
    attach();
    EXPECT_EQ(window->normal, (PixelRect{100, 50, 740, 570}));
    EXPECT_EQ(window->state, opened);
  }
}

TEST_F(FormSizeTest, FirstRunKeepsTheDesignedBoundsOrTheDefault) {
  // Nothing is stored yet, so the window's own bounds are used but still limited: the width drops
  // to 1024 and the left to 0, while a top of 40 with a height of 300 fits and stays.
  window->normal = {50, 40, 2000, 300};  // wider than the screen
  attach();
  EXPECT_EQ(window->normal, (PixelRect{0, 40, 1024, 300}));

  window = std::make_shared<WindowModel>();
  FormSize formSize("Pension Loss Calculator");
  formSize.UseIniFile(iniPath);
  int32_t left = 0, top = 0;
  // Centring writes the position back to the caller: (1024 - 740) / 2 = 142 and (738 - 570) / 2 =
  // 84.
  formSize.SetDefaultSizeInPixels(left, top, 740, 570, true);
  EXPECT_EQ(left, 142);
  EXPECT_EQ(top, 84);
  formSize.Form(std::make_unique<FakeWindow>(window), "Screen");
  EXPECT_EQ(window->normal, (PixelRect{142, 84, 740, 570}));
}

TEST_F(FormSizeTest, StoredValuesThatAreNoNumbersCountAsMissing) {
  int32_t left = 1500, top = 750;
  struct Case {
    const char* key;
    const char* value;
  };
  // The cases cover plain text, trailing letters, an empty value, a negative size, an unknown
  // state and numbers too large for 32 bits. A negative left or top is different: it counts as a
  // number and is moved to the edge.
  for (const Case& c : {Case{"Left", "abc"}, Case{"Top", "12px"}, Case{"Width", ""},
                        Case{"Height", "-20"}, Case{"WindowState", "7"}, Case{"Left", "1e40"},
                        Case{"Width", "99999999999"}}) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    storeBounds(3000, 1500, 9000, 6000, 0);
    // Overwrites one of the good values just stored, so each round has a single bad key.
    store(c.key, c.value);
    window = std::make_shared<WindowModel>();
    FormSize formSize("Pension Loss Calculator");
    formSize.UseIniFile(iniPath);
    formSize.SetDefaultSize(left, top, 11100, 8550, false);
    EXPECT_NO_THROW(formSize.Form(std::make_unique<FakeWindow>(window), "Screen"));
    // Only the bad key falls back to its default; the other values still come from the file. A bad
    // left gives 1500 / 15 = 100 instead of 3000 / 15 = 200.
    const PixelRect expected{std::string(c.key) == "Left" ? 100 : 200,
                             std::string(c.key) == "Top" ? 50 : 100,
                             std::string(c.key) == "Width" ? 740 : 600,
                             std::string(c.key) == "Height" ? 570 : 400};
    EXPECT_EQ(window->normal, expected);
    EXPECT_EQ(window->state, windowstate::Normal);
  }
}

TEST_F(FormSizeTest, ACorruptSettingsFileOpensTheWindowAtItsDefault) {
  {
    // The stream closes with this block, so the whole content is on disk before FormSize reads it.
    static const char garbage[] = "\0\xff\xfe[Screen\nLeft\n=\n[Screen]\nLeft=\x01\x02\nTop";
    std::ofstream out(iniPath, std::ios::binary);
    // Written by length because the text begins with a zero byte, at which ordinary string output
    // would stop; the minus one leaves out the literal's terminator.
    out.write(garbage, sizeof garbage - 1);
    out << "\n[Screen]\nWidth=" << std::string(40000, '9') << "\nHeight=0x1F\n";
  }
  int32_t left = 0, top = 0;
  FormSize formSize("Pension Loss Calculator");
  formSize.UseIniFile(iniPath);
  formSize.SetDefaultSizeInPixels(left, top, 740, 570, true);
  EXPECT_NO_THROW(formSize.Form(std::make_unique<FakeWindow>(window), "Screen"));
  EXPECT_EQ(window->normal, (PixelRect{142, 84, 740, 570}));
}

TEST_F(FormSizeTest, CentringRoundsHalfToEven) {
  screen.area = {0, 0, 1025, 739};  // half-pixel centres
  FormSize formSize("Pension Loss Calculator");
  int32_t left = 0, top = 0;
  // Both halves go down to the even number, (1025 - 740) / 2 = 142.5 to 142 and 84.5 to 84, where
  // rounding half up would give 143 and 85.
  formSize.SetDefaultSizeInPixels(left, top, 740, 570, true);
  EXPECT_EQ(left, 142);  // 142.5
  EXPECT_EQ(top, 84);    // 84.5
  formSize.SetDefaultSizeInPixels(left, top, 739, 569, true);
  EXPECT_EQ(left, 143);  // 143.0
  EXPECT_EQ(top, 85);

  screen.area = {0, 0, 1024, 738};
  // This form takes and returns twips: (15360 - 11100) / 2 = 2130 and (11070 - 8550) / 2 = 1260.
  formSize.SetDefaultSize(left, top, 11100, 8550, true);
  EXPECT_EQ(left, 2130);
  EXPECT_EQ(top, 1260);
}

TEST_F(FormSizeTest, PixelSizesFollowTheScreenResolution) {
  // With 1440 / 120 = 12 twips a pixel, the 740 by 570 minimum is later stored as 8880 by 6840.
  screen.dotsPerInch = 120;  // 12 twips a pixel
  auto formSize = attach();
  formSize->SetMinimumSizeInPixels(740, 570);
  window->normal = {0, 0, 100, 100};
  formSize->AdjustToMinimum();
  EXPECT_EQ(window->normal, (PixelRect{0, 0, 740, 570}));
  formSize->SavePosition();
  EXPECT_EQ(stored("Width"), "8880");
  EXPECT_EQ(stored("Height"), "6840");
}

TEST_F(FormSizeTest, AdjustToMinimumEnlargesANormalWindowAndKeepsItOnTheArea) {
  auto formSize = attach();
  formSize->SetMinimumSize(11100, 8550);
  window->normal = {900, 700, 300, 200};
  formSize->AdjustToMinimum();
  // Enlarged where it stands, the window would pass the right and bottom edges, so it moves back
  // just far enough: 1024 - 740 = 284 and 738 - 570 = 168. A restored window in that position
  // would go to 0, 0 instead.
  EXPECT_EQ(window->normal, (PixelRect{284, 168, 740, 570}));
}

TEST_F(FormSizeTest, AdjustToMinimumLeavesMinimisedAndMaximisedWindowsAlone) {
  auto formSize = attach();
  formSize->SetMinimumSize(11100, 8550);
  for (const int32_t state : {windowstate::Minimised, windowstate::Maximised}) {
    window->state = state;
    window->normal = {5, 5, 100, 100};
    // Attaching may already have moved the window, so the count is taken just before the call and
    // compared with itself.
    const int moves = window->moves;
    formSize->AdjustToMinimum();
    EXPECT_EQ(window->moves, moves);
    EXPECT_EQ(window->normal, (PixelRect{5, 5, 100, 100}));
    EXPECT_EQ(window->state, state);
  }
}

TEST_F(FormSizeTest, SizeToDefaultAppliesTheDefault) {
  auto formSize = attach();
  int32_t left = 0, top = 0;
  formSize->SetDefaultSizeInPixels(left, top, 740, 570, true);
  window->normal = {0, 0, 200, 200};
  window->state = windowstate::Maximised;
  // Must also end the maximised state, or the default bounds would be set but not seen.
  formSize->SizeToDefault();
  EXPECT_EQ(window->normal, (PixelRect{142, 84, 740, 570}));
  EXPECT_EQ(window->state, windowstate::Normal);
}

TEST_F(FormSizeTest, TheSectionIsTheWindowsNameUnlessOneIsGiven) {
  auto named = attach("Screen");
  EXPECT_EQ(named->section(), "Screen");
  auto own = attach("");
  EXPECT_EQ(own->section(), "frmMAIN");
  own->SavePosition();
  EXPECT_EQ(stored("Width", "frmMAIN"), "9600");
}

TEST_F(FormSizeTest, BaggageSharesTheWindowsSection) {
  auto formSize = attach();
  EXPECT_EQ(formSize->GetBaggage("LastTab"), "");
  formSize->SaveBaggage("LastTab", "2");
  // Saving the position writes to the same section and must leave the extra value there; the last
  // check shows that key lookup ignores case.
  formSize->SavePosition();
  EXPECT_EQ(stored("LastTab"), "2");
  EXPECT_EQ(formSize->GetBaggage("LastTab"), "2");
  EXPECT_EQ(formSize->GetBaggage("lasttab"), "2");
}

TEST_F(FormSizeTest, WithoutASettingsFileValuesGoToThePerUserFile) {
  // Set before the FormSize is made, so that the per-user file falls inside the temporary folder
  // and not among the real settings of whoever runs the test.
  const ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").string());
  FormSize formSize("QVRPenDR");
  formSize.Form(std::make_unique<FakeWindow>(window), "");
  const std::string userFile = (folder / "config" / "QVRPenDR" / "settings.ini").string();
  EXPECT_EQ(formSize.storeFile(), userFile);
  formSize.SaveBaggage("Report", "Rates");
  formSize.SavePosition();

  clsINI2 ini;
  ini.CheckFileExists = false;
  EXPECT_EQ(ini.GetIniKey(userFile, "frmMAIN", "Report", ""), "Rates");
  EXPECT_EQ(ini.GetIniKey(userFile, "frmMAIN", "Width", ""), "9600");
  EXPECT_FALSE(std::filesystem::exists(iniPath));

  // Going back to the per-user file after a settings file.
  formSize.UseIniFile(iniPath);
  EXPECT_EQ(formSize.storeFile(), iniPath);
  // An empty name selects the per-user file again, and the value saved there earlier is still
  // found.
  formSize.UseIniFile("");
  EXPECT_EQ(formSize.GetBaggage("Report"), "Rates");
}

TEST_F(FormSizeTest, WithoutAWindowNothingHappens) {
  FormSize formSize("Pension Loss Calculator");
  formSize.UseIniFile(iniPath);
  EXPECT_NO_THROW(formSize.SavePosition());
  EXPECT_NO_THROW(formSize.AdjustToMinimum());
  EXPECT_NO_THROW(formSize.SizeToDefault());
  EXPECT_FALSE(std::filesystem::exists(iniPath));

  auto attached = attach();
  // A window that no longer exists is treated like none at all: saving does nothing, and the
  // settings file is not even created.
  window->gone = true;
  EXPECT_NO_THROW(attached->SavePosition());
  EXPECT_FALSE(std::filesystem::exists(iniPath));
}

TEST_F(FormSizeTest, AStoreThatCannotBeWrittenIsReported) {
  // Changed before attaching, because attach passes this path on. Restoring from the missing
  // folder must succeed quietly, so that the error comes from the save.
  iniPath = (folder / "no-such-folder" / "settings.ini").string();
  auto formSize = attach();
  try {
    formSize->SavePosition();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::PathFileAccess);
  }
}

}  // namespace
}  // namespace pc
