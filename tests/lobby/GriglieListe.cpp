/*
 * Builds the users and tables that the grid tests feed in, and the environment they run in. The
 * fixture sets the global user, room and texts, then registers a packet builder that records each
 * request as text instead of sending it. Elenca and ElencaTavoli take a grid through a whole
 * reload: drawing off, clear, write, sort, drawing on. Tests then read the rows back, take the
 * recorded requests or click at computed positions. The registrations are global, so TearDown has
 * to undo them before the fixture goes away.
 */
#include "tests/lobby/GriglieListe.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "lobby/lists/modIcone_Elenchi.h"

#include <QMouseEvent>
#include <QTest>

namespace {

// Appends the low byte first: 300 becomes 2C 01 00 00. The unsigned cast keeps the shift well
// defined for negative values.
void Long(QByteArray& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>(static_cast<uint32_t>(v) >> (8 * i) & 0xFF));
}

} // namespace

std::vector<Utente> TrecentoUtenti()
{
    std::vector<Utente> utenti;
    for (int i = 0; i < 300; ++i) {
        // A stride prime to 300 spreads the numbers, so the list comes in no order.
        const int n = (i * 7) % 300;
        QString nick = QStringLiteral("Utente%1").arg(n, 3, 10, QLatin1Char('0'));
        // One nick in three is lower case, so an order that minds case would show.
        if (n % 3 == 0)
            nick = nick.toLower();
        Utente u;
        u.nick = nick;
        u.tipo = static_cast<uint8_t>(n % 6);
        u.stato = static_cast<uint8_t>(n % 16);
        // The number is cut to a byte, so user 299 gets 43 games.
        u.partite = static_cast<uint8_t>(n);
        u.abbandoni = static_cast<uint8_t>(n % 5);
        u.titolo = static_cast<uint8_t>(n % 21);
        utenti.push_back(u);
    }
    return utenti;
}

std::vector<Tavolo> CinquantaTavoli()
{
    std::vector<Tavolo> tavoli;
    for (int i = 0; i < 50; ++i) {
        const int n = (i * 13) % 50;
        const uint8_t posti = n % 2 ? 2 : 4;
        // Seated players run from none to a full table, and multiples of five get state bit 4.
        // Table 1015 has 2 seats, 15 % 3 = 0 seated and state 3 | 4 = 7. Bit 8 is never set, so
        // none is staff-only.
        tavoli.push_back({1000 + n, static_cast<uint8_t>(n % (posti + 1)), posti,
                          static_cast<uint8_t>(n % 4 | (n % 5 == 0 ? 4 : 0))});
    }
    return tavoli;
}

QByteArray CorpoUtenti(const std::vector<Utente>& utenti, int32_t conteggio)
{
    QByteArray b;
    // A negative count means the real one; any other value is written as given, even when it
    // disagrees with the users that follow.
    Long(b, conteggio < 0 ? static_cast<int32_t>(utenti.size()) : conteggio);
    for (const Utente& u : utenti) {
        b += u.nick.toLatin1();
        b.append('\0');
        for (uint8_t v : {u.tipo, u.stato, u.partite, u.vittorie, u.abbandoni, u.titolo, u.anzianita})
            b.append(static_cast<char>(v));
    }
    return b;
}

// Each table takes ten bytes after the count: game, four for the number, seated, seats, state and
// two fixed ones.
QByteArray CorpoTavoli(const std::vector<Tavolo>& tavoli, int32_t conteggio)
{
    QByteArray b;
    Long(b, conteggio < 0 ? static_cast<int32_t>(tavoli.size()) : conteggio);
    for (const Tavolo& t : tavoli) {
        b.append(static_cast<char>(t.gioco));
        Long(b, t.numero);
        b.append(static_cast<char>(t.seduti));
        b.append(static_cast<char>(t.posti));
        b.append(static_cast<char>(t.stato));
        // The length is needed because the second byte is zero and would otherwise end the string.
        b.append("\x07\x00", 2);
    }
    return b;
}

void GriglieListe::SetUpTestSuite()
{
    // The folder must be set before the pictures are loaded. Each derived suite runs this again,
    // so the earlier pictures are released first.
    DefScritte::PercorsoImmagini = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "\\immagini\\");
    modIcone::RilasciaIcone();
    modIcone::CaricaIcone();
}

