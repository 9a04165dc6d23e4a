"""The FTP server of the tests, on 127.0.0.1, over a folder of its own.

Prints one line per listener, "<kind> <port>", and serves until it is stopped or its parent ends:
  FTP   pyftpdlib with the account tessimora/segreta (all rights) and anonymous (read only);
        files named "tronca..." break off mid-transfer (half a download, or the data connection
        dropped after 64 KiB of an upload); uploads named "lento..." are read with a pause of 2 ms
        before each read of at most 64 KiB, so that the client's socket fills; uploads named "rifiuta452..." and "rifiuta552..." are
        refused with that code once all their data has arrived; files named "elencato_corto..."
        are listed with half their size. Folders named "generato-..." are listed from a generator,
        not from the disk (see elenco_generato), so that a listing can be as long as a test needs.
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
from pyftpdlib.handlers import BufferedIteratorProducer, DTPHandler, FTPHandler, proto_cmds
from pyftpdlib.servers import FTPServer

TAGLIO_UPLOAD = 64 * 1024
PAUSA_LENTA = 0.002


def nome_base(percorso):
    return os.path.basename(percorso or "")


def elenco_generato(percorso, mlsd):
    """The listing of a folder named "generato-voci-<N>" or "generato-riga-<K>", or None.

    voci: N entries "f00000000.bin" ... of 1000 bytes each, with "cercato.txt" (4242 bytes) after
          the first N/2 and "ultimo.txt" (77 bytes) at the end, its line not ended.
    riga: one line of K KiB of "x" that is no entry, then the entry "dopo.txt" (5 bytes).
    Lines in the MLSD form or in the Unix form of LIST, ended by CR LF.
    """
    parti = nome_base(percorso).split("-")
    if len(parti) != 3 or parti[0] != "generato" or not parti[2].isdigit():
        return None
    quanti = int(parti[2])

    def riga(nome, dimensione):
        if mlsd:
            return "type=file;size=%d;modify=20170305140709;perm=r; %s" % (dimensione, nome)
        return "-rw-r--r--   1 owner group %8d Mar  5 14:07 %s" % (dimensione, nome)

    def voci():
        passo = 2000
        for inizio in range(0, quanti, passo):
            blocco = [riga("f%08d.bin" % i, 1000) + "\r\n" for i in range(inizio, min(inizio + passo, quanti))]
            if inizio <= quanti // 2 < inizio + passo:
                blocco.insert(quanti // 2 - inizio, riga("cercato.txt", 4242) + "\r\n")
            yield "".join(blocco).encode()
        yield riga("ultimo.txt", 77).encode()

    def una_riga():
        pezzo = b"x" * 1024
        for _ in range(quanti):
            yield pezzo
        yield ("\r\n" + riga("dopo.txt", 5) + "\r\n").encode()

    if parti[1] == "voci":
        return voci()
    if parti[1] == "riga":
        return una_riga()
    return None


class DatiDifettosi(DTPHandler):
    def _nome_file(self):
        return getattr(self.file_obj, "name", "") if self.file_obj is not None else ""

    def handle_read(self):
        if self.receive and nome_base(self._nome_file()).startswith("lento"):
            time.sleep(PAUSA_LENTA)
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


    def _elenca_generato(self, percorso, comando):
        generato = elenco_generato(percorso, comando == "MLSD")
        if generato is None:
            return False
        self.push_dtp_data(BufferedIteratorProducer(generato), isproducer=True, cmd=comando)
        return True

    def ftp_MLSD(self, path):
        return path if self._elenca_generato(path, "MLSD") else super().ftp_MLSD(path)

    def ftp_LIST(self, path):
        return path if self._elenca_generato(path, "LIST") else super().ftp_LIST(path)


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
