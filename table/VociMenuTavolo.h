// The table menu's wording and its decisions, apart from the window: the nine items with the
// captions they open with and the ones their clicks give, who may report a table's chat, and where
// the drawn menu and its panels stand under the menu button.
#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

namespace VociMenuTavolo {

inline constexpr int NumeroVoci = 9;

// The items top to bottom.
enum Voce : int {
    ChatOspiti = 0,
    Chat = 1,
    Segnala = 2,
    PuntiTerra = 3,
    Punteggio = 4,
    Presenti = 5,
    Parametri = 6,
    Lobby = 7,
    Esci = 8,
};

// The captions the items show at the first opening.
const std::array<QString, NumeroVoci>& DidascalieIniziali();

// The observers' chat switch, by its mark before the click: the caption offers what the next click
// would do once the mark has been turned.
QString DidascaliaChatOspiti(bool spuntaPrima);
// The chat panel's item by whether the panel is shown.
QString DidascaliaChat(bool chatVisibile);
// The table-points item: the click that shows the points offers to hide them, and the other way.
QString DidascaliaPuntiTerra(bool puntiMostrati);
// The score item by whether the seat labels leave the points out.
QString DidascaliaPunteggio(bool punteggioNascosto);

// The abuse report by the user's kind: guests and tourists get a refusal, members and above the
// question that sends the report.
struct EsitoSegnalazione
{
    bool conferma = false;
    QString rifiuto;
};
EsitoSegnalazione Segnalazione(uint8_t tipoUtente, const QString& homepage);

// The menu's box: as wide as its items plus a 10-pixel margin each side, its right edge on the
// menu button's right edge, its top 2 pixels above the button's bottom edge, its height the
// contents' plus the two margins. `larghezzaContenuto` is the item width already widened to the
// button's where it must be.
QRect RiquadroMenu(const QRect& pulsante, int larghezzaContenuto, int altezzaContenuto);
// The items' width: the widest caption, but not narrower than the menu button.
int LarghezzaVoci(int piuLarga, int larghezzaPulsante);

// Where item i stands inside the box: 10 pixels in, one item height and 5 pixels apart.
QPoint PosizioneVoce(int indice, int altezzaVoce);

} // namespace VociMenuTavolo
