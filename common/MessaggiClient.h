// The client messages as types: each message's layout is compile-time data (its action, its fields
// in wire order, each a kind and the position of its value) and its constructor takes exactly
// those fields, so a message given the wrong number or kind of values does not compile. Every
// window sends through Generale::Invia; the values travel as they were given and are checked and
// laid out by the builder behind CreaPac, byte for byte as before.
#pragma once

#include "common/Generale_Invio.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Messaggi {

using Generale::AzioneClient;

// When a layout is built at all: always, only for Burraco (game 2 in the first value), or only for
// a team invitation to Burraco (the second value 0 as well).
enum class Condizione { Nessuna, Gioco2, InvitoGioco2 };

// A field: its kind letter (B byte, V byte read from the leading number of a text, I 16-bit,
// L 32-bit, S text) and the position of its value among the message's values.
template <char Lettera, int Posizione> struct Campo
{
    static constexpr char lettera = Lettera;
    static constexpr int posizione = Posizione;
};
template <int P> using Byte = Campo<'B', P>;
template <int P> using ByteDaTesto = Campo<'V', P>;
template <int P> using Intero16 = Campo<'I', P>;
template <int P> using Intero32 = Campo<'L', P>;
template <int P> using Testo = Campo<'S', P>;

// A number field takes any integer but a Boolean (its range is checked where it is laid out, as a
// value too large for its field is a reported fault, never a silently cut one); a text field takes
// what makes a QString; a byte read from a text takes either.
template <class T>
concept Intero = std::integral<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool>;
template <class T>
concept Testuale = !std::integral<std::remove_cvref_t<T>> && std::convertible_to<T, QString>;

template <class C, class T>
inline constexpr bool Accetta = C::lettera == 'S'   ? Testuale<T>
                                : C::lettera == 'V' ? Intero<T> || Testuale<T>
                                                    : Intero<T>;

// A message ready to go: its action and its values in the order the layout numbers them. Only the
// typed layouts below make one.
class Messaggio
{
public:
    AzioneClient Azione() const { return azione_; }
    const QVariantList& Valori() const { return valori_; }

protected:
    Messaggio(AzioneClient azione, QVariantList valori) : azione_(azione), valori_(std::move(valori)) {}

    template <class T> static QVariant Valore(T&& v)
    {
        if constexpr (Intero<T>)
            return QVariant::fromValue(v);
        else
            return QVariant(QString(std::forward<T>(v)));
    }

private:
    AzioneClient azione_;
    QVariantList valori_;
};

// A layout of fields taken one each from the values; `Zeri` bytes of 0 follow the last field. The
// constructor takes the values in wire order.
template <AzioneClient A, Condizione C, int Zeri, class... Campi> class Layout : public Messaggio
{
    static constexpr bool PosizioniGiuste()
    {
        std::array<bool, sizeof...(Campi) + 1> viste{};
        for (int p : {Campi::posizione..., -1})
            if (p >= 0) {
                if (p >= static_cast<int>(sizeof...(Campi)) || viste[p])
                    return false;
                viste[p] = true;
            }
        return true;
    }
    static_assert(PosizioniGiuste(), "every value fills one field");

public:
    static constexpr AzioneClient Codice = A;
    static constexpr Condizione Quando = C;
    static constexpr int ZeriFinali = Zeri;

    template <class... T>
    requires(sizeof...(T) == sizeof...(Campi) && (Accetta<Campi, T> && ...)) explicit Layout(T&&... valori)
        : Messaggio(A, Disponi(std::forward<T>(valori)...))
    {
    }

    // The fields as the text layouts of the builder write them: "B0 I2 S1".
    static constexpr auto Campi_()
    {
        std::array<char, sizeof...(Campi) * 4 + 1> testo{};
        std::size_t i = 0;
        [[maybe_unused]] auto aggiungi = [&](char lettera, int posizione) {
            if (i > 0)
                testo[i++] = ' ';
            testo[i++] = lettera;
            if (posizione >= 10)
                testo[i++] = static_cast<char>('0' + posizione / 10);
            testo[i++] = static_cast<char>('0' + posizione % 10);
        };
        (aggiungi(Campi::lettera, Campi::posizione), ...);
        return testo;
    }
    static constexpr auto TestoCampi = Campi_();

private:
    template <class... T> static QVariantList Disponi(T&&... valori)
    {
        QVariantList disposti(static_cast<qsizetype>(sizeof...(Campi)));
        ((disposti[Campi::posizione] = Valore(std::forward<T>(valori))), ...);
        return disposti;
    }
};

