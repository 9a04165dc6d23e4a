"""The FTP server of the tests, on 127.0.0.1, over a folder of its own.

Prints one line per listener, "<kind> <port>", and serves until it is stopped or its parent ends:
  FTP   pyftpdlib with the account tessimora/segreta (all rights) and anonymous (read only);
        files named "tronca..." break off mid-transfer (half a download, or the data connection
        dropped after 64 KiB of an upload); uploads named "rifiuta452..." and "rifiuta552..." are
        refused with that code once all their data has arrived; files named "elencato_corto..."
        are listed with half their size.
  LIST  the same server without MLSD, so listings come from LIST.
  MUTO  accepts connections and never says a word.
"""

import argparse
import logging
import os
import socket
import struct
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, proto_cmds
from pyftpdlib.servers import FTPServer

TAGLIO_UPLOAD = 64 * 1024


def nome_base(percorso):
    return os.path.basename(percorso or "")


class DatiDifettosi(DTPHandler):
    def _nome_file(self):
        return getattr(self.file_obj, "name", "") if self.file_obj is not None else ""

    def handle_read(self):
        super().handle_read()
        if self.receive and nome_base(self._nome_file()).startswith("tronca") \
                and self.tot_bytes_received > TAGLIO_UPLOAD and not self._closed:
            # An abrupt end: a reset, not an orderly close.
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self._resp = ("426 Connection closed; transfer aborted.", logging.info)
            self.close()

    handle_read_event = handle_read

    def handle_close(self):
        if not self._closed and self.receive:
            percorso = self._nome_file()
            for codice in ("452", "552"):
                if nome_base(percorso).startswith("rifiuta" + codice):
                    # Gone before the client hears the refusal.
                    self.file_obj.close()
                    os.remove(percorso)
                    self._resp = (codice + " Insufficient storage space: file refused.", logging.info)
                    self.close()
                    return
        if not self._closed and not self.receive and getattr(self.cmd_channel, "tronca", False):
            self.cmd_channel.tronca = False
            self._resp = ("426 Connection closed; transfer aborted.", logging.info)
            self.close()
            return
        super().handle_close()


class FileSystemBugiardo(AbstractedFS):
    def _dimensione(self, percorso, stato):
        if nome_base(percorso).startswith("elencato_corto"):
            valori = list(stato)
            valori[6] = stato.st_size // 2
            return os.stat_result(valori)
        return stato

    def stat(self, path):
        return self._dimensione(path, super().stat(path))

    def lstat(self, path):
        return self._dimensione(path, super().lstat(path))


class Gestore(FTPHandler):
    dtp_handler = DatiDifettosi
    abstracted_fs = FileSystemBugiardo
    auth_failed_timeout = 0
    use_sendfile = False
    tronca = False

    def ftp_RETR(self, file):
        if nome_base(file).startswith("tronca"):
            with open(file, "rb") as sorgente:
                dati = sorgente.read()
            self.tronca = True
            self.push_dtp_data(dati[: len(dati) // 2], cmd="RETR")
            return file
        return super().ftp_RETR(file)


class GestoreSenzaMlsd(Gestore):
    proto_cmds = {k: v for k, v in proto_cmds.items() if k != "MLSD"}


def muto():
    ascolto = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    ascolto.bind(("127.0.0.1", 0))
    ascolto.listen(16)
    tenute = []

    def accetta():
        while True:
            connessione, _ = ascolto.accept()
            tenute.append(connessione)

    threading.Thread(target=accetta, daemon=True).start()
    return ascolto.getsockname()[1]


def sorveglia_genitore():
    genitore = os.getppid()
    while os.getppid() == genitore:
        time.sleep(0.5)
    os._exit(0)


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--radice", required=True)
    argomenti.add_argument("--utente", default="tessimora")
    argomenti.add_argument("--password", default="segreta")
    opzioni = argomenti.parse_args()

    logging.basicConfig(level=logging.ERROR)
    autorizzazioni = DummyAuthorizer()
    autorizzazioni.add_user(opzioni.utente, opzioni.password, opzioni.radice, perm="elradfmwMT")
    autorizzazioni.add_anonymous(opzioni.radice, perm="elr")

    Gestore.authorizer = autorizzazioni
    GestoreSenzaMlsd.authorizer = autorizzazioni
    principale = FTPServer(("127.0.0.1", 0), Gestore)
    senza_mlsd = FTPServer(("127.0.0.1", 0), GestoreSenzaMlsd)

    print("FTP %d" % principale.address[1])
    print("LIST %d" % senza_mlsd.address[1])
    print("MUTO %d" % muto())
    sys.stdout.flush()
    threading.Thread(target=sorveglia_genitore, daemon=True).start()
    principale.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
