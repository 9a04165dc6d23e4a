"""An HTTP server of the tests on 127.0.0.1 that makes each body as it sends it, so a body of any
size costs it no memory and it can tell how much of one went out before the client hung up.

Prints "HTTP <port>" once it listens, and serves until its standard input closes (its parent ends).
A request for "/<bytes>/<form>" or "/<bytes>/<form>/<status>" is answered with the status (200 when
none is given) and a body of that many bytes of "x", sent in blocks of 64 KiB:
  lunghezza  with a Content-Length;
  chunked    in the chunked transfer coding, with no length;
  chiusura   with neither length nor coding: the body ends where the server closes the connection.
Each answer closes its connection. After each one the server prints
"INVIATI <bytes of the body sent> COMPLETO", or INTERROTTO when the client closed the connection
first.
"""

import socket
import sys
import threading

BLOCCO = 64 * 1024
FRASI = {200: b"OK", 404: b"Not Found", 500: b"Internal Server Error"}
scrittura = threading.Lock()


def annuncia(riga):
    with scrittura:
        sys.stdout.write(riga + "\n")
        sys.stdout.flush()


def leggi_richiesta(cliente):
    richiesta = b""
    while b"\r\n\r\n" not in richiesta:
        parte = cliente.recv(4096)
        if not parte:
            return None
        richiesta += parte
    return richiesta.split(b"\r\n", 1)[0].split(b" ")


def servi(cliente):
    inviati = 0
    completo = False
    try:
        riga = leggi_richiesta(cliente)
        if riga is None or len(riga) < 2:
            return
        parti = riga[1].decode("ascii", "replace").strip("/").split("/")
        totale = int(parti[0])
        forma = parti[1]
        stato = int(parti[2]) if len(parti) > 2 else 200
        testata = b"HTTP/1.1 %d %s\r\nContent-Type: application/octet-stream\r\n" % (
            stato, FRASI.get(stato, b"X"))
        if forma == "lunghezza":
            testata += b"Content-Length: %d\r\n" % totale
        elif forma == "chunked":
            testata += b"Transfer-Encoding: chunked\r\n"
        cliente.sendall(testata + b"Connection: close\r\n\r\n")
        blocco = b"x" * BLOCCO
        while inviati < totale:
            pezzo = blocco[:min(BLOCCO, totale - inviati)]
            if forma == "chunked":
                cliente.sendall(b"%x\r\n" % len(pezzo) + pezzo + b"\r\n")
            else:
                cliente.sendall(pezzo)
            inviati += len(pezzo)
        if forma == "chunked":
            cliente.sendall(b"0\r\n\r\n")
        completo = True
    except (OSError, ValueError, IndexError):
        pass
    finally:
        try:
            cliente.shutdown(socket.SHUT_WR)
        except OSError:
            pass
        cliente.close()
        annuncia("INVIATI %d %s" % (inviati, "COMPLETO" if completo else "INTERROTTO"))


def accetta(server):
    while True:
        cliente, _ = server.accept()
        threading.Thread(target=servi, args=(cliente,), daemon=True).start()


def main():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    annuncia("HTTP %d" % server.getsockname()[1])
    threading.Thread(target=accetta, args=(server,), daemon=True).start()
    sys.stdin.read()


if __name__ == "__main__":
    main()