template <AzioneClient A, class... Campi> using Semplice = Layout<A, Condizione::Nessuna, 0, Campi...>;

using enum Generale::AzioneClient;

// Connection, rooms and lobby lists.
using Saluto = Semplice<PacSaluto>;
using ListaStanze = Semplice<PacListaStanze>;
using Logout = Semplice<PacLogout>;
using InfoStanza = Semplice<PacInfoStanza>;
using VaiStanza = Semplice<PacVaiStanza, Intero32<0>>;
using ListaTavoli = Semplice<PacListaTavoli>;
using ListaUtenti = Semplice<PacListaUtenti, Byte<0>>;
using InfoTavolo = Semplice<PacInfoTavolo, Intero32<0>>;
using VaiTavolo = Semplice<PacVaiTavolo, Intero32<0>>;
using TavoliUtente = Semplice<PacTavoliUtente, Testo<0>>;
using RiepilogoUtente = Semplice<PacRiepilogoUtente, Byte<0>, Testo<1>>;
using CercaUtente = Semplice<PacCercaUtente, Testo<0>>;
// Friend and black lists.
using RichiediLista = Semplice<PacRichiediLista, Byte<0>>;
using ModificaLista = Semplice<PacModificaLista, Byte<0>, Byte<1>, Testo<2>>;
// Moderation and staff: the ban and the chat ban go as flag, days, nick.
using EspelliGiocatore = Semplice<PacEspelliGiocatore, Intero32<0>, Testo<1>>;
using BanUtente = Semplice<PacBanUtente, Byte<0>, Intero16<2>, Testo<1>>;
using BanCPU = Semplice<PacBanCPU, Byte<0>, Testo<1>>;
using BanChat = Semplice<PacBanChat, Byte<0>, Intero16<2>, Testo<1>>;
using KickServer = Semplice<PacKickServer, Testo<0>>;
using ModificaTipoUtente = Semplice<PacModificaTipoUtente, Byte<0>, Testo<1>>;
using CreaStanza = Semplice<PacCreaStanza, Byte<0>, Testo<1>, Testo<2>, Byte<3>, Byte<4>>;
using ChatPubblica = Semplice<PacChatPubblica, ByteDaTesto<0>>;
using AzzeraClassifica = Semplice<PacAzzeraClassifica, Byte<0>>;
using Stealth = Semplice<PacStealth, ByteDaTesto<0>>;
// Opening and entering tables.
using CreaTavolo =
    Layout<PacCreaTavolo, Condizione::Gioco2, 0, Byte<0>, Intero16<1>, Byte<2>, Byte<3>, Byte<4>, Intero32<5>>;
using Azione13 =
    Layout<PacAzione13, Condizione::Gioco2, 0, Byte<0>, Intero16<1>, Byte<2>, Byte<3>, Byte<4>, Intero32<5>>;
using CreaTavoloPrivato =
    Layout<PacCreaTavoloPrivato, Condizione::Gioco2, 0, Byte<0>, Byte<1>, Intero16<2>, Byte<3>, Byte<4>, Testo<5>>;
using EntraTavoloPrivato = Semplice<PacEntraTavoloPrivato, Testo<0>, Testo<1>>;
using CreaTavoloCoppia = Layout<PacCreaTavoloCoppia, Condizione::Gioco2, 0, Byte<0>, Byte<1>, Intero16<2>, Byte<3>,
                                Byte<4>, Byte<5>, Intero32<6>, Intero16<7>, Testo<8>>;
using AnnullaRichiesta = Semplice<PacAnnullaRichiesta, Byte<0>, Byte<1>, Byte<2>, Testo<3>>;
using RispostaInvito = Layout<PacRispostaInvito, Condizione::InvitoGioco2, 0, Byte<0>, Byte<1>, Byte<2>, Intero16<3>,
                              Byte<4>, Byte<5>, Byte<6>, Intero32<7>, Byte<8>, Intero16<9>, Testo<10>>;
