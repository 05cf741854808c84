#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FormPosition.h"
#include "FormWindow.h"

class QWidget;

namespace pc {

// Remembers where a window was and how large, restores that when the window
// opens again, keeps it inside the visible area and enforces a minimum size.
// Values are kept in twips per window in a section of the settings file named
// by UseIniFile, or else of the per-user settings file of the application
// (userSettingsFile). The same section also holds the window's "baggage":
// any other texts it wants kept.
//
// Use: set the defaults and minimum, attach the window with Form (which
// restores at once), call AdjustToMinimum when it is resized and
// SavePosition when it closes.
class FormSize {
 public:
  // `applicationTitle` names the per-user settings file.
  explicit FormSize(std::string applicationTitle);
  ~FormSize();
  FormSize(const FormSize&) = delete;
  FormSize& operator=(const FormSize&) = delete;

  void SetMinimumSize(int32_t MinWidth, int32_t MinHeight);
  void SetMinimumSizeInPixels(int32_t MinWidthPixels, int32_t MinHeightPixels);
  // With `CentreOnDesktop` the left and top are first centred in the desktop
  // work area and handed back.
  void SetDefaultSize(int32_t& DefLeft, int32_t& DefTop, int32_t DefWidth, int32_t DefHeight,
                      bool CentreOnDesktop);
  void SetDefaultSizeInPixels(int32_t& DefLeftPixels, int32_t& DefTopPixels,
                              int32_t DefWidthPixels, int32_t DefHeightPixels,
                              bool CentreOnDesktop);
  void ClearDefaultSize();

  // Attaches the window and restores it from the section `vName` (the
  // window's own name when empty). A stored value that is missing or not a
  // usable number is taken from the default (or the window's present bounds).
  void Form(QWidget& rForm, std::string_view vName = {});
  void Form(std::unique_ptr<FormWindow> rForm, std::string_view vName = {});

  // Stores the window's state and its bounds in the normal state.
  void SavePosition();
  void SizeToDefault();
  // Enlarges a normal window to the minimum size and keeps it in the area.
  void AdjustToMinimum();
  // "" goes back to the per-user settings file.
  void UseIniFile(std::string_view IniFile);

  // The stored value of Key in this window's section, "" when absent.
  std::string GetBaggage(std::string_view Key);
  void SaveBaggage(std::string_view Key, std::string_view Value);

  // The settings file values go to, and the window's section.
  std::string storeFile() const;
  const std::string& section() const { return section_; }

 private:
  bool attached() const;
  FormPosition ReadPosition() const;
  void ApplyPosition(FormPosition& record);
  void ClampToArea(FormPosition& record);
  void GetArea();
  int32_t storedNumber(std::string_view key, int32_t fallback, bool (*usable)(int32_t));
  std::string GetValue(std::string_view section, std::string_view key,
                       std::string_view defaultValue) const;
  void SaveValue(std::string_view section, std::string_view key, std::string_view value);

  std::string applicationTitle_;
  FormPosition area_;
  FormPosition current_;
  FormPosition default_;
  FormPosition minimum_;
  std::unique_ptr<FormWindow> form_;
  std::string section_;
  bool applying_ = false;
  bool hasDefault_ = false;
  std::string iniFile_;
  bool saving_ = false;
};

}  // namespace pc
