#!/usr/bin/env python3
"""A small web server on 127.0.0.1 for the updater's tests.

Serves the files of one folder and injects the faults a download must
survive. Paths:
  /files/NAME          the file, whole
  /short/NAME          the file with a Content-Length larger than what is sent
  /stall/NAME          half of the file, then silence until the client gives up
  /endless/ANY         a body without end (no length), until the client gives up
  /trickle/ANY         16 bytes every 50 ms, until the client gives up
  /status/CODE         an error answer with that status and its reason
  /redirect?to=URL     a 302 to URL (any scheme: the client must refuse others)
  /headers             the request headers of the last request, as text

Prints its port on the first line of standard output. It stops by itself
once no request came for --idle seconds, and every loop is bounded.
"""
import argparse
import http.server
import os
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse

STALL_SECONDS = 20  # longer than any test's low-speed limit, bounded all the same
ENDLESS_BYTES = 1 << 30  # far beyond any bound of the client, bounded all the same


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."
    last_headers = ""
    last_seen = time.monotonic()

    def log_message(self, *args):
        pass

    def do_GET(self):
        Handler.last_seen = time.monotonic()
        url = urllib.parse.urlparse(self.path)
        if url.path != "/headers":
            Handler.last_headers = "".join(f"{k}: {v}\n" for k, v in self.headers.items())
        parts = url.path.split("/", 2)
        kind = parts[1] if len(parts) > 1 else ""
        name = urllib.parse.unquote(parts[2]) if len(parts) > 2 else ""
        if kind == "headers":
            return self.send_body(200, Handler.last_headers.encode())
        if kind == "status":
            code = int(name)
            return self.send_body(code, b"<html><body>error page</body></html>")
        if kind == "redirect":
            target = urllib.parse.parse_qs(url.query).get("to", [""])[0]
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if kind == "endless":
            return self.send_endless()
        if kind == "trickle":
            return self.send_trickle()
        data = self.read_file(name)
        if data is None:
            return self.send_body(404, b"<html><body>not found</body></html>")
        if kind == "files":
            return self.send_body(200, data)
        if kind == "short":
            self.send_response(200)
            self.send_header("Content-Length", str(len(data) + 1000))
            self.end_headers()
            self.wfile.write(data)
            self.wfile.flush()
            self.close_connection = True
            return
        if kind == "stall":
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            deadline = time.monotonic() + STALL_SECONDS
            while time.monotonic() < deadline:
                time.sleep(0.1)
            self.close_connection = True
            return
        self.send_body(404, b"unknown path")

    def send_endless(self):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        block = b"x" * 65536
        try:
            for _ in range(ENDLESS_BYTES // len(block)):
                self.wfile.write(block)
        except OSError:
            pass
        self.close_connection = True

    def send_trickle(self):
        self.send_response(200)
        self.send_header("Content-Length", str(1 << 20))
        self.end_headers()
        deadline = time.monotonic() + STALL_SECONDS
        try:
            while time.monotonic() < deadline:
                self.wfile.write(b"; trickling ...\n")
                self.wfile.flush()
                time.sleep(0.05)
        except OSError:
            pass
        self.close_connection = True

    def read_file(self, name):
        path = os.path.join(Handler.root, os.path.basename(name))
        if not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def send_body(self, code, body):
        self.send_response(code)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--idle", type=float, default=120)
    args = parser.parse_args()
    Handler.root = args.root
    server = Server(("127.0.0.1", 0), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)

    def stop_when_idle():
        while time.monotonic() - Handler.last_seen < args.idle:
            time.sleep(0.5)
        server.shutdown()

    threading.Thread(target=stop_when_idle, daemon=True).start()
    server.serve_forever(poll_interval=0.2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
