#include "QtShellService.h"

#include <QDesktopServices>
#include <QUrl>

#include "common/core/Error.h"

namespace pc {

void QtShellService::open(QWidget*, const ShellTarget& target) {
  // The desktop opener has no owner window; the caller's window only matters
  // to the system the calls were written for.
  const QString address = QString::fromStdString(target.address);
  const QUrl url = target.kind == ShellTarget::Kind::Document
                       ? QUrl::fromLocalFile(address)
                       : QUrl(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  const bool allowed = target.kind == ShellTarget::Kind::Document
                           ? url.isLocalFile()
                           : scheme == u"http" || scheme == u"https" || scheme == u"mailto";
  if (!url.isValid() || !allowed)
    raiseError(err::InvalidCall, "ShellOpen", "The address is not valid.");
  // A desktop without an opener would otherwise fail in silence.
  if (!QDesktopServices::openUrl(url))
    raiseError(err::InvalidCall, "ShellOpen",
               "The desktop has no program to open it.");
}

}  // namespace pc
