/*
 * The window paints and fills one user's profile: editable for the logged-in user, read-only for
 * anyone else. Carica builds the widgets and measures the captions; SettaDati then lays the
 * server's texts over those positions, so it relies on Carica having run. The date picker and the
 * sex list only stand in front of txt[0] and txt[3]: their handlers write into those boxes, and
 * the boxes are what cmdAggiorna_Click sends. NickProfilo decides whose profile it is, and the
 * handlers compare it again at each event. The avatar comes from a cached file, or else from a
 * single cancellable download, with the default picture as the fallback.
 */
#include "community/frmProfilo.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/clsIni.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Cp1252.h"
#include "platform/DownloadAsincrono.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "platform/TraduzioniQt.h"
#include "protocol/Generale_DatiServer.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

using enum Generale::AzioneClient;

const QString Font = QStringLiteral("Segoe UI");
// DataMinima doubles as the picker's "no date" value: ImpostaData sets it for a missing date and
// the picker then shows its special text.
const QDate DataMinima(1900, 1, 1);
const QDate DataMassima(9999, 12, 31);
// The typing limits of the birth date, city, province and sex rows; the other two take no typing.
constexpr int LimitiRighe[4] = {10, 50, 2, 1};
// The column that SetParametri reads in each of the TitoliProfilo arrays.
constexpr int Burraco = 2;

// Rounds to the nearest pixel instead of cutting, so 12.7 gives 13 and not 12; positions computed
// from fractions would otherwise drift up and left.
int Px(double valore)
{
    return static_cast<int>(std::lround(valore));
}

// Matches "NULL" exactly, capitals included. An empty text is not Nullo, and DataMancante is the
// looser test used for dates.
bool Nullo(const QString& testo)
{
    return testo == QLatin1String("NULL");
}

// No birth date at all: an empty text or "null" in any letter case.
bool DataMancante(const QString& testo)
{
    const QString t = testo.trimmed();
    return t.isEmpty() || t.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0;
}

// The font of the window's labels: the shared font at 1.2 times the base size.
void FontEtichetta(QWidget* w)
{
    // The shared font goes on first because only its size is replaced afterwards: a base of 10
    // gives 12 points.
    modGestione::ApplicaFont(w, 0);
    QFont f = w->font();
    f.setPointSizeF(Generale::DimFontBaseEffettiva() * 1.2);
    w->setFont(f);
}

