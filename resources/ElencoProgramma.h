// The list of the program folder's files (resources/programma.tsv): what the generator makes and
// what the tests check, one entry per file once the braces of a line are expanded.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct VoceProgramma
{
    QString percorso;  // under the program folder, with backslashes: "immagini\carte\standard\retro.png"
    QString formato;   // png, png-alfa, jpg, gif, gif-trasparente, ico, cur, wav, testo
    int larghezza = 0; // pixels; 0 where it does not apply
    int altezza = 0;
    QString contenuto; // what the file shows
    int riga = 0;      // line of the list, for messages
};

namespace ElencoProgramma {

// "a{1..3,x}b{c,d}" -> a1bc a1bd a2bc ... in order. A malformed brace is kept as written.
QStringList Espandi(const QString& modello);

// Reads the list; on a malformed line returns false and says where in `errore`.
bool Leggi(const QString& file, QList<VoceProgramma>& voci, QString* errore = nullptr);

// The path as a relative file path with slashes: "immagini/carte/standard/retro.png".
QString PercorsoFile(const VoceProgramma& voce);

} // namespace ElencoProgramma
