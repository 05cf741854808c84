/*
 * Shows the borderless start-up window and fits its texts into it. Loading puts in the texts,
 * using the program's own version details where none were set, and then measures them so that the
 * layout arithmetic can place each element; displaying comes after that. Layout is done in twips
 * and turned into pixels only when an element is placed. Closing the window also deletes it,
 * whether the program or the user closes it.
 */
#include "app/shell/frmSplash.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/shell/ProgramFiles.h"
#include "app/shell/modDataEntry.h"
#include "common/qt/QtText.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowServices.h"

namespace pc::app {
namespace {

// At 15 twips to the pixel this size comes to 282 by 250 pixels.
constexpr int32_t kClientWidth = 4230;
constexpr int32_t kClientHeight = 3750;

// Line breaks as the window writes them (CR LF) shown and measured as one.
QString displayText(std::string_view s) { return toQString(s).replace(QStringLiteral("\r\n"), "\n"); }

QFont arial(double points, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The built-in logo: the product's name on a dark band, 273 by 90 pixels.
QPixmap builtInLogo() {
  // At 15 twips to the pixel the layout's logo of 4095 by 1350 twips is exactly this size, so the
  // picture is not stretched there.
  QPixmap logo(273, 90);
  logo.fill(QColor(0x1f, 0x3a, 0x5f));
  QPainter painter(&logo);
  painter.setPen(Qt::white);
  painter.setFont(arial(26, true));
  painter.drawText(QRect(0, 6, 273, 52), Qt::AlignCenter, QStringLiteral("ZORIQ"));
  painter.setFont(arial(10, false));
  painter.drawText(QRect(0, 56, 273, 26), Qt::AlignCenter,
                   QStringLiteral("Pension Loss Calculator"));
  return logo;
}

QLabel* textLine(QWidget* parent, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Wrapping is needed because the layout gives longer texts more height, not more width.
  label->setWordWrap(true);
  label->setFont(font);
  return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      picFrame_(new QFrame(this)),
      imgLogo_(new QLabel(picFrame_)),
      lblProductName_(textLine(picFrame_, arial(12, true))),
      lblLicenseTo_(textLine(picFrame_, arial(8.25, false))),
      lblVersion_(textLine(picFrame_, arial(12, true))),
      lblLegalNotice_(textLine(picFrame_, arial(8.25, false))) {
  setObjectName(QStringLiteral("frmSplash"));
  // Whoever keeps a pointer to this window must use one that notices the deletion.
  setAttribute(Qt::WA_DeleteOnClose);
  // Without a focus policy the window might not receive the key press that dismisses it.
  setFocusPolicy(Qt::StrongFocus);
  setFont(arial(8.25, false));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);
  picFrame_->setAutoFillBackground(true);
  picFrame_->setPalette(white);
  imgLogo_->setPixmap(builtInLogo());
  // Any picture is stretched to the logo's rectangle, whatever its own size.
  imgLogo_->setScaledContents(true);

  const Desktop& screen = desktop();
  const QSize client(toPixels(kClientWidth, screen.twipsPerPixelX()),
                     toPixels(kClientHeight, screen.twipsPerPixelY()));
  // The size must be fixed before Sizer runs, since the layout starts from the window's width and
  // height.
  setFixedSize(client);
  const PixelRect area = screen.workArea();
  // Centred in the work area: 1920 pixels less a window of 282 leaves 819 on the left, added to
  // the area's own left edge.
  move(area.left + (area.width - client.width()) / 2,
       area.top + (area.height - client.height()) / 2);
  Sizer();
}

void frmSplash::setLogo(std::string_view path) {
  // A missing file clears the path, and loading then keeps the built-in logo.
  logo_ = FileExists(path) ? std::string(path) : "";
}

TextExtent frmSplash::measure(const QString& text) const {
  // Measures with the window's own font, which matches the licence and legal labels. The bold
  // lines use a larger font, so this would not fit them.
  const QFontMetricsF metrics(font());
  // The box is huge and wrapping is not asked for, so only line breaks in the text start a new
  // line and the width is that of the widest line.
  const QRectF box =
      metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text);
  // An empty text still measures one line high.
  const double height = text.isEmpty() ? metrics.height() : box.height();
  const Desktop& screen = desktop();
  return {box.width() * screen.twipsPerPixelX(), height * screen.twipsPerPixelY()};
}

void frmSplash::LoadSplash() {
  const ProgramVersionInfo& info = kProgramVersion;
  // A version text that was set is shown as it is; only the built-in one gets the word "Version"
  // in front.
  lblVersion_->setText(version_.empty() ? QStringLiteral("Version ") + toQString(AppVersion(info))
                                        : toQString(version_));
  lblProductName_->setText(toQString(productName_.empty() ? kAppTitle : productName_));
  const std::string legal =
      legalNotice_.empty() ? std::string(info.legalNotice) + "\r\n" + std::string(info.comments)
                           : legalNotice_;
  lblLegalNotice_->setText(displayText(legal));
  lblLicenseTo_->setText(displayText(licenseTo_));
  if (!logo_.empty()) {
    // A picture that does not load leaves the built-in logo.
    const QPixmap picture(toQString(logo_));
    if (!picture.isNull()) imgLogo_->setPixmap(picture);
  }
  // Must follow the texts, because the heights and positions depend on their measured size.
  Sizer();
}

void frmSplash::LoadAndDisplaySplash() {
  LoadSplash();
  DisplaySplash();
}

void frmSplash::DisplaySplash() {
  show();
  activateWindow();
  setFocus();
  // Start-up carries on without returning to the event loop, so pending events are handled here to
  // get the window painted.
  QApplication::processEvents();
}

void frmSplash::HideSplash() { hide(); }

void frmSplash::ShowYourself() {
  show();
  // Paints at once instead of waiting for the event loop.
  repaint();
}

void frmSplash::UnloadSplash() { close(); }

void frmSplash::Sizer() {
  const Desktop& screen = desktop();
  // The layout is kept between calls. The constructor's call sees empty texts, and the one after
  // loading corrects the heights.
  sizeSplash(layout_, toTwips(width(), screen.twipsPerPixelX()),
             toTwips(height(), screen.twipsPerPixelY()), measure(lblLicenseTo_->text()),
             measure(lblLegalNotice_->text()));
  place(picFrame_, layout_.frame);
  place(imgLogo_, layout_.logo);
  place(lblProductName_, layout_.productName);
  place(lblLicenseTo_, layout_.licenseTo);
  place(lblVersion_, layout_.version);
  place(lblLegalNotice_, layout_.legalNotice);
  update();
}

void frmSplash::place(QWidget* element, const TwipRect& rect) {
  const Desktop& screen = desktop();
  const double x = screen.twipsPerPixelX();
  const double y = screen.twipsPerPixelY();
  // Positions are relative to the element's parent: the frame's to the window, the others' to the
  // frame. Each axis has its own scale.
  element->setGeometry(toPixels(rect.left, x), toPixels(rect.top, y), toPixels(rect.width, x),
                       toPixels(rect.height, y));
}

// A click or a key press dismisses the splash even while start-up is still running.
void frmSplash::mousePressEvent(QMouseEvent*) { UnloadSplash(); }

void frmSplash::keyPressEvent(QKeyEvent*) { UnloadSplash(); }

}  // namespace pc::app