// At the table.
using Siediti = Semplice<PacSiediti, Intero32<0>, Byte<1>, Intero32<2>>;
using EsciTavolo = Semplice<PacEsciTavolo, Intero32<0>>;
using AggiornaTavolo = Semplice<PacAggiornaTavolo, Intero32<0>>;
using ConfermaTurno = Semplice<PacConfermaTurno, Intero32<0>>;
using PescaMazzo = Semplice<PacPescaMazzo, Intero32<0>>;
using PrendiScarti = Semplice<PacPrendiScarti, Intero32<0>>;
using Scarta = Semplice<PacScarta, Intero32<0>, Byte<1>>;
using ProponiPatta = Semplice<PacProponiPatta, Intero32<0>>;
using RispostaPatta = Semplice<PacRispostaPatta, Intero32<0>, Byte<1>>;
using StatoTavolo = Semplice<PacStatoTavolo, Intero32<0>>;
using RispostaRivincita = Semplice<PacRispostaRivincita, Intero32<0>, Byte<1>>;
using ChiamaBot = Semplice<PacChiamaBot, Intero32<0>>;
// Layouts that nothing in the client sends.
using Azione4 = Semplice<PacAzione4, Intero32<0>, Byte<1>>;
using Azione9 = Semplice<PacAzione9, Intero32<0>, Intero32<1>>;
using Azione10 = Semplice<PacAzione10, Intero32<0>, Byte<1>>;
using Azione11 = Semplice<PacAzione11, Intero32<0>, Byte<1>>;
using Azione12 = Semplice<PacAzione12, Intero32<0>, Intero32<1>>;
using Azione17 = Layout<PacAzione17, Condizione::Nessuna, 2, Intero32<0>, Byte<1>, Byte<2>, Byte<3>, Intero16<4>>;
using Azione18 = Semplice<PacAzione18, Intero32<0>, Byte<1>, Intero16<2>>;
using Azione19 = Semplice<PacAzione19, Intero32<0>>;
using Azione20 = Semplice<PacAzione20, Intero32<0>, Byte<1>, Byte<2>>;
using Azione21 = Semplice<PacAzione21, Intero32<0>, Byte<1>, Byte<2>, Byte<3>, Byte<4>>;
using Azione22 = Semplice<PacAzione22, Intero32<0>, Byte<1>>;
using Azione24 = Semplice<PacAzione24, Intero32<0>, Intero32<1>>;
using Azione39 = Semplice<PacAzione39, Intero16<0>, Intero16<1>>;
using Azione44 = Semplice<PacAzione44, Testo<0>, Testo<1>>;
using Azione59 = Semplice<PacAzione59, Intero32<0>, Byte<1>>;
using Azione60 = Semplice<PacAzione60, Intero32<0>, Byte<1>>;
using Azione78 = Semplice<PacAzione78>;
using Azione1000 = Semplice<PacAzione1000>;
// Tournaments.
using ListaTornei = Semplice<PacListaTornei, Byte<0>>;
using InfoTorneo = Semplice<PacInfoTorneo, Intero32<0>>;
using IscrizioneTorneo = Semplice<PacIscrizioneTorneo, Intero32<0>, Testo<1>>;
using CancellaIscrizione = Semplice<PacCancellaIscrizione, Intero32<0>>;
using ConfermaFase = Semplice<PacConfermaFase, Intero32<0>, Byte<1>>;
// Profile, notice board, prize shop and mail.
using RichiediProfilo = Semplice<PacRichiediProfilo, Testo<0>>;
using AggiornaProfilo = Semplice<PacAggiornaProfilo, Testo<0>, Testo<1>, Testo<2>, Testo<3>, Testo<4>, Testo<5>>;
using RichiediBacheca = Semplice<PacRichiediBacheca, Testo<0>>;
using ListaPremi = Semplice<PacListaPremi>;
using AcquistaPremio = Semplice<PacAcquistaPremio, Intero16<0>>;
using ListaMail = Semplice<PacListaMail, ByteDaTesto<0>>;
using InviaMail = Semplice<PacInviaMail, Testo<0>, Testo<1>, Testo<2>>;
using LeggiMail = Semplice<PacLeggiMail, Intero32<0>, Byte<1>>;
using DisattivaMessaggi = Semplice<PacDisattivaMessaggi, ByteDaTesto<0>>;
// Avatar and reports.
using CancellaAvatar = Semplice<PacCancellaAvatar>;
using SegnalaUtente = Semplice<PacSegnalaUtente, Intero32<0>>;
using InviaReport = Semplice<PacInviaReport, Testo<0>>;

