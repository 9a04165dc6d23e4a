// The profile window: one user's nick, avatar, title, seniority and sex pictures, six personal rows,
// six game counts and a description, and on the user's own profile the prize-point balance, with
// the birth date, city, province, sex and description editable and saved to the server. Every
// profile the server sends is shown in a freshly made window; the trophy board and the prize shop
// are reached from its buttons.
#pragma once

#include "common/Generale.h"
#include "common/Registro.h"
#include "ui/Superficie.h"

#include <QByteArray>
#include <QDate>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class DownloadAsincrono;
class QComboBox;
class QDateEdit;
class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class frmProfilo;

// What the profile window asks of the trophy board and of the prize shop, which the program
// registers: opening the board beside the window from the server's notice board (the whole
// message), closing it, keeping it at the window's right edge while the window is dragged, and
// giving the shop the balance it compares prices with. The stand-in does nothing, but for closing:
// a board that nobody opened is marked closed.
class BachecaProfilo : public Registro<BachecaProfilo>
{
public:
    virtual ~BachecaProfilo() = default;
    virtual void ApriBacheca(frmProfilo& /*profilo*/, const QByteArray& /*datiBac*/) {}
    virtual void ChiudiBacheca() { Generale::flgBachecaAperta = false; }
    virtual void SpostaBacheca(frmProfilo& /*profilo*/) {}
    virtual void ImpostaFiorini(int32_t /*saldo*/) {}
};

// The birth date as the server writes it, read in fixed formats whatever the desktop's locale: a
// day, month and year "dd/MM/yyyy" (one-digit day and month accepted), or "yyyy-MM-dd", each
// possibly followed by a blank and a time. An empty text, "null" in any letter case, anything else
// and a date outside the picker's range give an invalid date.
QDate LeggiDataNascita(const QString& testo);
// A date as the window shows and sends it, "dd/MM/yyyy".
QString ScriviData(const QDate& data);

class frmProfilo : public Superficie
{
    Q_OBJECT

public:
    // The one profile window, made on first use; the window if it exists, without making it; the
    // window unloaded (deleted), if it exists.
    static frmProfilo* Istanza();
    static frmProfilo* Caricata();
    static void Scarica();

    ~frmProfilo() override;

    // Fills the freshly loaded window with a profile: nick, the fourteen texts of the server's
    // profile, four small numbers (seniority and title levels in 2 and 3) and the balance.
    void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                   const std::array<int32_t, 4>& listaStat, int32_t saldo);
    // Shows the six game counts stored for the Burraco game kind.
    void SetParametri();
    // Percent-encodes every character that is not an ASCII letter or digit.
    static QString URLencode(const QString& Text);
    // Opens the trophy board from the server's notice board, header included.
    void ApriBacheca(const QByteArray& datiBac);

    // The own profile: the nick equals the user's own in any letter case.
    bool ProfiloProprio() const;
    const QString& Nick() const { return NickProfilo; }
    int32_t Saldo() const { return SaldoPunti; }

    // Event handlers.
    void cmdAggiorna_Click();
    void cmdBacheca_Click();
    void cmdPinelle_Click();
    void cmdEsci_Click();
    void tmrSposta_Timer();

    static constexpr float Scala = 1.7f;
    static constexpr int Larghezza = 425; // 250 x Scala
    static constexpr int Altezza = 619;   // 347 x Scala - 1 + 30
    static constexpr int LatoAvatar = 92;
    // How many characters the description takes by typing.
    static constexpr int MassimoDescrizione = 250;
    // The band along the top that drags the window: 20 x Scala + 12.
    static constexpr int AltezzaPresa = 46;

    Superficie* imgAvatar;
    std::array<QLabel*, 6> lblTesto{};
    std::array<QLineEdit*, 6> txt{};
    QDateEdit* dtpData;
    QComboBox* cmbSesso;
    std::array<QLabel*, 6> lblStat{};
    std::array<QLabel*, 6> lblTitolo{};
    QLabel* lblDescrizione;
    QPlainTextEdit* txtDescrizione;
    Superficie* cmdAggiorna;
    Superficie* cmdEsci;
    Superficie* cmdBacheca;
    Superficie* cmdPinelle;
    QTimer* tmrSposta;

    // The avatar download under way, if any (tests watch it).
    DownloadAsincrono* DownloadAvatar() const;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    frmProfilo();

    void Carica();
    void Scrivi(const QString& testo, double x, double y, double w, double h, int allineamento,
                uint32_t colore = 0xFF000000u);
    void Figura(const QString& file, int x, int y);
    void CaricaAvatar(const QString& nome);
    void ScaricaAvatar(const QString& nome);
    void AvatarScaricato();
    void DisegnaAvatar(const QImage& figura, bool ritaglio);
    void AvatarPredefinito();
    void AnnullaDownload();
    void ImpostaData(const QString& testo);
    static QString EstraiData(const QString& testo);
    void dtpData_Change();
    void cmbSesso_Click();
    void txt_Change(int indice);

    QString NickProfilo;
    int32_t SaldoPunti = 0;
    QString PercorsoAvatar;
    QString TestoEta, TestoChatAttiva, TestoChatSospesa, TestoAccountAttivo, TestoAccountSospeso, TestoAccountBannato;
    bool flgSposta = false;
    float PresaX = 0, PresaY = 0;
    // The description keeps what the server wrote, longer or not; typing adds up to the cap.
    int lunghezzaConcessa_ = MassimoDescrizione;
    QPointer<DownloadAsincrono> ad1_;
};
