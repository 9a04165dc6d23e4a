#include "platform/ProfiloIni.h"

#include "platform/Cp1252.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ProfiloIni {

namespace {

struct Riga
{
    QByteArray testo; // the line without its terminator
    QByteArray fine;  // "\r\n", "\n" or "" for a last line without one
};

std::vector<Riga> DividiRighe(const QByteArray& contenuto)
{
    std::vector<Riga> righe;
    qsizetype inizio = 0;
    while (inizio < contenuto.size()) {
        const qsizetype a = contenuto.indexOf('\n', inizio);
        Riga riga;
        if (a < 0) {
            riga.testo = contenuto.mid(inizio);
            inizio = contenuto.size();
        } else {
            const bool cr = a > inizio && contenuto[a - 1] == '\r';
            riga.testo = contenuto.mid(inizio, a - inizio - (cr ? 1 : 0));
            riga.fine = cr ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
            inizio = a + 1;
        }
        righe.push_back(std::move(riga));
    }
    return righe;
}

bool Blank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView SenzaBlank(QStringView testo)
{
    qsizetype a = 0, b = testo.size();
    while (a < b && Blank(testo[a]))
        ++a;
    while (b > a && Blank(testo[b - 1]))
        --b;
    return testo.mid(a, b - a);
}

// The section that a line opens, or nothing when it opens none.
std::optional<QString> Sezione(const QString& riga)
{
    const QStringView s = SenzaBlank(riga);
    if (!s.startsWith(u'['))
        return std::nullopt;
    qsizetype fine = s.indexOf(u']');
    if (fine < 0)
        fine = s.size();
    return SenzaBlank(s.mid(1, fine - 1)).toString();
}

struct Chiave
{
    QString nome;
    QString valore;
};

std::optional<Chiave> ChiaveValore(const QString& riga)
{
    const qsizetype uguale = riga.indexOf(u'=');
    if (uguale < 0)
        return std::nullopt;
    const QStringView nome = SenzaBlank(QStringView(riga).left(uguale));
    if (nome.startsWith(u';'))
        return std::nullopt;
    QStringView valore = SenzaBlank(QStringView(riga).mid(uguale + 1));
    if (valore.size() >= 2 && (valore.front() == u'"' || valore.front() == u'\'') && valore.back() == valore.front())
        valore = valore.mid(1, valore.size() - 2);
    return Chiave{nome.toString(), valore.toString()};
}

bool Uguali(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section and a key stand in the lines of a file.
struct Posizione
{
    qsizetype sezione = -1;     // line of "[section]"
    qsizetype ultimaPiena = -1; // last line of the section that is not blank
    qsizetype chiave = -1;      // line of the key
    QString valore;
};

Posizione Trova(const std::vector<Riga>& righe, const QString& sezione, const QString& chiave)
{
    Posizione p;
    bool dentro = false;
    for (qsizetype i = 0; i < static_cast<qsizetype>(righe.size()); ++i) {
        const QString riga = Cp1252::Decodifica(righe[i].testo);
        if (const auto nome = Sezione(riga)) {
            if (dentro)
                break; // only the first section of that name counts
            if (Uguali(*nome, sezione)) {
                dentro = true;
                p.sezione = p.ultimaPiena = i;
            }
            continue;
        }
        if (!dentro)
            continue;
        if (!SenzaBlank(riga).isEmpty())
            p.ultimaPiena = i;
        if (p.chiave < 0) {
            if (const auto kv = ChiaveValore(riga); kv && Uguali(kv->nome, chiave)) {
                p.chiave = i;
                p.valore = kv->valore;
            }
        }
    }
    return p;
}

std::optional<QByteArray> LeggiFile(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Memorizzabile(const QString& testo, QByteArray& bytes)
{
    return !testo.contains(u'\r') && !testo.contains(u'\n') && Cp1252::CodificaEsatta(testo, bytes);
}

// The sections and keys of the file read last, as the reading rules see them, kept while the file
// stays the same one with the same size and time: the language file is read key by key, hundreds of
// times in a row, at every start.
struct Lettura
{
    QString percorso;
    struct stat stato
    {
    };
    // The value of each key of the first section of each name, the first of its name there (the
    // language file alone is asked for hundreds of keys).
    QHash<QString, QString> indice;
};

QString ChiaveIndice(const QString& sezione, const QString& chiave)
{
    return sezione.toCaseFolded() + QChar(u'\0') + chiave.toCaseFolded();
}

std::mutex& Guardia()
{
    static std::mutex guardia;
    return guardia;
}

// The last files read, kept while they stay as they were: the start-up reads the language file,
// the debug files and the settings in turn, each more than once.
constexpr size_t LettureTenute = 4;

std::array<Lettura, LettureTenute>& Letture()
{
    static std::array<Lettura, LettureTenute> letture;
    return letture;
}

size_t& Prossima()
{
    static size_t prossima = 0;
    return prossima;
}

bool Stesso(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The file's reading, the kept one when it still holds; nothing when the file cannot be read.
const Lettura* Voci(const QString& file)
{
    // A file found under the name as written is the one Risolvi would give: its folders need no
    // search, and the one look at the file both finds it and checks the kept reading.
    QString percorso = Percorsi::Unisci(file);
    struct stat stato
    {
    };
    if (percorso.isEmpty() || ::stat(QFile::encodeName(percorso).constData(), &stato) != 0) {
        percorso = Percorsi::Risolvi(file);
        if (::stat(QFile::encodeName(percorso).constData(), &stato) != 0)
            return nullptr;
    }
    for (const Lettura& tenuta : Letture())
        if (tenuta.percorso == percorso && Stesso(tenuta.stato, stato))
            return &tenuta;
    const auto contenuto = LeggiFile(percorso);
    if (!contenuto)
        return nullptr;
    Lettura& lettura = Letture()[Prossima()];
    Prossima() = (Prossima() + 1) % LettureTenute;
    lettura.percorso.clear();
    lettura.indice.clear();
    // Only the first section of a name counts, and in it the first key of a name.
    QSet<QString> sezioniViste;
    std::optional<QString> sezioneIndicizzata;
    for (const Riga& r : DividiRighe(*contenuto)) {
        const QString riga = Cp1252::Decodifica(r.testo);
        if (const auto nome = Sezione(riga)) {
            const QString piegato = nome->toCaseFolded();
            sezioneIndicizzata.reset();
            if (!sezioniViste.contains(piegato)) {
                sezioniViste.insert(piegato);
                sezioneIndicizzata = *nome;
            }
        } else if (const auto kv = ChiaveValore(riga); kv && sezioneIndicizzata) {
            QString chiave = ChiaveIndice(*sezioneIndicizzata, kv->nome);
            if (!lettura.indice.contains(chiave))
                lettura.indice.insert(std::move(chiave), kv->valore);
        }
    }
    lettura.percorso = percorso;
    lettura.stato = stato;
    return &lettura;
}

void Dimentica()
{
    for (Lettura& lettura : Letture()) {
        lettura.percorso.clear();
        lettura.indice.clear();
    }
}

// The lines of a file after one more key written into them; false, and the lines as they were,
// when the key cannot be stored.
bool Applica(std::vector<Riga>& righe, const Scrittura& s)
{
    QByteArray bytesSezione, bytesChiave, bytesValore;
    if (!Memorizzabile(s.sezione, bytesSezione) || !Memorizzabile(s.chiave, bytesChiave) ||
        !Memorizzabile(s.valore, bytesValore) || SenzaBlank(s.chiave).isEmpty() || s.chiave.contains(u'='))
        return false;

    // New lines follow the file's own line ends; a new file gets CR LF.
    const QByteArray fine =
        !righe.empty() && righe.front().fine == "\n" ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
    const Riga nuova{bytesChiave + '=' + bytesValore, fine};

    const Posizione p = Trova(righe, s.sezione, s.chiave);
    if (p.chiave >= 0) {
        righe[p.chiave].testo = nuova.testo;
        return true;
    }
    qsizetype dopo = p.ultimaPiena;
    if (p.sezione < 0) {
        righe.push_back(Riga{'[' + bytesSezione + ']', fine});
        dopo = static_cast<qsizetype>(righe.size()) - 1;
    }
    if (righe[dopo].fine.isEmpty())
        righe[dopo].fine = fine;
    if (p.sezione < 0 && dopo > 0 && righe[dopo - 1].fine.isEmpty())
        righe[dopo - 1].fine = fine;
    righe.insert(righe.begin() + dopo + 1, nuova);
    return true;
}

// The file a write goes to: a link is followed to the file it points at, so the link stays a link.
QString Destinazione(const QString& percorso)
{
    QFileInfo info(percorso);
    for (int giri = 0; giri < 128 && info.isSymLink(); ++giri)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? percorso : info.filePath();
}

// The new text is written beside the file under a name that says whose it is, "<file>.tmp-<process
// id>-<process start>-<number>", so that the start of a later run can tell the leftovers of a
// process that was stopped halfway from a write that is still going on.
constexpr char SuffissoTemporaneo[] = ".tmp-";

bool SoloCifre(const QString& testo)
{
    return !testo.isEmpty() &&
           std::all_of(testo.cbegin(), testo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// When a running process started, in clock ticks since the machine did: process ids come back to
// use, an id with its start names one process. Nothing for a process that is gone or has ended
// and waits only to be collected.
std::optional<qulonglong> AvvioDelProcesso(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray riga = file.readAll();
    // The name in brackets may hold blanks and brackets of its own: the fields follow the last one.
    const qsizetype chiusa = riga.lastIndexOf(')');
    if (chiusa < 0)
        return std::nullopt;
    const QList<QByteArray> campi = riga.mid(chiusa + 1).simplified().split(' ');
    // From the state, the third field, to the start, the twenty-second.
    if (campi.size() < 20 || campi[0] == "Z" || campi[0] == "X")
        return std::nullopt;
    bool ok = false;
    const qulonglong avvio = campi[19].toULongLong(&ok);
    return ok ? std::optional<qulonglong>(avvio) : std::nullopt;
}

QString NomeTemporaneo(const QString& percorso)
{
    static const qulonglong avvio = AvvioDelProcesso(::getpid()).value_or(0);
    static std::atomic<qulonglong> numero{0};
    return percorso + QLatin1String(SuffissoTemporaneo) + QString::number(::getpid()) + u'-' + QString::number(avvio) +
           u'-' + QString::number(++numero);
}

bool ScriviTutto(int fd, const QByteArray& testo)
{
    const char* dati = testo.constData();
    qsizetype resto = testo.size();
    while (resto > 0) {
        const ssize_t n = ::write(fd, dati, static_cast<size_t>(resto));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        dati += n;
        resto -= n;
    }
    return true;
}

// Puts `testo` in the place of the file in one step: the whole text goes to a new file in the
// same folder, reaches the disk, and is renamed over the old one, so the file holds the old text
// or the new one at any moment, whenever the program or the machine stops. A new file takes the
// permissions the user's mask allows, a replaced one keeps its own.
bool Sostituisci(const QString& percorso, const QByteArray& testo, std::optional<mode_t> permessi)
{
    QByteArray temporaneo;
    int fd = -1;
    for (int tentativi = 0; tentativi < 100 && fd < 0; ++tentativi) {
        temporaneo = QFile::encodeName(NomeTemporaneo(percorso));
        fd = ::open(temporaneo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool scritto = (!permessi || ::fchmod(fd, *permessi) == 0) && ScriviTutto(fd, testo) && ::fsync(fd) == 0;
    scritto = ::close(fd) == 0 && scritto;
    const QByteArray finale = QFile::encodeName(percorso);
    if (!scritto || ::rename(temporaneo.constData(), finale.constData()) != 0) {
        ::unlink(temporaneo.constData());
        return false;
    }
    // The new name reaches the disk with the folder.
    const QByteArray cartella = QFile::encodeName(QFileInfo(percorso).absolutePath());
    const int fdCartella = ::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdCartella >= 0) {
        ::fsync(fdCartella);
        ::close(fdCartella);
    }
    return true;
}

} // namespace

QString LeggiStringa(const QString& sezione, const QString& chiave, const QString& predefinito, int dimensione,
                     const QString& file)
{
    QString risultato = predefinito;
    while (!risultato.isEmpty() && Blank(risultato.back()))
        risultato.chop(1);
    {
        const std::lock_guard<std::mutex> bloccato(Guardia());
        if (const Lettura* lettura = Voci(file)) {
            // Only the first section of that name counts, and in it the first key of that name.
            if (const auto trovato = lettura->indice.constFind(ChiaveIndice(sezione, chiave));
                trovato != lettura->indice.cend())
                risultato = *trovato;
        }
    }
    if (dimensione <= 0)
        return {};
    if (risultato.size() > dimensione - 1)
        risultato.truncate(dimensione - 1);
    return risultato;
}

bool ScriviStringa(const QString& sezione, const QString& chiave, const QString& valore, const QString& file)
{
    return ScriviStringhe({Scrittura{sezione, chiave, valore}}, file);
}

bool ScriviStringhe(const std::vector<Scrittura>& scritture, const QString& file)
{
    const QString percorso = Destinazione(Percorsi::Risolvi(file));
    QByteArray contenuto;
    std::optional<mode_t> permessi;
    if (QFile::exists(percorso)) {
        const auto letto = LeggiFile(percorso);
        if (!letto)
            return false;
        contenuto = *letto;
        struct stat stato
        {
        };
        if (::stat(QFile::encodeName(percorso).constData(), &stato) == 0)
            permessi = stato.st_mode & 07777;
    }
    std::vector<Riga> righe = DividiRighe(contenuto);
    bool tutte = true, alcune = false;
    for (const Scrittura& scrittura : scritture) {
        if (Applica(righe, scrittura))
            alcune = true;
        else
            tutte = false;
    }
    if (!alcune)
        return scritture.empty();

    QByteArray testo;
    testo.reserve(contenuto.size() + 64 * static_cast<qsizetype>(scritture.size()));
    for (const Riga& riga : righe)
        testo += riga.testo + riga.fine;

    const bool scritto = Sostituisci(percorso, testo, permessi);
    {
        const std::lock_guard<std::mutex> bloccato(Guardia());
        Dimentica();
    }
    return scritto && tutte;
}

void TogliTemporanei(const QString& file)
{
    const QFileInfo destinazione(Destinazione(Percorsi::Risolvi(file)));
    const QString prefisso = destinazione.fileName() + QLatin1String(SuffissoTemporaneo);
    const QDir cartella = destinazione.dir();
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!nome.startsWith(prefisso))
            continue;
        const QStringList parti = nome.mid(prefisso.size()).split(u'-');
        if (parti.size() != 3 || !std::all_of(parti.cbegin(), parti.cend(), SoloCifre))
            continue;
        bool ok = false;
        const qulonglong pid = parti[0].toULongLong(&ok);
        if (!ok || pid == 0 || pid > static_cast<qulonglong>(std::numeric_limits<pid_t>::max()))
            continue;
        const qulonglong avvio = parti[1].toULongLong(&ok);
        if (!ok)
            continue;
        // Its writer may still be about to put it in place.
        if (AvvioDelProcesso(static_cast<pid_t>(pid)) == std::optional<qulonglong>(avvio))
            continue;
        QFile::remove(cartella.filePath(nome));
    }
}

} // namespace ProfiloIni