// Every layout of fields taken one each from the values, as the builder's table holds them.
using LayoutATabella =
    std::tuple<Saluto, ListaStanze, Logout, InfoStanza, VaiStanza, ListaTavoli, ListaUtenti, InfoTavolo, VaiTavolo,
               TavoliUtente, RiepilogoUtente, CercaUtente, RichiediLista, ModificaLista, EspelliGiocatore, BanUtente,
               BanCPU, BanChat, KickServer, ModificaTipoUtente, CreaStanza, ChatPubblica, AzzeraClassifica, Stealth,
               CreaTavolo, Azione13, CreaTavoloPrivato, EntraTavoloPrivato, CreaTavoloCoppia, AnnullaRichiesta,
               RispostaInvito, Siediti, EsciTavolo, AggiornaTavolo, ConfermaTurno, PescaMazzo, PrendiScarti, Scarta,
               ProponiPatta, RispostaPatta, StatoTavolo, RispostaRivincita, ChiamaBot, Azione4, Azione9, Azione10,
               Azione11, Azione12, Azione17, Azione18, Azione19, Azione20, Azione21, Azione22, Azione24, Azione39,
               Azione44, Azione59, Azione60, Azione78, Azione1000, ListaTornei, InfoTorneo, IscrizioneTorneo,
               CancellaIscrizione, ConfermaFase, RichiediProfilo, AggiornaProfilo, RichiediBacheca, ListaPremi,
               AcquistaPremio, ListaMail, InviaMail, LeggiMail, DisattivaMessaggi, CancellaAvatar, SegnalaUtente,
               InviaReport>;

// The messages whose layout is a procedure of its own.

// The login: nick and password as typed; the builder adds the machine and the language.
class Login : public Messaggio
{
public:
    Login(const QString& nick, const QString& password) : Messaggio(PacLogin, {nick, password}) {}
};

// A password change: the new password; the builder puts the current one before it.
class CambiaPassword : public Messaggio
{
public:
    explicit CambiaPassword(const QString& nuova) : Messaggio(PacCambiaPassword, {nuova}) {}
};

// The own avatar picture, as the upload encoded it.
class InviaAvatar : public Messaggio
{
public:
    explicit InviaAvatar(const QByteArray& immagine) : Messaggio(PacInviaAvatar, {immagine}) {}
};

// A line of the room's chat.
class ChatStanza : public Messaggio
{
public:
    explicit ChatStanza(const QString& riga) : Messaggio(PacChat, {0, riga}) {}
};

// A private line to one user.
class ChatPrivata : public Messaggio
{
public:
    ChatPrivata(const QString& nick, const QString& riga) : Messaggio(PacChat, {1, 1, QVariantList{nick}, riga}) {}
};

// A line of a table's chat.
class ChatTavolo : public Messaggio
{
public:
    ChatTavolo(int32_t tavolo, const QString& riga) : Messaggio(PacChat, {2, QVariant::fromValue(tavolo), riga}) {}
};

// A new meld: the table and the numbers of its cards, in the order they go.
class CalaCarte : public Messaggio
{
public:
    CalaCarte(int32_t tavolo, const QList<int16_t>& carte) : Messaggio(PacCalaCarte, Elenca(tavolo, carte)) {}

private:
    static QVariantList Elenca(int32_t tavolo, const QList<int16_t>& carte)
    {
        // The list's first entry stands for no card: the builder takes the cards from the second.
        QVariantList lista{QVariant::fromValue<int16_t>(0)};
        for (int16_t carta : carte)
            lista.append(QVariant::fromValue(carta));
        return {QVariant::fromValue(tavolo), QVariant::fromValue(static_cast<int16_t>(carte.size())), lista};
    }
};

// Cards attached to a meld on the table: the table, the meld and the numbers of the cards.
class AttaccaCarte : public Messaggio
{
public:
    AttaccaCarte(int32_t tavolo, int32_t gioco, const QList<int32_t>& carte)
        : Messaggio(PacAttaccaCarte, Elenca(tavolo, gioco, carte))
    {
    }

private:
    static QVariantList Elenca(int32_t tavolo, int32_t gioco, const QList<int32_t>& carte)
    {
        // The list's first entry stands for no card: the builder takes the cards from the second.
        QVariantList lista{QVariant()};
        for (int32_t carta : carte)
            lista.append(carta);
        return {tavolo, gioco, static_cast<int32_t>(carte.size()), lista};
    }
};

} // namespace Messaggi

namespace Generale {

// Sends a message to the current room, or to `stanza`.
void Invia(const Messaggi::Messaggio& messaggio);
void Invia(const Messaggi::Messaggio& messaggio, int16_t stanza);

} // namespace Generale