// A label owned by `genitore`. Plain text keeps QLabel from reading tags as markup, and the
// translucent background lets the painted window show through.
QLabel* Etichetta(QWidget* genitore, const QString& nome)
{
    auto* l = new QLabel(genitore);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

// Returns an invalid QDate for a text that is missing, unreadable or out of range, so callers must
// test isValid().
QDate LeggiDataNascita(const QString& testo)
{
    // Only the part before the first space counts: "5/3/1980 0:00:00" is read as "5/3/1980", that
    // is 5 March, because the day-first form is tried before the ISO one.
    const QString giorno = testo.trimmed().section(QLatin1Char(' '), 0, 0);
    if (giorno.isEmpty() || giorno.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return {};
    QDate data;
    for (const char* formato : {"d/M/yyyy", "yyyy-MM-dd"}) {
        data = QDate::fromString(giorno, QLatin1String(formato));
        if (data.isValid())
            break;
    }
    if (!data.isValid() || data < DataMinima || data > DataMassima)
        return {};
    return data;
}

// Fixed two-digit form, the same as the picker's: 5 March 1980 gives "05/03/1980", ten characters,
// which just fits the limit of the date row.
QString ScriviData(const QDate& data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

frmProfilo* frmProfilo::Istanza()
{
    return &FinestraUnica<frmProfilo>::Istanza([] { return new frmProfilo(); });
}

// Gives the window without any means of making one, so callers must be ready for nullptr, as
// Scarica is.
frmProfilo* frmProfilo::Caricata()
{
    return FinestraUnica<frmProfilo>::Caricata();
}

void frmProfilo::Scarica()
{
    if (frmProfilo* f = Caricata()) {
        // The slot is emptied before the delete, so nothing that asks for the window meanwhile
        // gets one that is being destroyed. The destructor then finds the slot no longer its own
        // and leaves it alone.
        FinestraUnica<frmProfilo>::Imposta(nullptr);
        delete f;
    }
}

frmProfilo::frmProfilo()
{
    setObjectName(QStringLiteral("frmProfilo"));
    Finestre::ImpostaSenzaBordo(this, true);
    Carica();
}

frmProfilo::~frmProfilo()
{
    AnnullaDownload();
    // After cmdEsci_Click the deletion comes later, and by then the slot may already hold a newer
    // window. Only a slot that still names this one is cleared.
    if (Caricata() == this)
        FinestraUnica<frmProfilo>::Imposta(nullptr);
}

// Runs once, from the constructor. The order matters: the rows hang from imgAvatar, the statistics
// from the last row, and the boxes from the width of a measured caption.
void frmProfilo::Carica()
{
    using namespace DefScritte;
    clsIni ini;
    ini.setFilename(Percorsi::CartellaProgramma() + QStringLiteral("\\testi\\") + Lingua + QStringLiteral(".ini"));
    ini.setApplicationKey(QStringLiteral("frmProfilo"));
    // Keys such as "Età" and "Città" are not ASCII, so they are converted as UTF-8; a Latin-1
    // conversion would look up a different key.
    const auto testo = [&ini](const char* chiave) { return ini.GetValue(QString::fromUtf8(chiave), QString()); };

    resize(Larghezza, Altezza);
    SetBackColor(modGestione::ColoreSfondoFinestre);
    ArrotondaAngoli::RiquadroAngoliAlti(this, 2, 2, Larghezza - 4, 40, modGestione::ColoreBordo);
    ArrotondaAngoli::RiquadroAngoliBassi(this, 2, Altezza - 40, Larghezza - 4, 40, modGestione::ColoreBordo);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, 0);

    imgAvatar = new Superficie(this);
    imgAvatar->setObjectName(QStringLiteral("imgAvatar"));
    imgAvatar->setGeometry(Px(10 * Scala), Px(37 * Scala), LatoAvatar, LatoAvatar);

    Scrivi(Generico::ProfiloUtente, 0, 0, 250 * Scala, 40, 2, modGestione::ColoreTitoliARGB);

    lblDescrizione = Etichetta(this, QStringLiteral("lblDescrizione"));
    FontEtichetta(lblDescrizione);
    for (int i = 0; i < 6; ++i) {
        lblStat[i] = Etichetta(this, QStringLiteral("lblStat%1").arg(i));
        lblTitolo[i] = Etichetta(this, QStringLiteral("lblTitolo%1").arg(i));
        lblTitolo[i]->setAlignment(Qt::AlignCenter);
        FontEtichetta(lblStat[i]);
        FontEtichetta(lblTitolo[i]);
        QPalette nero = lblTitolo[i]->palette();
        nero.setColor(QPalette::WindowText, Qt::black);
        lblTitolo[i]->setPalette(nero);
    }

    // These texts are kept in fields because `ini` is gone once Carica ends, while SettaDati needs
    // them whenever a profile arrives.
    TestoChatAttiva = testo("ChatAttiva");
    TestoChatSospesa = testo("ChatSospesa");
    TestoAccountAttivo = testo("AccountAttivo");
    TestoAccountSospeso = testo("AccountSospeso");
    TestoAccountBannato = testo("AccountBannato");
    TestoEta = testo("Età");
    lblDescrizione->setText(testo("Descrizione"));
    lblDescrizione->adjustSize();
    const QString righe[6] = {TestoEta,       testo("Città"), testo("Provincia"),
                              testo("Sesso"), testo("Chat"),  testo("Account")};
    const QString statistiche[6] = {QStringLiteral("Giocate:"), Generico::Punti + QLatin1Char(':'),
                                    QStringLiteral("Vinte:"),   QStringLiteral("Pari:"),
                                    QStringLiteral("Perse:"),   QStringLiteral("Abbandonate:")};

    // Row captions: measured by their labels, then painted.
    for (int i = 0; i < 6; ++i) {
        lblTesto[i] = Etichetta(this, QStringLiteral("lblTesto%1").arg(i));
        FontEtichetta(lblTesto[i]);
        lblTesto[i]->setText(righe[i]);
        lblTesto[i]->adjustSize();
    }
    // The first row fixes the grid: each later row lies one caption height plus 10 below the
    // previous one, so a height of 20 puts row 3 at 90 below row 0.
    lblTesto[0]->move(Px(10 * Scala), imgAvatar->y() + 100);
    const int L0 = lblTesto[0]->x();
    const int H0 = lblTesto[0]->height();
    for (int i = 1; i < 6; ++i)
        lblTesto[i]->move(L0, lblTesto[0]->y() + i * (H0 + 10));

    const int T5 = lblTesto[5]->y();
    const int H5 = lblTesto[5]->height();
    // Two columns by three rows, filled left to right: index 3 gives c = 1 and r = 1, the right
    // cell of the middle row. L0 cancels out for the right column, which starts at half the width
    // less 10.
    for (int i = 0; i < 6; ++i) {
        const int c = i % 2;
        const int r = i / 2;
        const double x = L0 + c * (Larghezza / 2.0 - L0 - 10);
        const double y = T5 + 2 * H5 + r * (H0 + 5);
        lblStat[i]->setText(statistiche[i]);
        lblStat[i]->adjustSize();
        lblStat[i]->move(Px(x), Px(y));
        lblStat[i]->hide();
        // The caption shrinks to end before its value ("Abbandonate:" would run into it).
        const double spazio = std::min(1.5 * lblStat[i]->width(), 95.0 + 5 * c - 3);
        Scrivi(statistiche[i], x, y, spazio, lblStat[i]->height(), 3);
        // Zeros stand here until SetParametri writes the real counts.
        lblTitolo[i]->setText(QStringLiteral("0"));
        lblTitolo[i]->adjustSize();
        lblTitolo[i]->move(Px(x + 95 + 5 * c), Px(y));
        lblTitolo[i]->show();
    }

    txtDescrizione = new QPlainTextEdit(this);
    txtDescrizione->setObjectName(QStringLiteral("txtDescrizione"));
    txtDescrizione->setFrameShape(QFrame::NoFrame);
    txtDescrizione->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescrizione->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // What other users wrote is shown as it is, never as markup.
    txtDescrizione->setAutoFillBackground(true);
    // The size for the user's own profile; SettaDati sets it again when it knows whose profile is
    // shown.
    txtDescrizione->setGeometry(10, Px(314 * Scala - 70 + 30), Px(250 * Scala - 20), 70);
    lblDescrizione->move(txtDescrizione->x(), txtDescrizione->y() - lblDescrizione->height());
    lblDescrizione->hide();
    txtDescrizione->installEventFilter(this);
    connect(txtDescrizione, &QPlainTextEdit::textChanged, this, [this] {
        // Typing stops at the cap; a longer text from the server stays whole.
        const QString t = txtDescrizione->toPlainText();
        if (t.size() > lunghezzaConcessa_) {
            // setPlainText would emit textChanged again from inside its own handler, hence the
            // blocker. It also sends the cursor back to the start, so the cursor is moved to the
            // end afterwards.
            QSignalBlocker blocco(txtDescrizione);
            txtDescrizione->setPlainText(t.left(lunghezzaConcessa_));
            txtDescrizione->moveCursor(QTextCursor::End);
        }
    });

    // All six boxes share one left edge, taken from caption 2: at x 13 and 60 wide it gives 13 +
    // 90 + 5 = 108. The captions painted below get the same 1.5 widths, so they end 5 before the
    // boxes.
    const int X = Px(lblTesto[2]->x() + 1.5 * lblTesto[2]->width() + 5);
    for (int i = 0; i < 6; ++i) {
        lblTesto[i]->hide();
        // Row 0 is left out because its caption depends on whose profile it is: SettaDati paints
        // "Nato il" or TestoEta there.
        if (i >= 1) {
            const QString didascalia = i == 2 ? QStringLiteral("Prov") : lblTesto[i]->text();
            Scrivi(didascalia, lblTesto[i]->x(), lblTesto[i]->y() + 3, 1.5 * lblTesto[2]->width(),
                   lblTesto[i]->height(), 3);
        }
        txt[i] = new QLineEdit(this);
        txt[i]->setObjectName(QStringLiteral("txt%1").arg(i));
        modGestione::ApplicaFont(txt[i], 0);
        // Every box starts disabled. SettaDati enables the first four on the user's own profile;
        // the chat and account rows stay disabled.
        txt[i]->setEnabled(false);
        if (i < 4)
            txt[i]->setMaxLength(LimitiRighe[i]);
        QPalette bianco = txt[i]->palette();
        bianco.setColor(QPalette::Base, Qt::white);
        bianco.setColor(QPalette::Text, Qt::black);
        txt[i]->setPalette(bianco);
        txt[i]->setGeometry(X, lblTesto[i]->y(), Larghezza - X - 15, txt[i]->sizeHint().height());
        connect(txt[i], &QLineEdit::textChanged, this, [this, i] { txt_Change(i); });
    }

    modGestione::ApplicaFont(txtDescrizione, 0);
    dtpData = new QDateEdit(this);
    dtpData->setObjectName(QStringLiteral("dtpData"));
    modGestione::ApplicaFont(dtpData, 0);
    // The date is read and written in one fixed form, whatever the desktop's locale says.
    dtpData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpData->setMinimumDate(DataMinima);
    dtpData->setMaximumDate(DataMassima);
    // A birth date nobody has picked shows as an empty box, not as the picker's first day.
    dtpData->setSpecialValueText(QStringLiteral(" "));
    dtpData->setCalendarPopup(true);
    // Italian month and day names; the calendar that drops down takes the box's locale.
    dtpData->setLocale(TraduzioniQt::Italiano());
    // The picker lies exactly over txt[0]; SettaDati shows one of the two.
    dtpData->setGeometry(txt[0]->x(), txt[0]->y(), txt[0]->width(), txt[0]->height());
    dtpData->hide();
    connect(dtpData, &QDateEdit::dateChanged, this, &frmProfilo::dtpData_Change);
    ImpostaData(QString());

    cmbSesso = new QComboBox(this);
    cmbSesso->setObjectName(QStringLiteral("cmbSesso"));
    // The order and the first letters both count: SettaDati selects by index (0, 1, 2) and
    // cmbSesso_Click stores the first letter, so the values saved are M, F or N.
    cmbSesso->addItems({QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("Nascondi")});
    QFont trebuchet(QStringLiteral("Trebuchet MS"));
    trebuchet.setPointSizeF(8.25);
    trebuchet.setBold(true);
    cmbSesso->setFont(trebuchet);
    cmbSesso->resize(60, txt[3]->height());
    cmbSesso->hide();
    connect(cmbSesso, &QComboBox::currentIndexChanged, this, &frmProfilo::cmbSesso_Click);

    const auto pulsante = [this](Superficie*& p, const char* nome, const QString& immagine, const QString& didascalia,
                                 float scalaX, float scalaY, double x, double y) {
        p = new Superficie(this);
        p->setObjectName(QLatin1String(nome));
        p->setCursor(Qt::PointingHandCursor);
        Pulsanti::ImpostaPulsante(p, DefScritte::PercorsoPulsanti, immagine, didascalia, 20, Colori::BiancoOpacoARGB, 0,
                                  0, scalaX, scalaY, Font, x, y);
        // The caption is painted: it is also the button's name for the screen readers.
        p->setAccessibleName(didascalia);
    };
    const QString cento = QStringLiteral("100x30.png");
    pulsante(cmdAggiorna, "cmdAggiorna", cento, QStringLiteral("Salva"), 1, 1, 10, Altezza - 34);
    // cmdEsci takes its height from cmdAggiorna, which therefore has to be made and placed first.
    pulsante(cmdEsci, "cmdEsci", cento, DefScritte::frmMenu::Esci, 1, 1, Larghezza - 110, cmdAggiorna->y());
    pulsante(cmdBacheca, "cmdBacheca", cento, QStringLiteral("Trofei"), 0.8f, 1, Larghezza - 84, Altezza / 2.0 - 200);
    // Left without picture or caption here: SettaDati dresses and shows it on the user's own
    // profile only.
    cmdPinelle = new Superficie(this);
    cmdPinelle->setObjectName(QStringLiteral("cmdPinelle"));
    cmdPinelle->setCursor(Qt::PointingHandCursor);
    cmdPinelle->hide();
    connect(cmdAggiorna, &Superficie::Click, this, &frmProfilo::cmdAggiorna_Click);
    connect(cmdEsci, &Superficie::Click, this, &frmProfilo::cmdEsci_Click);
    connect(cmdBacheca, &Superficie::Click, this, &frmProfilo::cmdBacheca_Click);
    connect(cmdPinelle, &Superficie::Click, this, &frmProfilo::cmdPinelle_Click);

    // Dragging works by polling: a press in the top strip starts this timer, each tick moves the
    // window to the cursor, and the release stops it.
    tmrSposta = new QTimer(this);
    tmrSposta->setInterval(10);
    connect(tmrSposta, &QTimer::timeout, this, &frmProfilo::tmrSposta_Timer);

    Finestre::CentraSulloSchermo(this);
}

void frmProfilo::Scrivi(const QString& testo, double x, double y, double w, double h, int allineamento, uint32_t colore)
{
    Pulsanti::ScriviEtichetta(this, testo, float(x), float(y), float(w), float(h), 20, colore, allineamento, Font);
}

void frmProfilo::Figura(const QString& file, int x, int y)
{
    FunzioniGDIp::DisegnaFile(this, DefScritte::PercorsoImmagini + file, x, y, 0, 0, 0, 0, 0, 0);
}

// The comparison ignores letter case. It holds only once NickProfilo is set, which is why
// SettaDati stores the name before filling anything.
bool frmProfilo::ProfiloProprio() const
{
    return NickProfilo.toLower() == Generale::NickUtente.toLower();
}

void frmProfilo::SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                           const std::array<int32_t, 4>& listaStat, int32_t saldo)
{
    using namespace DefScritte;
    setWindowTitle(QStringLiteral("Profilo ") + Nome);
    NickProfilo = Nome;
    // A box's typing limit would cut what the server wrote ("Nascosto" in the one-letter sex row):
    // the limits are set again once the rows are filled.
    for (int i = 0; i < 4; ++i)
        txt[i]->setMaxLength(32767);
    const bool proprio = ProfiloProprio();
    Scrivi(Nome, 10 * Scala + 92, 37 * Scala, 230 * Scala - 92, 30, 2);

    const int yFigure = imgAvatar->y() + imgAvatar->height() - 32;
    Figura(QStringLiteral("titoli\\t%1.png").arg(listaStat[3]), 120, yFigure);
    // The "a" pictures are numbered from zero while the value counts from one: 3 draws a2.png, and
    // 0 draws nothing.
    if (listaStat[2] > 0)
        Figura(QStringLiteral("titoli\\a%1.png").arg(listaStat[2] - 1), 170, yFigure);

    cmdAggiorna->setVisible(proprio);
    if (proprio) {
        for (int i = 0; i < 4; ++i)
            txt[i]->setEnabled(true);
        // The box is hidden but still in use: the list writes its letter there and a save reads
        // it.
        txt[3]->hide();
        cmbSesso->move(txt[3]->x(), txt[3]->y());
        cmbSesso->show();
    }

    const QString& avatar = CosaScrivo[2];
    // The state is the code of the first character, not a digit read as a number. An empty text
    // counts as 0, and only codes above 1 let the user's own picture load.
    const uint8_t statoAvatar = CosaScrivo[11].isEmpty() ? 0 : uint8_t(CosaScrivo[11].at(0).unicode());
    if (!Nullo(avatar) && statoAvatar > 1)
        CaricaAvatar(avatar);
    else
        AvatarPredefinito();

    const QString descrizione = Nullo(CosaScrivo[6]) ? QString() : CosaScrivo[6];
    // The cap must be raised before the text goes in, because the textChanged handler cuts at it.
    // With a MassimoDescrizione of 200, a stored text of 260 sets the cap to 260 and stays whole.
    lunghezzaConcessa_ = std::max<int>(MassimoDescrizione, int(descrizione.size()));
    txtDescrizione->setPlainText(descrizione);
    txtDescrizione->setReadOnly(!proprio);

    if (proprio) {
        txt[0]->hide();
        dtpData->show();
        dtpData->raise();
    } else {
        txt[0]->show();
        txt[0]->raise();
        dtpData->hide();
    }

    const double L0 = lblTesto[0]->x();
    const double H0 = lblTesto[0]->height();
    const double W2 = lblTesto[2]->width();
    // Both boxes end at the same height, 314 * Scala + 30: the 70 high one starts 40 above 314 *
    // Scala, the 90 high one 60 above it.
    const double yDescrizione = proprio ? 314 * Scala - 70 + 30 : 314 * Scala - 90 + 30;
    txtDescrizione->setGeometry(10, Px(yDescrizione), Px(250 * Scala - 20), proprio ? 70 : 90);
    // The caption stands above the box, higher above another user's taller one.
    lblDescrizione->move(txtDescrizione->x(), txtDescrizione->y() - lblDescrizione->height());
    Scrivi(lblDescrizione->text(), lblDescrizione->x(), lblDescrizione->y(), 1.5 * lblDescrizione->width(),
           lblDescrizione->height(), 3);
    if (proprio) {
        // A missing birth date leaves the field empty: a save sends no date rather than one the
        // user never gave. A text the picker cannot show (another form, a day out of its range)
        // stays in the field as the server wrote it, so a save that leaves the date alone gives it
        // back instead of clearing it.
        ImpostaData(CosaScrivo[0]);
        const QDate nato = LeggiDataNascita(CosaScrivo[0]);
        // ImpostaData keeps the picker silent, so the box behind it is filled by hand. "5/3/1980
        // 0:00:00" becomes "05/03/1980", "NULL" becomes empty, and "12 marzo 1980", which does not
        // parse, is kept as it is.
        txt[0]->setText(nato.isValid() ? ScriviData(nato) : DataMancante(CosaScrivo[0]) ? QString() : CosaScrivo[0]);
        Scrivi(QStringLiteral("Nato il"), L0, lblTesto[0]->y(), W2, H0, 3);
        const double yPulsante = lblDescrizione->y() - 25;
        Pulsanti::ImpostaPulsante(cmdPinelle, DefScritte::PercorsoPulsanti, QStringLiteral("150x30.png"),
                                  Generico::SpendiPuntiPremio, 20, Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f, Font,
                                  Larghezza - 170, yPulsante);
        cmdPinelle->setAccessibleName(Generico::SpendiPuntiPremio);
        Scrivi(Generico::PuntiPremio + QStringLiteral(" totali: ") + QString::number(saldo), 15 * Scala, yPulsante,
               Larghezza - 170 - 15 * Scala, 22, 3);
        // Kept for cmdPinelle_Click, which passes it on when the button is pressed.
        SaldoPunti = saldo;
        cmdPinelle->show();
    } else {
        // On another user's profile the birth date in element 0 is not shown: the row carries
        // element 12 under the TestoEta caption.
        txt[0]->setText(Nullo(CosaScrivo[12]) ? QString() : CosaScrivo[12]);
        Scrivi(TestoEta, L0, lblTesto[0]->y(), W2, H0, 3);
    }
    ArrotondaAngoli::BordoCasella(txtDescrizione, 1, 1, 128, 128, 128);

    // An empty text gives a null character, which matches neither letter and so ends in the
    // "Nascosto" branch.
    const QChar sesso = CosaScrivo[1].isEmpty() ? QChar() : CosaScrivo[1].at(0);
    QString simbolo;
    {
        // On another user's profile the row keeps the word; the list's own handler writes the letter.
        int voce = 2;
        if (sesso == QLatin1Char('M')) {
            txt[3]->setText(QStringLiteral("M"));
            voce = 0;
            simbolo = QStringLiteral("simboloM.gif");
        } else if (sesso == QLatin1Char('F')) {
            txt[3]->setText(QStringLiteral("F"));
            voce = 1;
            simbolo = QStringLiteral("simboloF.gif");
        } else {
            txt[3]->setText(QStringLiteral("Nascosto"));
        }
        // Going through -1 guarantees that the next call changes the index and fires the handler,
        // even when the same entry was already selected. The handler ignores the -1 itself; on the
        // user's own profile it then turns "Nascosto" into "N".
        cmbSesso->setCurrentIndex(-1);
        cmbSesso->setCurrentIndex(voce);
    }
    if (!simbolo.isEmpty())
        Figura(simbolo, 220, yFigure);

    txt[2]->setText(Nullo(CosaScrivo[4]) ? QString() : CosaScrivo[4].toUpper());
    txt[1]->setText(Nullo(CosaScrivo[5]) ? QString() : CosaScrivo[5]);

    // Codes are character values, so 1 here means the character U+0001 and not the digit "1". An
    // empty text gives -1, which matches no case.
    const auto codice = [](const QString& t) { return t.isEmpty() ? -1 : int(t.at(0).unicode()); };
    txt[4]->setText(codice(CosaScrivo[7]) == 1 ? TestoChatAttiva : TestoChatSospesa);
    // A code outside 0 to 2 leaves the account box with the text it already had.
    switch (codice(CosaScrivo[8])) {
    case 0:
        txt[5]->setText(TestoAccountSospeso);
        break;
    case 1:
        txt[5]->setText(TestoAccountBannato);
        break;
    case 2:
        txt[5]->setText(TestoAccountAttivo);
        break;
    default:
        break;
    }
    // Looser than Nullo: a text that merely starts with "NULL", or holds only spaces, also counts
    // as absent.
    const auto presente = [](const QString& t) {
        return !t.startsWith(QLatin1String("NULL")) && !t.trimmed().isEmpty();
    };
    // The suffix is added to what the box holds now, so the state must be written first.
    // txt_Change puts the whole chat row in capitals, suffix included; the account row keeps its
    // letter case.
    if (presente(CosaScrivo[9]))
        txt[4]->setText(txt[4]->text() + QStringLiteral(" fino al ") + EstraiData(CosaScrivo[9]) +
                        QStringLiteral(" compreso"));
    if (presente(CosaScrivo[10]))
        txt[5]->setText(txt[5]->text() + QStringLiteral(" Associato fino al ") + EstraiData(CosaScrivo[10]) +
                        QStringLiteral(" compreso"));

    // The typing limits hold for typing; what the server wrote stays whole.
    for (int i = 0; i < 4; ++i)
        txt[i]->setMaxLength(std::max<int>(LimitiRighe[i], int(txt[i]->text().size())));
    for (QLineEdit* t : txt)
        t->setCursorPosition(0);
    update();
}

// Copies the shared TitoliProfilo arrays into the labels, so they must be filled before the call.
// The array order matches the captions painted by Carica, starting from "Giocate:".
void frmProfilo::SetParametri()
{
    const int32_t giocate = Generale::TitoliProfilo0[Burraco];
    const int32_t* conte[6] = {Generale::TitoliProfilo0, Generale::TitoliProfilo1, Generale::TitoliProfilo2,
                               Generale::TitoliProfilo3, Generale::TitoliProfilo4, Generale::TitoliProfilo5};
    for (int i = 0; i < 6; ++i) {
        // With no games played every label shows 0, whatever the other arrays still hold.
        lblTitolo[i]->setText(QString::number(giocate == 0 ? 0 : conte[i][Burraco]));
        lblTitolo[i]->adjustSize();
    }
}

// Only ASCII letters and digits pass unchanged. The rest is escaped by its Windows-1252 code, not
// as UTF-8: a space gives "%20" and "é" gives the single "%E9". A character without such a code
// falls back to its Unicode value.
QString frmProfilo::URLencode(const QString& Text)
{
    QString risultato;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
            risultato += c;
            continue;
        }
        // The ANSI code, as many hexadecimal digits as it needs ("%9" for a tab).
        const int codice = Cp1252::Codice(c);
        risultato += QLatin1Char('%') + QString::number(codice < 0 ? int(u) : codice, 16).toUpper();
    }
    return risultato;
}

