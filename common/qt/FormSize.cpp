/*
 * Restores a window's place, size and state from a settings file and writes them back. Form reads
 * the stored values over the defaults and shows the result through ApplyPosition, which clamps it
 * to the parent's or the desktop's area; SavePosition stores it again. Records are kept in twips
 * and turned into pixels only when handed to the window. Defaults and the settings file have to be
 * chosen before Form, which reads both. Two flags, applying_ and saving_, keep events raised along
 * the way from re-entering.
 */
#include "FormSize.h"

#include <filesystem>
#include <limits>
#include <optional>

#include "QtFormWindow.h"
#include "Twips.h"
#include "UserSettings.h"
#include "WindowServices.h"
#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/Rounding.h"
#include "common/core/clsINI2.h"

namespace pc {
namespace {

// Sets a flag for the life of a scope, also when it ends through an error.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Writes false rather than an earlier value, so two scopes on the same flag must not be nested.
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

int32_t wholeNumber(double value) { return toInt32(roundTo(value, 0)); }

// A stored number read as a whole number; nothing for a text that is not
// one or does not fit.
std::optional<int32_t> parseWholeNumber(const std::string& text) {
  const std::optional<double> value = locale::parseNumber(text);
  // Values that round to a 32-bit integer pass, from just above -2147483648.5 to just below
  // 2147483647.5. The test is negated so that a NaN, which fails both comparisons, is refused too.
  if (!value || !(*value > std::numeric_limits<int32_t>::min() - 0.5 &&
                  *value < std::numeric_limits<int32_t>::max() + 0.5))
    return std::nullopt;
  return wholeNumber(*value);
}

bool anyNumber(int32_t) { return true; }
bool positive(int32_t value) { return value > 0; }
bool windowState(int32_t value) {
  return value == windowstate::Normal || value == windowstate::Minimised ||
         value == windowstate::Maximised;
}

// Added in 64 bits because a stored Left of 2147483647 is accepted, and adding a width to it would
// overflow 32.
int64_t rightOf(const FormPosition& p) { return int64_t{p.Left} + p.Width; }
int64_t bottomOf(const FormPosition& p) { return int64_t{p.Top} + p.Height; }

}  // namespace

FormSize::FormSize(std::string applicationTitle)
    : applicationTitle_(std::move(applicationTitle)) {}

FormSize::~FormSize() = default;

bool FormSize::attached() const { return form_ && form_->exists(); }

void FormSize::SetMinimumSize(int32_t MinWidth, int32_t MinHeight) {
  minimum_ = {0, 0, MinWidth, MinHeight, 0};
}

void FormSize::SetMinimumSizeInPixels(int32_t MinWidthPixels, int32_t MinHeightPixels) {
  SetMinimumSize(toTwips(MinWidthPixels, desktop().twipsPerPixelX()),
                 toTwips(MinHeightPixels, desktop().twipsPerPixelY()));
}

void FormSize::SetDefaultSize(int32_t& DefLeft, int32_t& DefTop, int32_t DefWidth,
                              int32_t DefHeight, bool CentreOnDesktop) {
  if (CentreOnDesktop) {
    const PixelRect work = desktop().workArea();
    const double fx = desktop().twipsPerPixelX();
    const double fy = desktop().twipsPerPixelY();
    // For a work area 1920 pixels wide starting at 0, 15 twips per pixel and a width of 9600
    // twips, Left is 14400 - 4800 = 9600. The caller's variables receive the result.
    DefLeft = wholeNumber(fx * work.width / 2.0 - DefWidth / 2.0 + fx * work.left);
    DefTop = wholeNumber(fy * work.height / 2.0 - DefHeight / 2.0 + fy * work.top);
  }
  default_ = {DefLeft, DefTop, DefWidth, DefHeight, windowstate::Normal};
  hasDefault_ = true;
}

void FormSize::SetDefaultSizeInPixels(int32_t& DefLeftPixels, int32_t& DefTopPixels,
                                      int32_t DefWidthPixels, int32_t DefHeightPixels,
                                      bool CentreOnDesktop) {
  if (CentreOnDesktop) {
    const PixelRect work = desktop().workArea();
    DefLeftPixels = wholeNumber(work.width / 2.0 - DefWidthPixels / 2.0 + work.left);
    DefTopPixels = wholeNumber(work.height / 2.0 - DefHeightPixels / 2.0 + work.top);
  }
  const double fx = desktop().twipsPerPixelX();
  const double fy = desktop().twipsPerPixelY();
  default_ = {toTwips(DefLeftPixels, fx), toTwips(DefTopPixels, fy),
              toTwips(DefWidthPixels, fx), toTwips(DefHeightPixels, fy), windowstate::Normal};
  hasDefault_ = true;
}

void FormSize::ClearDefaultSize() {
  default_ = {};
  hasDefault_ = false;
}

void FormSize::Form(QWidget& rForm, std::string_view vName) {
  Form(std::make_unique<QtFormWindow>(rForm), vName);
}

void FormSize::Form(std::unique_ptr<FormWindow> rForm, std::string_view vName) {
  form_ = std::move(rForm);
  if (!attached()) {
    form_.reset();
    return;
  }
  section_ = vName.empty() ? form_->name() : std::string(vName);
  // hasDefault_ stays false here, so a later Form takes its defaults from its own window rather
  // than from this one.
  if (!hasDefault_) default_ = ReadPosition();
  current_.Left = storedNumber("Left", default_.Left, anyNumber);
  current_.Top = storedNumber("Top", default_.Top, anyNumber);
  current_.Width = storedNumber("Width", default_.Width, positive);
  current_.Height = storedNumber("Height", default_.Height, positive);
  current_.WindowState = storedNumber("WindowState", default_.WindowState, windowState);
  // A window closed minimised would open as nothing on the screen, and the
  // user would think the program had not started: it opens normal, in the
  // place and at the size it had.
  if (current_.WindowState == windowstate::Minimised) current_.WindowState = windowstate::Normal;
  ApplyPosition(current_);
}

// A stored value the window cannot use (not a number, out of range, or
// unreadable) counts as missing, so a damaged settings file never keeps a
// window from opening.
int32_t FormSize::storedNumber(std::string_view key, int32_t fallback, bool (*usable)(int32_t)) {
  try {
    // The fallback goes in as the default text, so a missing key comes back as the fallback. Each
    // value is judged alone: a Width of 0 is replaced while a good Left is kept.
    const std::optional<int32_t> value =
        parseWholeNumber(GetValue(section_, key, std::to_string(fallback)));
    return value && usable(*value) ? *value : fallback;
  } catch (const Error&) {
    return fallback;
  }
}

FormPosition FormSize::ReadPosition() const {
  const PixelRect bounds = form_->bounds();
  const double fx = desktop().twipsPerPixelX();
  const double fy = desktop().twipsPerPixelY();
  return {toTwips(bounds.left, fx), toTwips(bounds.top, fy), toTwips(bounds.width, fx),
          toTwips(bounds.height, fy), form_->state()};
}

// Changes the record in place, so afterwards it holds the clamped position. The window is made
// normal before its bounds are set, so that they count as its normal bounds, and the wanted state
// comes last.
void FormSize::ApplyPosition(FormPosition& record) {
  ClampToArea(record);
  const FlagScope applying(applying_);
  if (form_->state() != windowstate::Normal) form_->setState(windowstate::Normal);
  const double fx = desktop().twipsPerPixelX();
  const double fy = desktop().twipsPerPixelY();
  form_->setBounds({toPixels(record.Left, fx), toPixels(record.Top, fy),
                    toPixels(record.Width, fx), toPixels(record.Height, fy)});
  form_->setState(record.WindowState);
  // Runs while applying_ is still set, so an AdjustToMinimum set off by these events returns at
  // once instead of moving the window again.
  form_->processEvents();
}

void FormSize::GetArea() {
  const std::optional<PixelRect> parent = form_->parentClientArea();
  const PixelRect rect = parent ? *parent : desktop().workArea();
  const double fx = desktop().twipsPerPixelX();
  const double fy = desktop().twipsPerPixelY();
  area_ = {toTwips(rect.left, fx), toTwips(rect.top, fy), toTwips(rect.width, fx),
           toTwips(rect.height, fy), 0};
}

// The edges are the area's own: a work area need not start at the screen's
// origin (a panel on the left or top, a primary screen right of another).
void FormSize::ClampToArea(FormPosition& record) {
  // Size is cut first, so that a window moved to the area's left or top edge is sure to fit. With
  // an area from 0 to 28800, Left 24000 and Width 9600 end at 33600, so Left becomes 0.
  GetArea();
  if (record.Width > area_.Width) {
    record.Width = area_.Width;
    record.Left = area_.Left;
  }
  if (record.Height > area_.Height) {
    record.Height = area_.Height;
    record.Top = area_.Top;
  }
  if (record.Left < area_.Left) record.Left = area_.Left;
  if (record.Top < area_.Top) record.Top = area_.Top;
  if (rightOf(record) > rightOf(area_)) record.Left = area_.Left;
  if (bottomOf(record) > bottomOf(area_)) record.Top = area_.Top;
}

void FormSize::SavePosition() {
  if (saving_ || !attached()) return;
  const FlagScope saving(saving_);
  // Taken before the window is made normal below. A maximised window is thus stored as maximised
  // with its normal bounds, and is left in the normal state on return.
  const int32_t state = form_->state();
  // The normal bounds are read first: a window leaving the maximised state
  // may only report them once the window system has answered.
  const PixelRect normal = form_->normalBounds();
  SaveValue(section_, "WindowState", std::to_string(state));
  form_->setState(windowstate::Normal);
  const double fx = desktop().twipsPerPixelX();
  const double fy = desktop().twipsPerPixelY();
  SaveValue(section_, "Left", std::to_string(toTwips(normal.left, fx)));
  SaveValue(section_, "Top", std::to_string(toTwips(normal.top, fy)));
  SaveValue(section_, "Width", std::to_string(toTwips(normal.width, fx)));
  SaveValue(section_, "Height", std::to_string(toTwips(normal.height, fy)));
}

void FormSize::SizeToDefault() {
  if (!attached()) return;
  // A copy, because ApplyPosition would write the clamped values into default_.
  FormPosition record = default_;
  ApplyPosition(record);
}

void FormSize::AdjustToMinimum() {
  if (!attached() || applying_) return;
  current_ = ReadPosition();
  if (current_.WindowState != windowstate::Normal) return;
  if (current_.Width < minimum_.Width) current_.Width = minimum_.Width;
  if (current_.Height < minimum_.Height) current_.Height = minimum_.Height;
  // Uses the area found by the last ApplyPosition. Unlike the clamp, this slides the window back
  // just far enough: with the edge at 28800 and a width of 9600, Left becomes 19200. If the area
  // is smaller than the minimum, the clamp in ApplyPosition still cuts the size.
  if (rightOf(current_) > rightOf(area_))
    current_.Left = checkedInt32(rightOf(area_) - current_.Width);
  if (bottomOf(current_) > bottomOf(area_))
    current_.Top = checkedInt32(bottomOf(area_) - current_.Height);
  ApplyPosition(current_);
}

void FormSize::UseIniFile(std::string_view IniFile) { iniFile_ = IniFile; }

// Shares the section with the window's own values, so Left, Top, Width, Height and WindowState are
// taken as keys. Form must have run first to name the section.
std::string FormSize::GetBaggage(std::string_view Key) { return GetValue(section_, Key, ""); }

void FormSize::SaveBaggage(std::string_view Key, std::string_view Value) {
  SaveValue(section_, Key, Value);
}

std::string FormSize::storeFile() const {
  return iniFile_.empty() ? userSettingsFile(applicationTitle_).string() : iniFile_;
}

std::string FormSize::GetValue(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
  clsINI2 ini;
  // On a first run the settings file may not exist; with the check on, naming it would raise 380
  // instead of giving the default.
  ini.CheckFileExists = false;
  return ini.GetIniKey(storeFile(), section, key, defaultValue);
}

void FormSize::SaveValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string file = storeFile();
  if (iniFile_.empty()) {
    // The per-user folder is made on first use; a failure shows in the write.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  }
  // PutIni rewrites the whole file for this one key, so SavePosition causes five rewrites, and an
  // error in one leaves the earlier values stored.
  clsINI2 ini;
  ini.CheckFileExists = false;
  ini.setIniFileName(file);
  ini.setSection(section);
  ini.setKey(key);
  ini.PutIni(value);
}

}  // namespace pc
