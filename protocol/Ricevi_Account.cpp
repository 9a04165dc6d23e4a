// The answers to the user's own account actions: the password change, the avatar's deletion and
// upload, the mail the mail window reads, the prize list and a purchase, and a whole profile.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "platform/Cp1252.h"
#include "platform/Errore.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Ricevi.h"
#include "protocol/SegnalazioniProtocollo.h"

#include <QFile>
#include <QSaveFile>

#include <utility>

namespace Protocollo::Ricevi {

namespace {

// One row on the wire is three 16-bit integers and one 32-bit integer: 3 * 2 + 4 = 10 bytes. It
// must change together with the reads in RicListaPremi, whose length check multiplies by it.
constexpr int32_t LunghezzaPremio = 10;

// The view is given its length of 1, so the decoder gets exactly this byte, even when it is 0.
QString Carattere(uint8_t codice)
{
    const char byte = static_cast<char>(codice);
    return Cp1252::Decodifica(QByteArrayView(&byte, 1));
}

} // namespace

void RicEsitoPassword(Messaggio& m)
{
    using namespace DefScritte::dichiaro;
    QWidget* lobby = ServiziLobby::Attuali().Finestra();
    // Cleared before the result byte is read, so even a message too short to hold one, which
    // raises the index error, ends the pending change.
    Generale::flgCambioPasswordInCorso = false;
    if (ByteA(m, LunghezzaTestata) == 0) {
        // The new password replaces the one in use only on result 0; after a refusal
        // PasswordUtente stays as it was.
        Generale::PasswordUtente = Generale::PasswordCambiata;
        MostraTesto(ModificaPasswordEffettuata, lobby);
    } else {
        MostraTesto(DueRighe(ModificaPasswordFallita, VerificaDati), lobby);
    }
}

void RicEsitoCancellaAvatar(Messaggio& m)
{
    using namespace DefScritte::dichiaro;
    if (ByteA(m, LunghezzaTestata) != 0) {
        MostraTesto(DueRighe(ErrCancellaAvatar, ProvaDiNuovo), nullptr);
        return;
    }
    MostraTesto(AvatarCancellato, nullptr);
    const QString avatar = Generale::FileAvatarProprio();
    // A file that does not exist is no error; only one that exists and cannot be removed raises.
    // The user has been told of the deletion by then, since the server has already done it.
    if (QFile::exists(avatar) && !QFile::remove(avatar))
        throw ErroreVB::Standard(Errori::ErroreAccessoFile);
}

void RicPacchettoMail(Messaggio& m)
{
    ServiziComunita::Attuali().GestisciPacchetti(m.lunghezza, m.tipo, m.byte);
}

void RicListaPremi(Messaggio& m)
{
    const int16_t n = IntA(m, LunghezzaTestata);
    if (n < 1) {
        MostraTesto(QStringLiteral("Per ora non ci sono premi disponibili."), nullptr);
        return;
    }
    // The rows are made only once the message is known to hold them.
    RichiediLunghezza(m, 15 + static_cast<int64_t>(LunghezzaPremio) * n);
    std::vector<std::array<int32_t, 4>>& premi = m.appunti.righe;
    // The buffer may still hold rows of an earlier message; the loop below overwrites all four
    // values of every row that is kept.
    premi.resize(n);
    Lettore l(m.byte, 15);
    for (auto& premio : premi) {
        premio[0] = l.Int();
        premio[1] = l.Int();
        premio[2] = l.Int();
        premio[3] = l.Long();
    }
    ServiziComunita& comunita = ServiziComunita::Attuali();
    comunita.SettaPremi(n, premi);
    comunita.ChiudiProfilo();
}

void RicAcquistoPremio(Messaggio& m)
{
    int32_t cursore = LunghezzaTestata;
    // Read before any owner is called, so a message too short for it changes neither the balance
    // nor the user type.
    const int32_t spesi = Generale::LeggiLong(m.byte, cursore);
    ServiziComunita& comunita = ServiziComunita::Attuali();
    comunita.AggiornaFiorini(spesi);
    // A purchase makes the user a member.
    if (Generale::TipoUtente < 2) {
        // Set before SetPulsanti is called. A type of 2 or more is left alone, so a purchase never
        // lowers it.
        Generale::TipoUtente = 2;
        ServiziLobby::Attuali().SetPulsanti();
    }
    MostraTesto(QStringLiteral("Operazione effettuata."), comunita.FinestraSpendiFiorini());
}

void RicProfilo(Messaggio& m)
{
    // The whole message is read into locals first: an error at any field leaves the open profile
    // and the title arrays untouched.
    QString nick;
    std::array<QString, 14> testi;
    std::array<int32_t, 4> statistiche{};
    std::array<int32_t, 6> titoli{};
    Lettore l(m.byte, LunghezzaTestata);
    l.Stringa(nick);
    for (int i = 0; i <= 6; ++i)
        l.Stringa(testi[i]);
    // From here the wire order is not the index order: 7, 8, 12, 11, 9, 10 and, behind the
    // statistics and the balance, 13. Sorting these reads by index would shift every later field.
    testi[7] = Carattere(l.Byte());
    testi[8] = Carattere(l.Byte());
    testi[12] = QString::number(l.Long());
    testi[11] = Carattere(l.Byte());
    l.Sequenza255(testi[9]);
    l.Sequenza255(testi[10]);
    for (int32_t& statistica : statistiche)
        statistica = l.Byte();
    const int32_t saldo = l.Long();
    testi[13] = QString::number(l.Byte());
    for (int32_t& titolo : titoli)
        titolo = l.Long();
    // These six bytes are not used but must be present; without them the message is refused before
    // the profile window is closed.
    l.Salta(6);

    ServiziComunita& comunita = ServiziComunita::Attuali();
    comunita.ChiudiProfilo();
    comunita.SettaDati(nick, testi, statistiche, saldo);
    constexpr int Burraco = 2;
    // The six titles arrive in the order 0, 2, 4, 3, 5, 1 of the arrays' suffixes, so the last one
    // read, titoli[5], belongs to TitoliProfilo1.
    Generale::TitoliProfilo0[Burraco] = titoli[0];
    Generale::TitoliProfilo2[Burraco] = titoli[1];
    Generale::TitoliProfilo4[Burraco] = titoli[2];
    Generale::TitoliProfilo3[Burraco] = titoli[3];
    Generale::TitoliProfilo5[Burraco] = titoli[4];
    Generale::TitoliProfilo1[Burraco] = titoli[5];
    comunita.SetParametri();
    if (QWidget* profilo = comunita.FinestraProfilo())
        VersoUtente::Attuali().Mostra(profilo, false, 0, nullptr);
}

void RicEsitoAvatar(Messaggio& m)
{
    using namespace DefScritte::dichiaro;
    const bool accettato = ByteA(m, LunghezzaTestata) == 0;
    // An answer belongs to the upload that waits for it; with none waiting it answers nothing.
    if (Generale::AvatarInAttesa.isEmpty()) {
        Generale::AnnotaSviluppo(QStringLiteral("Esito di un avatar che nessun caricamento attende: ignorato."));
        return;
    }
    // Taking the bytes empties the waiting slot whatever the result, so a second answer to the
    // same upload is ignored above.
    const QByteArray inviato = std::exchange(Generale::AvatarInAttesa, QByteArray());
    ServiziComunita& comunita = ServiziComunita::Attuali();
    if (!accettato) {
        MostraTesto(DueRighe(ErrCaricaAvatar, SalvaDiNuovoAvatar), comunita.FinestraUploadImmagine());
        return;
    }
    // The cache now holds what the server holds; a picture that cannot be written there leaves
    // the earlier file whole.
    QSaveFile file(Generale::FileAvatarProprio());
    // The conditions run in order and stop at the first failure; only commit puts the new picture
    // in place of the old file. A failure is just noted, because the server has accepted the
    // avatar, and the user still gets the success message.
    if (!file.open(QIODevice::WriteOnly) || file.write(inviato) != inviato.size() || !file.commit())
        Generale::AnnotaSviluppo(QStringLiteral("Avatar accettato dal server ma non scritto nella cache: ") +
                                 file.errorString());
    comunita.ChiudiUploadImmagine();
    MostraTesto(AvatarCaricato, nullptr);
}

} // namespace Protocollo::Ricevi