void frmProfilo::ApriBacheca(const QByteArray& datiBac)
{
    // While this flag is up, a click on cmdBacheca closes the board instead of asking for it, and
    // dragging the window moves the board along.
    Generale::flgBachecaAperta = true;
    BachecaProfilo::Attuali().ApriBacheca(*this, datiBac);
}

void frmProfilo::cmdAggiorna_Click()
{
    // The boxes are read, not the picker or the list, so an untouched date goes back just as
    // SettaDati left it and an empty one is sent as empty.
    Generale::Invia(Messaggi::AggiornaProfilo(txtDescrizione->toPlainText().trimmed(), txt[0]->text().trimmed(),
                                              txt[1]->text().trimmed(), txt[2]->text().trimmed(), QString(),
                                              txt[3]->text().trimmed()));
}

void frmProfilo::cmdBacheca_Click()
{
    if (Generale::flgBachecaAperta) {
        BachecaProfilo::Attuali().ChiudiBacheca();
        return;
    }
    // The click only asks: nothing opens until the data reaches ApriBacheca.
    Generale::Invia(Messaggi::RichiediBacheca(NickProfilo));
}

void frmProfilo::cmdPinelle_Click()
{
    // The balance is handed over before the list is requested, so it is already in place when the
    // answer arrives.
    BachecaProfilo::Attuali().ImpostaFiorini(SaldoPunti);
    Generale::Invia(Messaggi::ListaPremi());
}

