/*
 * Lets the user set up the caller's printer in Qt's modal print dialog.
 */
#include "app/statement/PrinterChoice.h"

#include <QPrintDialog>

namespace pc::app {

bool PrintDialogChoice::choose(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace pc::app
