"""A loopback FTP server for the update-check tests.

Serves a folder on 127.0.0.1 at a free port, which it prints as "PORT <n>" once
it listens. It makes a random account for this run and writes it to a netrc file
readable by its owner only. With TLS (the default) it makes a self-signed
certificate for 127.0.0.1 and requires TLS on the control and data connections.
It ends by itself after its lifetime, so a test that forgets it leaves nothing
running for long.
"""

import argparse
import logging
import os
import secrets
import signal
import sys

from cryptography.hazmat.primitives.asymmetric import ec
from OpenSSL import crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

HOST = "127.0.0.1"


def write_owner_only(path, data):
    if os.path.exists(path):
        os.remove(path)
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(data)


def make_certificate(cert_path, key_path):
    # An elliptic-curve key: made at once, where an RSA key can take a second.
    key = crypto.PKey.from_cryptography_key(ec.generate_private_key(ec.SECP256R1()))
    cert = crypto.X509()
    cert.set_version(2)
    cert.get_subject().CN = HOST
    cert.set_serial_number(secrets.randbits(63))
    cert.gmtime_adj_notBefore(-3600)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
        crypto.X509Extension(b"subjectAltName", False, ("IP:" + HOST).encode()),
    ])
    cert.sign(key, "sha256")
    write_owner_only(key_path, crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    with open(cert_path, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))


class DataHandler(TLS_DTPHandler):
    # pyftpdlib closes a data connection that is readable before a transfer
    # command arrives; a client that starts the TLS handshake right after
    # connecting (libcurl does) would lose its connection. Stay readable while
    # the handshake runs.
    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


def cutting(base, limit):
    class CuttingDataHandler(base):
        # Sends the first bytes of a file, then drops the connection.
        def use_sendfile(self):
            return False

        def send(self, data):
            sent = super().send(bytes(data)[: max(0, limit - self.tot_bytes_sent)])
            if self.tot_bytes_sent >= limit:
                self.handle_close()
            return sent

    return CuttingDataHandler


def refusing(base, name):
    class RefusingHandler(base):
        # Lists the file and gives its size, but does not let it be read.
        def ftp_RETR(self, file):
            if os.path.basename(file) == name:
                self.respond("550 Not readable.")
                return
            return super().ftp_RETR(file)

    return RefusingHandler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, help="the folder served")
    parser.add_argument("--netrc", required=True, help="where to write the account")
    parser.add_argument("--cert", help="where to write the certificate (TLS)")
    parser.add_argument("--plain", action="store_true", help="no TLS")
    parser.add_argument("--cut-after", type=int, default=0, help="drop downloads after this many bytes")
    parser.add_argument("--refuse", help="a file name whose download is refused")
    parser.add_argument("--log", help="where to write the server's log")
    parser.add_argument("--lifetime", type=int, default=60, help="seconds before the server ends")
    args = parser.parse_args()

    if args.log:
        logging.basicConfig(filename=args.log, level=logging.INFO)
    signal.signal(signal.SIGALRM, lambda *_: sys.exit(0))
    signal.alarm(args.lifetime)

    login = "u" + secrets.token_hex(6)
    password = secrets.token_urlsafe(18)
    authorizer = DummyAuthorizer()
    authorizer.add_user(login, password, args.root, perm="elr")
    write_owner_only(args.netrc, f"machine {HOST} login {login} password {password}\n".encode())

    if args.plain:
        handler = type("Handler", (FTPHandler,), {})
        data_handler = handler.dtp_handler
    else:
        handler = type("Handler", (TLS_FTPHandler,), {})
        key = os.path.join(os.path.dirname(os.path.abspath(args.cert)), "server.key")
        make_certificate(args.cert, key)
        handler.certfile = args.cert
        handler.keyfile = key
        handler.tls_control_required = True
        handler.tls_data_required = True
        data_handler = DataHandler
    handler.dtp_handler = cutting(data_handler, args.cut_after) if args.cut_after else data_handler
    if args.refuse:
        handler = refusing(handler, args.refuse)
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0  # answer a wrong password at once
    handler.banner = "loopback update server"

    server = FTPServer((HOST, 0), handler)
    print("PORT", server.address[1], flush=True)
    server.serve_forever(timeout=0.5, handle_exit=True)


if __name__ == "__main__":
    main()