void frmProfilo::cmdEsci_Click()
{
    // Unloading from inside the button's own click: the window goes once the click is over.
    if (Caricata() == this)
        FinestraUnica<frmProfilo>::Imposta(nullptr);
    // deleteLater acts only once control is back in the event loop, so hide() takes the window off
    // the screen at once.
    hide();
    deleteLater();
}

void frmProfilo::tmrSposta_Timer()
{
    if (!flgSposta)
        return;
    const QPoint cursore = Finestre::PosizioneCursore();
    // Keeps the grabbed point under the cursor: a window grabbed at (40, 10) with the cursor at
    // (500, 300) moves to (460, 290).
    move(cursore.x() - Px(PresaX), cursore.y() - Px(PresaY));
    if (Generale::flgBachecaAperta)
        BachecaProfilo::Attuali().SpostaBacheca(*this);
}

void frmProfilo::mousePressEvent(QMouseEvent* evento)
{
    // Only the top strip, down to AltezzaPresa, drags the window. The grab point is stored before
    // the timer starts because each tick subtracts it.
    if (evento->button() == Qt::LeftButton && evento->position().y() < AltezzaPresa) {
        PresaX = float(evento->position().x());
        PresaY = float(evento->position().y());
        flgSposta = true;
        tmrSposta->start();
    }
    Superficie::mousePressEvent(evento);
}

