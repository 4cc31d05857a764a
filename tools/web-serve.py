#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1 only: a game under test is nobody else's business.

usage: web-serve.py PAGE_DIR [PORT]   (port 0, the default, takes a free one)
"""
import functools
import http.server
import sys
import threading


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript"}

    def end_headers(self):
        # Every build is a new game: no stale script beside a new wasm.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def start(page_dir, port=0):
    """A server on its own thread; returns it (server.server_address has the port)."""
    handler = functools.partial(PageHandler, directory=page_dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    server = start(argv[1], int(argv[2]) if len(argv) > 2 else 0)
    print(f"web: the game is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)",
          flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