void GriglieListe::SetUp()
{
    Generale::NickUtente = QStringLiteral("Ludovica");
    Generale::TipoUtente = 2;
    Generale::StanzaCorrente = 3;
    Generale::flgRecuperoTavoli = false;
    for (uint8_t& v : Generale::StatisticheUtente)
        v = 0;
    DefScritte::Generico::TavoloN = QStringLiteral("Tavolo");
    DefScritte::frmListaUtenti::Giocatori = QStringLiteral("Giocatori");
    DefScritte::frmListaUtenti::StatoPartita = QStringLiteral("Stato");
    DefScritte::frmListaUtenti::InAttesa = QStringLiteral("In attesa");
    DefScritte::frmListaUtenti::InCorso = QStringLiteral("In corso");
    // Each request becomes "room:code(values)", such as "3:14(77)", with the values joined by
    // commas.
    invio.costruisci = [this](int16_t stanza, Generale::AzioneClient azione, const QVariantList& valori) {
        QStringList testi;
        for (const QVariant& v : valori)
            testi << v.toString();
        inviati_ << QStringLiteral("%1:%2(%3)").arg(stanza).arg(Generale::CodiceAzione(azione)).arg(testi.join(','));
    };
    Generale::CostruttorePacchetti::Registra(&invio);
    // Leaves room for ten user rows below the header, which the check on the centred selection
    // counts on.
    grdUtenti.resize(300, 18 + 10 * GrigliaUtenti::AltezzaRiga);
    grdLista.resize(360, 200);
    utenti.Prepara();
    tavoli.Prepara();
    utenti.Collega(vistaUtenti);
    tavoli.Collega(vistaTavoli);
    ElenchiLobby::Registra(&elenchi);
}

void GriglieListe::TearDown()
{
    ElenchiLobby::Registra(nullptr);
    Generale::CostruttorePacchetti::Registra(nullptr);
    Generale::NickUtente.clear();
    Generale::TipoUtente = 0;
    Generale::StanzaCorrente = 1;
}

void GriglieListe::Elenca(const std::vector<Utente>& lista)
{
    utenti.Redraw(false);
    utenti.CancellaUtenti();
    for (const Utente& u : lista)
        utenti.ScriviUtente(u.nick, u.tipo, u.stato, u.partite, u.vittorie, u.abbandoni, u.titolo, false, u.anzianita);
    utenti.SortUtenti();
    utenti.Redraw(true);
    utenti.Refresh();
    // The empty nick picks the user kept from the previous list, or the first row.
    utenti.SelezionaUtente(QString(), false);
}

// There is no explicit selection here, so the first table must be chosen by the grid itself during
// these calls.
void GriglieListe::ElencaTavoli(const std::vector<Tavolo>& lista)
{
    tavoli.Redraw(false);
    tavoli.CancellaTavoli();
    for (const Tavolo& t : lista)
        tavoli.ScriviTavolo(t.gioco, t.numero, t.seduti, t.posti, t.stato, 0);
    tavoli.SortTavoli();
    tavoli.Redraw(true);
    tavoli.Refresh();
}

QStringList GriglieListe::Nick() const
{
    QStringList nick;
    // Row 0 is the header and RigaUtenti the next free row, so blank rows are left out.
    for (int32_t r = 1; r < utenti.RigaUtenti; ++r)
        nick << grdUtenti.Modello().TextMatrix(r, GrigliaUtenti::ColNick);
    return nick;
}

QStringList GriglieListe::NumeriTavoli() const
{
    QStringList numeri;
    for (int32_t r = 1; r < tavoli.RigaTavoli; ++r)
        numeri << grdLista.Modello().TextMatrix(r, GrigliaTavoli::ColTavolo);
    return numeri;
}

// Taking the list also empties it, so each check sees only the requests since the last call; a
// bare call discards them.
QStringList GriglieListe::Inviati()
{
    return std::exchange(inviati_, {});
}

// Sends a real mouse click, so the cell must be in view.
void GriglieListe::Clicca(Griglia& griglia, int32_t riga, int32_t colonna)
{
    const ModelloGriglia& g = griglia.Modello();
    int x = 1;
    for (int32_t c = 0; c < colonna; ++c)
        x += g.ColWidth(c);
    int y = 1;
    for (int32_t r = 0; r < riga; ++r)
        y += g.RowHeight(r);
    // Rows scrolled out take no space. With one fixed row and top row 4, a click on row 6 adds
    // rows 0 to 5 and takes away 1 to 3. Fixed rows do not scroll, so header clicks skip this.
    if (riga >= g.FixedRows())
        for (int32_t r = g.FixedRows(); r < g.TopRow(); ++r)
            y -= g.RowHeight(r);
    QTest::mouseClick(griglia.viewport(), Qt::LeftButton, {}, QPoint(x + 2, y + 2));
}