void frmProfilo::mouseReleaseEvent(QMouseEvent* evento)
{
    flgSposta = false;
    tmrSposta->stop();
    Superficie::mouseReleaseEvent(evento);
}

// Works together with the read-only state set in SettaDati: that one refuses pasting by mouse and
// dropping, while this filter swallows the keys before the box sees them, so scrolling and copying
// by keyboard are off as well.
bool frmProfilo::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Another user's description takes no typing, no pasting and no dropping.
    if (oggetto == txtDescrizione && !ProfiloProprio() &&
        (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease))
        return true;
    return Superficie::eventFilter(oggetto, evento);
}

// The avatar

void frmProfilo::CaricaAvatar(const QString& nome)
{
    // The server's name becomes a file and an address only when it is a plain file name.
    const std::optional<QString> file = Generale::FileAvatarGiocatore(nome);
    if (!file) {
        AvatarPredefinito();
        return;
    }
    PercorsoAvatar = *file;
    if (QFileInfo(*file).isFile()) {
        const QImage figura = Generale::LeggiFileAvatar(*file);
        if (!figura.isNull()) {
            DisegnaAvatar(figura, false);
            return;
        }
        // A cached picture that does not decode is no picture: it goes, and is asked for again.
        Generale::CancellaAvatarGiocatore(nome);
    }
    ScaricaAvatar(nome);
}

