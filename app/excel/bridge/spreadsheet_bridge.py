#!/usr/bin/python3
"""Drives LibreOffice Calc for the program's spreadsheet models.

Run with Debian's /usr/bin/python3 (python3-uno). It starts one office
process and then answers one JSON request per line on standard input with
one JSON reply per line on standard output:

  {"op": "open", "path": "/models/mps.ods"}   workbook read-only, links not updated
  {"op": "sheet", "name": "Input"}            the current sheet
  {"op": "set", "cell": "B4", "value": V}     V: {"kind": "text"|"number"|"date"|"empty", "v": ...}
  {"op": "recalc"} | {"op": "show"} | {"op": "close"}
  {"op": "get", "cell": "TOTAL"}              -> {"ok": true, "value": V, "error": false}
  {"op": "release"}                           ends the bridge (see below)

Every reply is {"ok": true, ...} or {"ok": false, "error": "<why>"}. Values
travel as data: nothing received is ever run as a macro or a formula.
Dates are day serials, day 0 = 30 Dec 1899, as Calc counts them.

"--headless" runs the office without windows in a private profile that is
removed at the end (test runs); otherwise the office runs in the user's own
profile (joining one the user has open), a workbook that was shown stays
open with the user when the bridge ends, and an office that holds other
documents is never ended. "--check" says whether this machine can run the
bridge.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time


def office_program_folder():
    soffice = shutil.which("soffice")
    return os.path.dirname(os.path.realpath(soffice)) if soffice else None


def check():
    try:
        import uno  # noqa: F401
    except ImportError:
        return "python3-uno is not installed"
    folder = office_program_folder()
    if not folder:
        return "LibreOffice (soffice) is not installed"
    if not os.path.exists(os.path.join(folder, "libsclo.so")):
        return "LibreOffice Calc is not installed"
    return ""


class Bridge:
    def __init__(self, headless):
        import uno
        self.uno = uno
        self.headless = headless
        self.profile = tempfile.mkdtemp(prefix="pc-office-") if headless else None
        self.pipe = "pc-spreadsheet-%d" % os.getpid()
        args = ["soffice", "--norestore", "--nologo", "--nodefault",
                "--accept=pipe,name=%s;urp;" % self.pipe]
        if headless:
            args += ["--headless", "--invisible",
                     "-env:UserInstallation=" + uno.systemPathToFileUrl(self.profile)]
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.desktop = self.connect()
        self.doc = None
        self.sheet = None
        self.shown = False

    def connect(self):
        local = self.uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe
        deadline = time.time() + 60
        while True:
            try:
                context = resolver.resolve(url)
                return context.ServiceManager.createInstanceWithContext(
                    "com.sun.star.frame.Desktop", context)
            except Exception:
                if time.time() > deadline:
                    raise RuntimeError("LibreOffice did not start")
                time.sleep(0.25)

    def prop(self, name, value):
        from com.sun.star.beans import PropertyValue
        p = PropertyValue()
        p.Name = name
        p.Value = value
        return p

    def open(self, path):
        if self.doc is not None and not self.shown:
            self.close()
        if not os.path.isfile(path):
            raise RuntimeError("cannot open " + path)
        url = self.uno.systemPathToFileUrl(os.path.abspath(path))
        # Read-only, links not updated, macros never run; hidden until shown.
        props = (self.prop("Hidden", True), self.prop("ReadOnly", True),
                 self.prop("UpdateDocMode", 0), self.prop("MacroExecutionMode", 0))
        doc = self.desktop.loadComponentFromURL(url, "_blank", 0, props)
        if doc is None or not doc.supportsService("com.sun.star.sheet.SpreadsheetDocument"):
            if doc is not None:
                doc.close(True)
            raise RuntimeError("not a spreadsheet: " + path)
        self.doc, self.sheet, self.shown = doc, None, False

    def select_sheet(self, name):
        if self.doc is None:
            raise RuntimeError("no workbook is open")
        sheets = self.doc.Sheets
        if not sheets.hasByName(name):
            raise RuntimeError("no sheet " + name)
        self.sheet = sheets.getByName(name)

    def cell(self, name):
        if self.sheet is None:
            raise RuntimeError("no sheet is selected")
        try:
            cells = self.sheet.getCellRangeByName(name)
        except Exception:
            ranges = self.doc.NamedRanges
            if not ranges.hasByName(name):
                raise RuntimeError("no cell " + name)
            cells = ranges.getByName(name).getReferredCells()
        if cells is None:
            raise RuntimeError("no cell " + name)
        return cells.getCellByPosition(0, 0)

    def set(self, name, value):
        target = self.cell(name)
        kind = value.get("kind")
        if kind == "text":
            target.setString(value["v"])
        elif kind in ("number", "date"):
            target.setValue(float(value["v"]))
        elif kind == "empty":
            target.setString("")
        else:
            raise RuntimeError("unknown value kind")

    def get(self, name):
        from com.sun.star.table.CellContentType import EMPTY, VALUE, TEXT
        target = self.cell(name)
        if target.getError() != 0:
            return {"value": None, "error": True}
        kind = target.getType()
        if kind == EMPTY:
            return {"value": {"kind": "empty"}, "error": False}
        if kind == VALUE:
            return {"value": {"kind": "number", "v": target.getValue()}, "error": False}
        if kind == TEXT:
            return {"value": {"kind": "text", "v": target.getString()}, "error": False}
        # A formula: its result.
        result = target.FormulaResultType2
        from com.sun.star.sheet.FormulaResult import VALUE as FVALUE, STRING as FSTRING
        if result == FVALUE:
            return {"value": {"kind": "number", "v": target.getValue()}, "error": False}
        if result == FSTRING:
            return {"value": {"kind": "text", "v": target.getString()}, "error": False}
        return {"value": None, "error": True}

    def show(self):
        if self.doc is None:
            raise RuntimeError("no workbook is open")
        if not self.headless:
            window = self.doc.CurrentController.Frame.ContainerWindow
            window.setVisible(True)
            # A workbook loaded hidden has no size of its own: give it one
            # (PosSize.POSSIZE) once it is shown.
            window.setPosSize(40, 40, 1100, 760, 15)
            window.toFront()
        self.shown = True

    def close(self):
        if self.doc is not None:
            self.doc.close(True)
        self.doc, self.sheet, self.shown = None, None, False

    def others_open(self):
        """Whether the office holds documents other than ours (the user's)."""
        try:
            return self.desktop.Components.createEnumeration().hasMoreElements()
        except Exception:
            return True

    def release(self):
        if self.shown and not self.headless:
            return  # the workbook stays with the user
        self.close()
        # An office that may be the user's own is never ended under them.
        if self.headless or not self.others_open():
            try:
                self.desktop.terminate()
            except Exception:
                pass  # the office ends as the connection drops
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
        if self.profile:
            shutil.rmtree(self.profile, ignore_errors=True)


def serve(bridge):
    for line in sys.stdin:
        try:
            request = json.loads(line)
            op = request.get("op")
            reply = {"ok": True}
            if op == "open":
                bridge.open(request["path"])
            elif op == "sheet":
                bridge.select_sheet(request["name"])
            elif op == "set":
                bridge.set(request["cell"], request["value"])
            elif op == "recalc":
                bridge.doc.calculateAll()
            elif op == "get":
                reply.update(bridge.get(request["cell"]))
            elif op == "show":
                bridge.show()
            elif op == "close":
                bridge.close()
            elif op == "release":
                bridge.release()
                print(json.dumps(reply), flush=True)
                return
            else:
                raise RuntimeError("unknown request")
        except Exception as failure:  # every failure goes back as a reply
            reply = {"ok": False, "error": str(failure) or type(failure).__name__}
        print(json.dumps(reply), flush=True)
    bridge.release()


def main():
    if "--check" in sys.argv:
        why = check()
        print(why)
        return 1 if why else 0
    why = check()
    if why:
        print(json.dumps({"ok": False, "error": why}), flush=True)
        return 1
    try:
        bridge = Bridge("--headless" in sys.argv)
    except Exception as failure:
        print(json.dumps({"ok": False, "error": str(failure)}), flush=True)
        return 1
    print(json.dumps({"ok": True}), flush=True)
    serve(bridge)
    return 0


if __name__ == "__main__":
    sys.exit(main())
