#!/usr/bin/env python3
"""A local HTTPS server for the update and message tests (and the page
screenshots), on 127.0.0.1 only.

    https_test_server.py <folder>

Makes a test certificate authority and the server's certificates in the
folder with openssl, then serves from it and prints one JSON line with the
ports and the authority's file. It ends when its standard input closes.

Ports:
  tls    the service, with a certificate of the test authority
  rogue  the same, with a certificate of an authority nobody trusts
  plain  the same over plain HTTP
  hang   accepts connections and never says a word

Paths (on tls, rogue and plain):
  /komunikacja/kd/...   the bytes of <folder>/odpowiedz; the address is
                        appended to <folder>/zapytania.log
  /komunikacja/kd/index.php...  the message query: <folder>/wiadomosc when
                        there is one, else as above
  /plik/<name>          <folder>/pliki/<name>
  /wolno/<name>         the same, 1 KiB every 2 ms
  /urwany               announces 200000 bytes, sends 10000, closes
  /bez-dlugosci?n=N     N bytes with no length announced
  /cisza...             reads the request and never answers
  /status/<code>        that status with a short body
  /do-http/<name>       redirect to /plik/<name> on the plain port
  /do-https/<name>      redirect to /plik/<name> on the tls port
"""
import http.server
import json
import os
import socket
import socketserver
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

FOLDER = os.path.abspath(sys.argv[1])
PORTS = {}


def openssl(*arguments):
    subprocess.run(["openssl", *arguments], check=True, cwd=FOLDER,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_authority(name):
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj", "/CN=" + name,
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")


def make_server_certificate(authority, name):
    with open(os.path.join(FOLDER, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=127.0.0.1")
    openssl("x509", "-req", "-in", name + ".csr", "-CA", authority + ".pem", "-CAkey", authority + ".key",
            "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", "server.ext")


def tls_context(name):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(FOLDER, name + ".pem"), os.path.join(FOLDER, name + ".key"))
    return context


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def body(self, status, data, length=True):
        self.send_response(status)
        if length:
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def file(self, name, chunk, pause):
        try:
            with open(os.path.join(FOLDER, "pliki", os.path.basename(name)), "rb") as source:
                data = source.read()
        except OSError:
            self.body(404, b"no such file")
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        for start in range(0, len(data), chunk):
            self.wfile.write(data[start:start + chunk])
            self.wfile.flush()
            if pause:
                time.sleep(pause)

    def redirect(self, port_name, scheme, name):
        self.send_response(302)
        self.send_header("Location", "%s://127.0.0.1:%d/plik/%s" % (scheme, PORTS[port_name], name))
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        address = urllib.parse.urlsplit(self.path)
        path = address.path
        if path.startswith("/komunikacja/kd/"):
            with open(os.path.join(FOLDER, "zapytania.log"), "a") as log:
                log.write(self.path + "\n")
            name = "odpowiedz"
            if path == "/komunikacja/kd/index.php" and os.path.exists(os.path.join(FOLDER, "wiadomosc")):
                name = "wiadomosc"
            try:
                with open(os.path.join(FOLDER, name), "rb") as reply:
                    self.body(200, reply.read())
            except OSError:
                self.body(200, b"")
        elif path.startswith("/plik/"):
            self.file(path[len("/plik/"):], 16384, 0)
        elif path.startswith("/wolno/"):
            self.file(path[len("/wolno/"):], 1024, 0.002)
        elif path == "/urwany":
            self.send_response(200)
            self.send_header("Content-Length", "200000")
            self.end_headers()
            self.wfile.write(b"x" * 10000)
            self.wfile.flush()
            self.close_connection = True
        elif path == "/bez-dlugosci":
            count = int(urllib.parse.parse_qs(address.query).get("n", ["0"])[0])
            self.send_response(200)
            self.end_headers()
            for start in range(0, count, 65536):
                self.wfile.write(b"y" * min(65536, count - start))
        elif path.startswith("/cisza"):
            time.sleep(3600)
        elif path.startswith("/status/"):
            self.body(int(path[len("/status/"):]), b"status page")
        elif path.startswith("/do-http/"):
            self.redirect("plain", "http", path[len("/do-http/"):])
        elif path.startswith("/do-https/"):
            self.redirect("tls", "https", path[len("/do-https/"):])
        else:
            self.body(404, b"no such page")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def __init__(self, context):
        self.context = context
        super().__init__(("127.0.0.1", 0), Handler)

    def get_request(self):
        connection, address = self.socket.accept()
        if self.context:
            # The handshake runs in the request's thread, so that a client
            # that never finishes it holds up nobody else.
            connection = self.context.wrap_socket(connection, server_side=True, do_handshake_on_connect=False)
        return connection, address

    def handle_error(self, request, client_address):
        pass


def serve(name, context):
    server = Server(context)
    PORTS[name] = server.server_address[1]
    threading.Thread(target=server.serve_forever, daemon=True).start()


def main():
    os.makedirs(os.path.join(FOLDER, "pliki"), exist_ok=True)
    make_authority("test-ca")
    make_authority("rogue-ca")
    make_server_certificate("test-ca", "server")
    make_server_certificate("rogue-ca", "rogue")
    serve("tls", tls_context("server"))
    serve("rogue", tls_context("rogue"))
    serve("plain", None)
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(16)
    PORTS["hang"] = silent.getsockname()[1]
    print(json.dumps(dict(PORTS, ca=os.path.join(FOLDER, "test-ca.pem"))), flush=True)
    sys.stdin.read()
    os._exit(0)


main()