void frmProfilo::ScaricaAvatar(const QString& nome)
{
    // One download at a time: an earlier one is dropped first, so its picture cannot land on the
    // profile now shown.
    AnnullaDownload();
    auto* download = new DownloadAsincrono(this);
    Generale::PreparaDownloadAvatar(*download);
    // Each callback remembers its own download and does nothing unless that is still the current
    // one.
    const QPointer<DownloadAsincrono> questo(download);
    connect(download, &DownloadAsincrono::FileScaricato, this, [this, questo] {
        if (questo && ad1_ == questo)
            AvatarScaricato();
    });
    connect(download, &DownloadAsincrono::DownloadFallito, this, [this, questo](const QString&) {
        if (questo && ad1_ == questo) {
            AnnullaDownload();
            AvatarPredefinito();
        }
    });
    // Stored before the transfer starts, so that a signal arriving during ScaricaFile already
    // passes the `ad1_ == questo` test.
    ad1_ = download;
    download->ScaricaFile(Generale::IndirizzoAvatar(DefScritte::UrlScaricamenti, nome));
}

void frmProfilo::AvatarScaricato()
{
    // The bytes are taken out first, because AnnullaDownload clears ad1_ and schedules the object
    // for deletion.
    const QByteArray dati = ad1_ ? ad1_->Contenuto() : QByteArray();
    AnnullaDownload();
    // Read within the avatar's bounds; what is not a picture shows the default one.
    const QImage figura = Generale::LeggiAvatar(dati);
    if (figura.isNull())
        AvatarPredefinito();
    else
        DisegnaAvatar(figura, true);
}

