/*
 * Holds the wording, permissions and pixel arithmetic of the table menu as functions that keep no
 * state. The caption functions each take one flag, while LarghezzaVoci, RiquadroMenu and
 * PosizioneVoce go together: the width from the first feeds the second, and the third places the
 * items inside that box.
 */
#include "table/VociMenuTavolo.h"

#include <algorithm>

namespace VociMenuTavolo {

namespace {

constexpr int Margine = 10;
constexpr int Interlinea = 5;
// The box hangs over the button's bottom edge by this much, so the two read as one.
constexpr int Sovrapposizione = 2;

} // namespace

const std::array<QString, NumeroVoci>& DidascalieIniziali()
{
    // Built at the first call and shared by later ones, in the order of Voce; a new item needs its
    // caption at the same index.
    static const std::array<QString, NumeroVoci> didascalie = {
        QStringLiteral("Blocca chat degli ospiti"), QStringLiteral("Nascondi chat"),
        QStringLiteral("Segnala abuso chat"),       QStringLiteral("Nascondi punti a terra"),
        QStringLiteral("Nascondi punteggio"),       QStringLiteral("Presenti al tavolo"),
        QStringLiteral("Mostra parametri gioco"),   QStringLiteral("Mostra lobby"),
        QStringLiteral("Esci dal tavolo"),
    };
    return didascalie;
}

QString DidascaliaChatOspiti(bool spuntaPrima)
{
    return spuntaPrima ? QStringLiteral("Blocca chat agli ospiti") : QStringLiteral("Attiva chat agli ospiti");
}

QString DidascaliaChat(bool chatVisibile)
{
    return chatVisibile ? QStringLiteral("Nascondi chat") : QStringLiteral("Mostra chat");
}

QString DidascaliaPuntiTerra(bool puntiMostrati)
{
    return puntiMostrati ? QStringLiteral("Nascondi punti a terra") : QStringLiteral("Mostra punti a terra");
}

QString DidascaliaPunteggio(bool punteggioNascosto)
{
    return punteggioNascosto ? QStringLiteral("Mostra punteggio") : QStringLiteral("Nascondi punteggio");
}

EsitoSegnalazione Segnalazione(uint8_t tipoUtente, const QString& homepage)
{
    EsitoSegnalazione esito;
    if (tipoUtente == 0)
        esito.rifiuto = QStringLiteral("Gli ospiti non possono fare segnalazioni.") + QStringLiteral("\r\n") +
                        QStringLiteral("Registrati gratuitamente su ") + homepage;
    else if (tipoUtente == 1)
        esito.rifiuto = QStringLiteral("Solo gli associati possono fare segnalazioni.");
    else
        esito.conferma = true;
    // Exactly one of the two fields is filled, so a caller can test conferma alone.
    return esito;
}

QRect RiquadroMenu(const QRect& pulsante, int larghezzaContenuto, int altezzaContenuto)
{
    const int larghezza = larghezzaContenuto + 2 * Margine;
    // With a button at x 100, 80 wide, and contents 150 wide, the box is 170 wide and starts at
    // 10, so both end at 180.
    return QRect(pulsante.x() + pulsante.width() - larghezza, pulsante.y() + pulsante.height() - Sovrapposizione,
                 larghezza, altezzaContenuto + 2 * Margine);
}

int LarghezzaVoci(int piuLarga, int larghezzaPulsante)
{
    return std::max(piuLarga, larghezzaPulsante);
}

QPoint PosizioneVoce(int indice, int altezzaVoce)
{
    // Item 2 with a height of 20 stands at 10 + 2 * 25 = 60.
    return QPoint(Margine, Margine + indice * (Interlinea + altezzaVoce));
}

} // namespace VociMenuTavolo
