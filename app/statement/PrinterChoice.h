#pragma once
class QPrinter;
class QWidget;

namespace pc::app {

// The printer seam: the print dialog in the program, a fake that prints to
// a PDF file in tests. False when the user cancelled.
class PrinterChoice {
 public:
  virtual ~PrinterChoice() = default;
  virtual bool choose(QPrinter& printer, QWidget* owner) = 0;
};

// The print dialog (CUPS printers).
class PrintDialogChoice : public PrinterChoice {
 public:
  bool choose(QPrinter& printer, QWidget* owner) override;
};

}  // namespace pc::app
