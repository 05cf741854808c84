#pragma once
#include <QWidget>
#include <string>
#include <string_view>

#include "app/shell/SplashLayout.h"

class QFrame;
class QLabel;

namespace pc::app {

// The window shown while the program starts: on a white panel the logo,
// the product name, the litigation the program was made for, the version
// and the legal notice. It stays, modeless, until start-up unloads it or
// the user clicks it or presses a key. It deletes itself when closed.
class frmSplash : public QWidget {
 public:
  explicit frmSplash(QWidget* parent = nullptr);

  // Texts a caller may set before LoadSplash; empty ones take the defaults
  // of the program's version information.
  void setVersion(std::string_view text) { version_ = text; }
  void setProductName(std::string_view text) { productName_ = text; }
  void setLegalNotice(std::string_view text) { legalNotice_ = text; }
  void setLicenseTo(std::string_view text) { licenseTo_ = text; }
  // A picture file for the logo: kept only when the file exists.
  void setLogo(std::string_view path);
  const std::string& Logo() const { return logo_; }

  // Fills the elements and lays them out.
  void LoadSplash();
  // LoadSplash, show, and let the window paint.
  void LoadAndDisplaySplash();
  void DisplaySplash();
  void HideSplash();
  void ShowYourself();
  void UnloadSplash();
  // Lays the elements out for the window's size and their texts.
  void Sizer();

  // Where the elements are, in twips, after the last Sizer.
  const SplashLayout& layout() const { return layout_; }
  // A text's size in the window's own font, in twips.
  TextExtent measure(const QString& text) const;

  QLabel* productNameLabel() const { return lblProductName_; }
  QLabel* licenseToLabel() const { return lblLicenseTo_; }
  QLabel* versionLabel() const { return lblVersion_; }
  QLabel* legalNoticeLabel() const { return lblLegalNotice_; }
  QLabel* logoLabel() const { return imgLogo_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void place(QWidget* element, const TwipRect& rect);

  std::string version_;
  std::string productName_;
  std::string legalNotice_;
  std::string licenseTo_;
  std::string logo_;
  SplashLayout layout_;

  QFrame* picFrame_;
  QLabel* imgLogo_;
  QLabel* lblProductName_;
  QLabel* lblLicenseTo_;
  QLabel* lblVersion_;
  QLabel* lblLegalNotice_;
};

}  // namespace pc::app
