/*
 * Maps the path of a program entry to the call that paints its picture. Immagine splits the path
 * at its slashes, hands the card, button and title folders to Carta, Pulsanti and Titoli, and
 * matches the files lying directly under immagini itself. Icona and Cursore compare the whole path
 * with a single name. Matching is exact and case-sensitive, and a name that fits nothing gives a
 * null image, or an empty list from Icona.
 */
#include "resources/Immagini.h"

#include "resources/Carte.h"
#include "resources/Icone.h"
#include "resources/Tavolo.h"

#include <QRegularExpression>

namespace Immagini {

namespace {

// The number of parts tells the two layouts apart: three for a deck's back, four for a face.
// Checking the size first also keeps parti[1] from being read when it does not exist.
QImage Carta(const QStringList& parti)
{
    // carte\<deck>\retro.png, carte\<deck>\<view>\<suit><value>.jpg
    Carte::Mazzo mazzo;
    if (parti.size() < 3 || !Carte::MazzoDaNome(parti[1], &mazzo))
        return {};
    if (parti.size() == 3)
        return parti[2] == QLatin1String("retro.png") ? Carte::Retro(mazzo) : QImage();
    if (parti.size() != 4)
        return {};
    Carte::Vista vista;
    if (parti[2] == QLatin1String("opposto"))
        vista = Carte::Vista::Opposto;
    else if (parti[2] == QLatin1String("sotto"))
        vista = Carte::Vista::Sotto;
    else
        return {};
    // The jokers follow the 52 suited cards as numbers 53 and 54, so they are settled before the
    // suit pattern, which does not match them.
    if (parti[3] == QLatin1String("jollynero.jpg"))
        return Carte::Faccia(mazzo, vista, 53);
    if (parti[3] == QLatin1String("jollyrosso.jpg"))
        return Carte::Faccia(mazzo, vista, 54);
    static const QRegularExpression nome(QStringLiteral("^(cuori|quadri|fiori|picche)(10|[1-9]|J|Q|K)\\.jpg$"));
    const auto m = nome.match(parti[3]);
    if (!m.hasMatch())
        return {};
    static const QStringList semi = {QStringLiteral("cuori"), QStringLiteral("quadri"), QStringLiteral("fiori"),
                                     QStringLiteral("picche")};
    const QString v = m.captured(2);
    const int valore = v == QLatin1String("J")   ? 11
                       : v == QLatin1String("Q") ? 12
                       : v == QLatin1String("K") ? 13
                                                 : v.toInt();
    // Cards are numbered from 1, thirteen to a suit in the order of semi, which must therefore
    // stay as it is. For fioriQ.jpg the suit index is 2 and the value 12, giving 2 * 13 + 12 = 38;
    // picchekings end the run at 3 * 13 + 13 = 52.
    return Carte::Faccia(mazzo, vista, int(semi.indexOf(m.captured(1))) * 13 + valore);
}

QImage Pulsanti(const QStringList& parti)
{
    // pulsanti\up|down\<name>.gif, pulsanti\[down\]<W>x<H>[r|v].png
    static const QRegularExpression dimensioni(QStringLiteral("^(\\d+)x(\\d+)([rv]?)\\.png$"));
    static const QRegularExpression finestra(QStringLiteral("^(chiudi|riduci|piu|meno)\\.gif$"));
    const QString& file = parti.back();
    // Without an up or down folder parti[1] is the file itself, so a two-part path always means a
    // button that is not pressed.
    const bool premuto = parti.size() == 3 && parti[1] == QLatin1String("down");
    if (parti.size() == 3 && !premuto && parti[1] != QLatin1String("up"))
        return {};
    // Sized buttons live in the root or in down, not in up: down\30x20r.png becomes a pressed 30
    // by 20 button of colour 'r'. The match is tested first, so parti[1] is not read when the path
    // stops at the folder name.
    if (const auto m = dimensioni.match(file); m.hasMatch() && parti[1] != QLatin1String("up")) {
        const QChar colore = m.captured(3).isEmpty() ? QLatin1Char(' ') : m.captured(3)[0];
        return Icone::Pulsante(m.captured(1).toInt(), m.captured(2).toInt(), colore, premuto);
    }
    if (const auto m = finestra.match(file); m.hasMatch() && parti.size() == 3) {
        const QString nome = m.captured(1);
        const int lato = (nome == QLatin1String("piu") || nome == QLatin1String("meno")) ? 24 : 20;
        // The corners are laid over the brown of the title bands they sit on.
        return Icone::PerGif(Icone::PulsanteFinestra(nome, premuto, lato), QColor(106, 60, 45));
    }
    return {};
}

QImage Titoli(const QString& file)
{
    static const QRegularExpression titolo(QStringLiteral("^t(\\d+)\\.png$"));
    static const QRegularExpression abbandoni(QStringLiteral("^a(\\d+)\\.png$"));
    static const QRegularExpression trofeo(QStringLiteral("^tr(\\d+)\\.png$"));
    static const QRegularExpression icona(QStringLiteral("^icona_0_(\\d+)\\.gif$"));
    if (const auto m = trofeo.match(file); m.hasMatch())
        return Icone::Trofeo(m.captured(1).toInt());
    if (const auto m = titolo.match(file); m.hasMatch())
        return Icone::Titolo(m.captured(1).toInt());
    if (const auto m = abbandoni.match(file); m.hasMatch())
        return Icone::Abbandoni(m.captured(1).toInt());
    if (const auto m = icona.match(file); m.hasMatch()) {
        const int livello = m.captured(1).toInt();
        // The small icons are the 16 pixel form of the same badges and stop at level 10; a higher
        // number gives a null image.
        return livello <= 10 ? Icone::PerGif(Icone::Titolo(livello, 16), QColor(235, 235, 235)) : QImage();
    }
    return {};
}

} // namespace

QImage Immagine(const VoceProgramma& voce)
{
    const QStringList parti = ElencoProgramma::PercorsoFile(voce).split(QLatin1Char('/'));
    // Requiring two parts also guarantees that dentro[0] exists below.
    if (parti.size() < 2 || parti[0] != QLatin1String("immagini"))
        return {};
    const QStringList dentro = parti.mid(1);
    const QString& primo = dentro[0];
    if (primo == QLatin1String("carte"))
        return Carta(dentro);
    if (primo == QLatin1String("pulsanti"))
        return Pulsanti(dentro);
    if (primo == QLatin1String("titoli") && dentro.size() == 2)
        return Titoli(dentro[1]);
    if (primo == QLatin1String("avatar") && dentro.size() == 2 && dentro[1] == QLatin1String("default.jpg"))
        return Icone::AvatarPredefinito();
    // From here on only files directly under immagini are left, so a deeper path that no folder
    // branch took ends as a null image.
    if (dentro.size() != 1)
        return {};

    // The captured text is passed on as the argument, so these alternatives have to agree with the
    // names the painters accept; for the cloth that is the list in Tavolo::Panno.
    static const QRegularExpression pezzo(QStringLiteral("^(as|ad|bs|bd|a|b|s|d|centrale)\\.gif$"));
    static const QRegularExpression bussola(QStringLiteral("^(south|west|north|east)\\.png$"));
    static const QRegularExpression logoTavolo(QStringLiteral("^logo-tavolo-(\\d)\\.png$"));
    static const QRegularExpression stato(QStringLiteral("^(libero|occupato|disconnesso)\\.png$"));
    static const QRegularExpression lista(QStringLiteral("^(friend|enemy)\\.png$"));
    static const QRegularExpression sesso(QStringLiteral("^simbolo([MF])\\.gif$"));
    if (const auto m = pezzo.match(primo); m.hasMatch())
        return Tavolo::Panno(m.captured(1));
    if (const auto m = bussola.match(primo); m.hasMatch())
        return Tavolo::Bussola(m.captured(1));
    if (const auto m = logoTavolo.match(primo); m.hasMatch())
        return Tavolo::LogoTavolo(m.captured(1).toInt());
    if (const auto m = stato.match(primo); m.hasMatch())
        return Icone::Stato(m.captured(1));
    if (const auto m = lista.match(primo); m.hasMatch())
        return Icone::Lista(m.captured(1));
    if (const auto m = sesso.match(primo); m.hasMatch())
        return Icone::PerGif(Icone::Sesso(m.captured(1)[0]), QColor(240, 240, 240));
    if (primo == QLatin1String("posto.png"))
        return Tavolo::Posto();
    if (primo == QLatin1String("staff.png"))
        return Tavolo::Staff();
    if (primo == QLatin1String("chatTavolo.png"))
        return Tavolo::Chat();
    if (primo == QLatin1String("scuro.png"))
        return Tavolo::Scuro();
    if (primo == QLatin1String("logo.png"))
        return Icone::LogoLobby();
    if (primo == QLatin1String("v0.png"))
        return Icone::Vuota();
    if (primo == QLatin1String("ordinaseme.png"))
        return Icone::Ordina(false);
    if (primo == QLatin1String("ordinavalore.png"))
        return Icone::Ordina(true);
    if (primo == QLatin1String("sfondologin.png"))
        return Icone::SfondoLogin();
    return {};
}

QList<QImage> Icona(const VoceProgramma& voce)
{
    // The 32 pixel picture goes before the 16 pixel one to keep the largest-first order the header
    // promises.
    if (ElencoProgramma::PercorsoFile(voce) == QLatin1String("immagini/bl.ico"))
        return {Icone::Lista(QStringLiteral("enemy"), 32), Icone::Lista(QStringLiteral("enemy"), 16)};
    return {};
}

// The hot spot pointer goes only to Dito; for any other path punto is left as the caller set it.
QImage Cursore(const VoceProgramma& voce, QPoint* punto)
{
    if (ElencoProgramma::PercorsoFile(voce) == QLatin1String("immagini/finger.cur"))
        return Icone::Dito(punto);
    return {};
}

} // namespace Immagini