void frmProfilo::AvatarPredefinito()
{
    const QImage figura = Generale::LeggiFileAvatar(Generale::FileAvatar(QLatin1String(Generale::AvatarPredefinito)));
    // The last fallback: without a readable default picture the box is just cleared, and no
    // download is tried.
    if (figura.isNull()) {
        imgAvatar->Cls();
        imgAvatar->Refresh();
        return;
    }
    DisegnaAvatar(figura, true);
}

void frmProfilo::DisegnaAvatar(const QImage& figura, bool ritaglio)
{
    imgAvatar->Cls();
    // With `ritaglio` the source is a fixed square from the top left corner, so a larger picture
    // is cropped. Without it the whole picture is scaled: a 200 by 150 one is squeezed into the
    // square box.
    const int sw = ritaglio ? Generale::LatoAvatar : figura.width();
    const int sh = ritaglio ? Generale::LatoAvatar : figura.height();
    FunzioniGDIp::DisegnaFiguraPropria(imgAvatar, figura, 0, 0, LatoAvatar, LatoAvatar, 0, 0, sw, sh);
    ArrotondaAngoli::ArrotondaOggetto(imgAvatar, 1, 1, 0, 1.5f);
    imgAvatar->Refresh();
}

// nullptr when no download is running, also after one has finished or failed, since both paths go
// through AnnullaDownload.
DownloadAsincrono* frmProfilo::DownloadAvatar() const
{
    return ad1_;
}

