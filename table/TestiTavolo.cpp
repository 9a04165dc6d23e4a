#include "table/TestiTavolo.h"

#include "common/DefScritte.h"
#include "common/modGestione.h"

#include <QVariantList>

namespace TestiTavolo {

namespace {

const QString Spazio = QStringLiteral(" ");
const QString FineRiga = QStringLiteral("\r\n");

} // namespace

Testi TitoloEParametri(const Parametri& p)
{
    using namespace DefScritte;
    Testi testi;
    const QString tavolo = QString::number(p.IDTavolo);

    // The nick goes in as it came from the server: the formatter would turn a "\n" written in it
    // into a line break, so it is appended after the formatting.
    if (p.flgTorneo)
        testi.didascalia = TextTornei::Torneo + Spazio + TextTornei::Di + Spazio + frmListaUtenti::Burraco +
                           QStringLiteral(" - ") + Generico::TavoloN + Spazio + tavolo + Spazio + Generico::ConnessoAs +
                           Spazio + p.NickUtente;
    else
        testi.didascalia =
            modGestione::Formatta(QStringLiteral("Tavolo N° %d Connesso come "), QVariantList{p.IDTavolo}) +
            p.NickUtente;

    testi.TestoParametri = Generico::TavoloN + Spazio + tavolo + FineRiga;

    // Above 1000 the game ends at that score, otherwise after that many hands.
    const int32_t n = p.PunteggioUscita;
    const QString numero = QString::number(n);
    if (n == 1) {
        testi.TestoParametri += numero + QStringLiteral(" smazzata") + FineRiga;
        testi.pezzi << QStringLiteral(" (") + numero + QStringLiteral(" smazzata");
    } else if (n <= 1000) {
        testi.TestoParametri += numero + Spazio + Generico::Smazzate + FineRiga;
        testi.pezzi << QStringLiteral(" (") + numero + Spazio + Generico::Smazzate;
    } else {
        testi.TestoParametri += frmBurraco::ChiusuraBurraco + Spazio + numero + FineRiga;
        testi.pezzi << QStringLiteral(" (") + frmBurraco::ChiusuraBurraco + Spazio + numero;
    }

    // Only the three times a table can be created with are written.
    QString tempo;
    switch (p.TempoMax) {
    case 30:
        tempo = QStringLiteral(": 30 ") + Generico::Secondi;
        break;
    case 60:
        tempo = QStringLiteral(": 1 ") + Generico::Minuto;
        break;
    case 120:
        tempo = QStringLiteral(": 2 ") + Generico::Minuti;
        break;
    default:
        break;
    }
    if (!tempo.isEmpty()) {
        testi.TestoParametri += Generico::DurataTurno + tempo + FineRiga;
        testi.pezzi << Spazio + Generico::Turno + tempo;
    }

    // A tournament sets its own stakes and is always rated: nothing more is said about it.
    if (p.flgTorneo) {
        testi.pezzi << QStringLiteral(")");
        return testi;
    }
    if (p.PinelleInPalio > 0) {
        const QString palio =
            modGestione::Formatta(Generico::PuntiInPalio + QStringLiteral(": %d"), QVariantList{p.PinelleInPalio});
        testi.TestoParametri += palio + FineRiga;
        testi.pezzi << Spazio + palio;
    }
    testi.TestoParametri += (p.Relax ? Generico::NonClass : Generico::DaClass) + FineRiga;
    testi.pezzi << Spazio + (p.Relax ? Generico::DaRelax : Generico::DaClassifica) + QStringLiteral(")");
    return testi;
}

} // namespace TestiTavolo
