/*
 * Loads the tutorial text of the current language into a fixed array of pages. The file is read
 * whole, decoded from Windows-1252 and cut into lines, which go to the current page until a break
 * line moves on to the next. The flag is set only after the last line, so a reader must test it
 * and not the pages, which may hold text while it is still false.
 */
#include "common/Generale_Istruzioni.h"

#include "common/DefScritte.h"
#include "platform/Cp1252.h"
#include "platform/Percorsi.h"

#include <QFile>

namespace Generale {

QString PagineIstruzioni[NumeroPagineIstruzioni];
bool flgIstruzioniCaricate = false;

namespace {

QString FileIstruzioni()
{
    const QString nome = DefScritte::Lingua == QLatin1String("ita")
                             ? QStringLiteral("\\Testi\\istruzioni.txt")
                             : QStringLiteral("\\Testi\\istruzioni_") + DefScritte::Lingua + QStringLiteral(".txt");
    return Percorsi::Risolvi(Percorsi::CartellaProgramma() + nome);
}

} // namespace

void CaricaIstruzioni()
{
    if (flgIstruzioniCaricate)
        return;
    QFile file(FileIstruzioni());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray contenuto = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    const QString testo = Cp1252::Decodifica(contenuto);
    // A call that stopped half-way leaves text behind with the flag still false; without this a
    // second call would append to it.
    for (QString& p : PagineIstruzioni)
        p.clear();
    const QString aCapo = QStringLiteral("\r\n");
    int pagina = 0;
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        // A line ends at CR LF, at a lone CR or at a lone LF, as a text-mode reader takes it.
        qsizetype fine = inizio;
        while (fine < testo.size() && testo[fine] != u'\r' && testo[fine] != u'\n')
            ++fine;
        const QStringView riga = QStringView(testo).mid(inizio, fine - inizio);
        inizio = fine + 1;
        if (fine < testo.size() && testo[fine] == u'\r' && inizio < testo.size() && testo[inizio] == u'\n')
            ++inizio;
        // Tested only when another line follows, so a file may end right after its 21st break.
        if (pagina >= NumeroPagineIstruzioni)
            return;
        if (riga == QLatin1String("[BREAK]")) {
            PagineIstruzioni[pagina] += aCapo + DefScritte::dichiaro::PuoiDisattivareTutorial;
            ++pagina;
        } else {
            PagineIstruzioni[pagina] += riga;
            PagineIstruzioni[pagina] += aCapo;
        }
    }
    flgIstruzioniCaricate = true;
}

} // namespace Generale