void frmProfilo::AnnullaDownload()
{
    if (DownloadAsincrono* download = ad1_) {
        // The field is cleared and the signals are cut before Annulla, so cancelling cannot call
        // back into this window. The object goes through deleteLater because this also runs from
        // inside its own signals.
        ad1_ = nullptr;
        download->disconnect(this);
        download->Annulla();
        download->deleteLater();
    }
}

// The rows

void frmProfilo::ImpostaData(const QString& testo)
{
    const QDate data = LeggiDataNascita(testo);
    // Filling the picker is not the user changing the date.
    QSignalBlocker blocco(dtpData);
    // A date that cannot be read leaves the picker at its minimum, which shows as blank. With its
    // signals blocked txt[0] does not follow, so the caller fills that box.
    dtpData->setDate(data.isValid() ? data : DataMinima);
}

// Drops the time from a date: "31/12/2030 0.00.00" gives "31/12/2030". A text without a space
// comes back whole.
QString frmProfilo::EstraiData(const QString& testo)
{
    const qsizetype spazio = testo.indexOf(QLatin1Char(' '));
    return spazio < 0 ? testo : testo.left(spazio);
}

// Reached only when the picker changes outside ImpostaData; from then on the chosen date replaces
// whatever text the server had sent.
void frmProfilo::dtpData_Change()
{
    txt[0]->setText(ScriviData(dtpData->date()));
}

void frmProfilo::cmbSesso_Click()
{
    // Index -1 is the step SettaDati uses to force a change, and on another user's profile the row
    // must keep its full word.
    if (!ProfiloProprio() || cmbSesso->currentIndex() < 0)
        return;
    txt[3]->setText(cmbSesso->currentText().left(1));
}

void frmProfilo::txt_Change(int indice)
{
    if (indice != 4)
        return;
    const QString alto = txt[4]->text().toUpper();
    // setText calls this handler again. On that second pass the text is already in capitals, so
    // the comparison ends the recursion.
    if (alto != txt[4]->text())
        txt[4]->setText(alto);
}
